// Runs the art_sheet program on small pictures and reads the sheet it writes.

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Result {
  // Stays -1 when the command did not exit normally, a value that none of the expected statuses 0,
  // 1 and 2 can match.
  int status = -1;
  std::string errors;  // what the program wrote to stderr
};

// Bounding box and pixel count of one colour. The minima start huge and the maxima at -1, so the
// first matching pixel sets all four. With no match, width() and height() come out negative, so
// they mean something only when count is above 0.
struct Box {
  int count = 0, minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;
  int width() const { return maxX - minX + 1; }
  int height() const { return maxY - minY + 1; }
};

// Gives each test a scratch folder with sample pictures, runs the real program through the shell
// and reads back its exit status, stderr and sheet.
class ArtSheetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Process id and test name together keep tests that run at the same time out of each other's
    // folders.
    dir_ = fs::temp_directory_path() /
           ("art_sheet_test_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left under the same name, so that the checks
    // for missing files start from an empty folder.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Two tiny pictures of one pure colour each, and files that are not pictures.
    Write("red.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="12" viewBox="0 0 20 12">)"
          R"(<rect width="20" height="12" fill="#ff0000"/></svg>)");
    Write("blue.svg",
          R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="30" viewBox="0 0 8 30">)"
          R"(<rect width="8" height="30" fill="#0000ff"/></svg>)");
    Write("broken.svg", "this is not a picture\n");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before Run starts the program.
    std::ofstream(dir_ / name) << text;
  }
  std::string At(const std::string& name) const { return (dir_ / name).string(); }

  // Each argument goes in single quotes, so paths may contain spaces but not a single quote. The
  // shell truncates stderr.txt on each call, so a Result holds the messages of its own run only.
  Result Run(const std::vector<std::string>& args) const {
    std::string command = std::string("'") + ART_SHEET_BIN + "'";
    for (const std::string& a : args) command += " '" + a + "'";
    const fs::path errors = dir_ / "stderr.txt";
    command += " >/dev/null 2>'" + errors.string() + "'";
    Result r;
    const int raw = std::system(command.c_str());
    // std::system returns a wait status, not the exit code itself, so the code has to be unpacked
    // before it is compared.
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    r.errors = text.str();
    return r;
  }

  // Where the sheet has exactly this opaque colour.
  static Box Find(SDL_Surface* sheet, Uint8 r, Uint8 g, Uint8 b) {
    Box box;
    for (int y = 0; y < sheet->h; ++y)
      for (int x = 0; x < sheet->w; ++x) {
        // Rows are stepped by pitch because a surface may pad them beyond w * 4 bytes. The 4 and
        // the order of p[0] to p[3] rely on the RGBA32 surface that Load returns.
        const Uint8* p = static_cast<const Uint8*>(sheet->pixels) + y * sheet->pitch + x * 4;
        // The match is exact, so a pixel that was scaled, smoothed or blended with the checker
        // board is not counted.
        if (p[0] != r || p[1] != g || p[2] != b || p[3] != 255) continue;
        ++box.count;
        box.minX = std::min(box.minX, x);
        box.minY = std::min(box.minY, y);
        box.maxX = std::max(box.maxX, x);
        box.maxY = std::max(box.maxY, y);
      }
    return box;
  }

  // Returns null when either decoding or conversion fails; otherwise the caller frees the surface.
  static SDL_Surface* Load(const std::string& file) {
    SDL_Surface* loaded = IMG_Load(file.c_str());
    if (!loaded) return nullptr;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
  }

  fs::path dir_;
};

TEST_F(ArtSheetTest, DrawsEveryReadablePictureAtItsOwnSizeAndNamesTheBadFile) {
  // The broken file stands between the two good ones, so blue only appears if loading and drawing
  // go on after a failure.
  const Result r = Run({At("sheet.png"), At("red.svg"), At("broken.svg"), At("blue.svg")});
  EXPECT_EQ(r.status, 0) << r.errors;
  EXPECT_NE(r.errors.find("broken.svg"), std::string::npos) << r.errors;
  EXPECT_EQ(r.errors.find("red.svg"), std::string::npos) << r.errors;
  EXPECT_EQ(r.errors.find("blue.svg"), std::string::npos) << r.errors;

  SDL_Surface* sheet = Load(At("sheet.png"));
  ASSERT_NE(sheet, nullptr) << IMG_GetError();
  const Box red = Find(sheet, 255, 0, 0), blue = Find(sheet, 0, 0, 255);
  // The count and the box together prove a solid, unscaled picture: 240 pixels inside a 20 by 12
  // box leave no gap.
  EXPECT_EQ(red.count, 20 * 12);
  EXPECT_EQ(red.width(), 20);
  EXPECT_EQ(red.height(), 12);
  EXPECT_EQ(blue.count, 8 * 30);
  EXPECT_EQ(blue.width(), 8);
  EXPECT_EQ(blue.height(), 30);
  // Given order, row by row: red comes before blue.
  EXPECT_TRUE(red.minY < blue.minY || red.maxX < blue.minX);
  SDL_FreeSurface(sheet);
  // The temporary file must have been renamed to the sheet, not copied or left beside it.
  EXPECT_FALSE(fs::exists(At("sheet.png.part")));
}

TEST_F(ArtSheetTest, FailsWhenNoPictureCouldBeDrawnOrTheSheetNotWritten) {
  Write("empty.svg", "");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::vector<std::string> named;  // each must appear on stderr
  };
  // The cases share one folder and use different output names, so the checks after the loop can
  // tell which of them wrote something. The second case passes a readable picture, which leaves
  // the output path as its only reason to fail.
  const std::vector<Case> cases = {
      {"only unreadable files",
       {At("bad.png"), At("broken.svg"), At("empty.svg"), At("missing.svg")},
       1,
       {"broken.svg", "empty.svg", "missing.svg"}},
      {"a folder that does not exist",
       {At("no/such/dir/sheet.png"), At("red.svg")},
       1,
       {"sheet.png"}},
      {"no pictures given", {At("sheet.png")}, 2, {"usage"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Result r = Run(c.args);
    EXPECT_EQ(r.status, c.status) << r.errors;
    for (const std::string& name : c.named)
      EXPECT_NE(r.errors.find(name), std::string::npos) << r.errors;
  }
  // Unreadable files still get their marked sheet; the other cases write nothing.
  EXPECT_TRUE(fs::exists(At("bad.png")));
  EXPECT_FALSE(fs::exists(At("sheet.png")));
  // The program must not create missing parent folders for its output.
  EXPECT_FALSE(fs::exists(At("no")));
}

}  // namespace
