#include "engine/platform/json_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(JsonFileTest, EveryProblemIsNamedAndNothingThrows) {
  const fs::path dir = fs::path(::testing::TempDir()) / "drelmoor_json_file";
  fs::remove_all(dir);
  fs::create_directories(dir / "folder");
  auto write = [&](const char* name, const std::string& text) {
    std::ofstream(dir / name) << text;
    return (dir / name).string();
  };
  struct Case {
    std::string path;
    JsonFile::Problem problem;
    std::string error;
  };
  const std::string folder = (dir / "folder").string();
  const std::string absent = (dir / "absent.json").string();
  const std::string broken = write("broken.json", R"({"a": )");
  const std::string deep = write("deep.json", std::string(65, '[') + std::string(65, ']'));
  const std::string big = write("big.json", "[" + std::string(200, ' ') + "]");
  const Case cases[] = {
      {folder, JsonFile::Problem::kNotAFile, "script " + folder + " is not a file"},
      {absent, JsonFile::Problem::kMissing, "cannot read script " + absent},
      {broken, JsonFile::Problem::kNotJson, "script " + broken + " is not JSON: "},
      {deep, JsonFile::Problem::kTooDeep, "script " + deep + " is nested deeper than 64"},
      {big, JsonFile::Problem::kTooLarge, "script " + big + " is too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    const JsonFile read = ReadJsonFile(c.path, "script", {150, 64});
    EXPECT_EQ(read.problem, c.problem);
    EXPECT_EQ(read.error.rfind(c.error, 0), 0u) << read.error;
    EXPECT_TRUE(read.value.is_null());
  }

  // Brackets inside strings are text, not nesting; 64 levels are fine.
  const std::string fine = write(
      "fine.json", std::string(63, '[') + R"({"k": "[[[[{{{{\"]]]"})" + std::string(63, ']'));
  const JsonFile read = ReadJsonFile(fine);
  ASSERT_TRUE(read.ok()) << read.error;
  EXPECT_TRUE(read.value.is_array());
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
