// Pictures from files: the size a file declares, decoding when first needed (here or on the
// decode pool), and broken files.

#include "engine/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/render/decode_pool.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string Write(const std::string& name, const std::string& text) {
  const fs::path p = fs::path(::testing::TempDir()) / name;
  std::ofstream(p, std::ios::binary) << text;
  return p.string();
}

TEST(SpriteTest, HeaderSizesAreReadFromSvgAndPngFiles) {
  const std::string svg =
      Write("s1.svg",
            "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\"\n"
            "  width=\"160\" height=\"200.5px\" viewBox=\"0 0 160 200\"></svg>");
  EXPECT_EQ(Sprite::HeaderSize(svg), (Vec2{160, 201}));
  const std::string percent =
      Write("s2.svg", "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100%\" height=\"5\"/>");
  EXPECT_EQ(Sprite::HeaderSize(percent), std::nullopt);
  EXPECT_EQ(Sprite::HeaderSize(Write("s3.txt", "hello")), std::nullopt);

  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 7, 3, 32, SDL_PIXELFORMAT_RGBA32);
  const std::string png = (fs::path(::testing::TempDir()) / "s4.png").string();
  ASSERT_EQ(IMG_SavePNG(s, png.c_str()), 0);
  SDL_FreeSurface(s);
  EXPECT_EQ(Sprite::HeaderSize(png), (Vec2{7, 3}));
}

TEST(SpriteTest, DecodedPixelsMatchTheDeclaredSizeAndBrokenFilesDrawNothing) {
  const std::string good = Write(
      "g.svg",
      "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"40\" height=\"20\" viewBox=\"0 0 40 20\">"
      "<rect x=\"0\" y=\"0\" width=\"40\" height=\"20\" fill=\"#ff0000\"/></svg>");
  auto sprite = Sprite::FromFile("good", good);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->size(), (Vec2{40, 20}));
  ASSERT_NE(sprite->surface(), nullptr);
  EXPECT_EQ(sprite->surface()->w, 40);
  const auto* px = static_cast<const Uint8*>(sprite->surface()->pixels);
  EXPECT_EQ(px[0], 255);  // red, in the sprite's RGBA layout

  // A header that promises a picture and a body that is none: an empty sprite, never a crash.
  auto broken = Sprite::FromFile("broken", Write("b.png", std::string("\x89PNG\r\n\x1a\n", 8) +
                                                              std::string(16, '\x01') + "junk"));
  ASSERT_NE(broken, nullptr);
  EXPECT_EQ(broken->surface(), nullptr);
  EXPECT_EQ(Sprite::FromFile("none", Write("n.svg", "not a picture")), nullptr);
}

std::string RedSvg(const std::string& name, int w, int h) {
  const std::string size = "width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) + "\"";
  return Write(name, "<svg xmlns=\"http://www.w3.org/2000/svg\" " + size + "><rect " + size +
                         " fill=\"#ff0000\"/></svg>");
}

TEST(SpriteTest, APictureIsDecodedOnlyWhenItsPixelsAreFirstNeeded) {
  auto sprite = Sprite::FromFile("later", RedSvg("later.svg", 30, 10));
  ASSERT_NE(sprite, nullptr);
  EXPECT_FALSE(sprite->decoded());
  EXPECT_EQ(sprite->size(), (Vec2{30, 10}));  // known from the header alone
  ASSERT_NE(sprite->surface(), nullptr);
  EXPECT_TRUE(sprite->decoded());
  EXPECT_EQ(sprite->surface()->w, 30);
}

TEST(DecodePoolTest, EveryJobGivesItsPixelsOnceWhoeverDecodesIt) {
  EXPECT_GE(DecodePool::WorkerCount(), 1);
  EXPECT_LE(DecodePool::WorkerCount(), 4);
  // More jobs than workers: some are taken from workers, some decoded by the taker itself.
  std::vector<std::shared_ptr<DecodeJob>> jobs;
  for (int i = 0; i < 12; ++i)
    jobs.push_back(DecodePool::Submit(RedSvg("job" + std::to_string(i) + ".svg", 10 + i, 5)));
  for (int i = 0; i < 12; ++i) {
    std::string error;
    SDL_Surface* s = jobs[size_t(i)]->Take(error);
    ASSERT_NE(s, nullptr) << error;
    EXPECT_EQ(s->w, 10 + i);
    SDL_FreeSurface(s);
    EXPECT_EQ(jobs[size_t(i)]->Take(error), nullptr) << "taken twice";
  }
  std::string error;
  // (A file gone since its header was read; the image library's SVG reader itself leaks a little
  // on some malformed files, which the sanitizer build would report against us.)
  const std::string gone = (fs::path(::testing::TempDir()) / "gone-meanwhile.svg").string();
  EXPECT_EQ(DecodePool::Submit(gone)->Take(error), nullptr);
  EXPECT_NE(error.find("gone-meanwhile.svg"), std::string::npos) << error;
}

TEST(DecodePoolTest, AbandonedJobsAreNeverWaitedForAndFreeTheirPixels) {
  // Sprites that go away before they are drawn leave nothing behind (the sanitizer build checks
  // that no pixels leak) and take no time to go.
  for (int i = 0; i < 16; ++i) {
    auto sprite = Sprite::FromFile("gone", RedSvg("gone.svg", 400, 400));
    ASSERT_NE(sprite, nullptr);
    Sprite::DecodeScope scope;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
    EXPECT_EQ(sprite->TextureFor(r), nullptr);  // queued on the pool, not decoded here
    sprite.reset();
    Sprite::ForgetRenderer(r);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(target);
  }
  auto job = DecodePool::Submit(RedSvg("dropped.svg", 8, 8));
  job->Abandon();
  std::string error;
  EXPECT_EQ(job->Take(error), nullptr);
}

TEST(DecodePoolTest, APicturePrefetchedAndDoneIsDrawnWithoutDrawingTheFrameAgain) {
  auto sprite = Sprite::FromFile("soon", RedSvg("soon.svg", 40, 30));
  ASSERT_NE(sprite, nullptr);
  sprite->Prefetch();
  sprite->Prefetch();  // once only
  // Decoded on the pool meanwhile (bounded: a worker takes a 40x30 picture in microseconds).
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (!sprite->ready() && std::chrono::steady_clock::now() < until) std::this_thread::yield();
  ASSERT_TRUE(sprite->ready());
  EXPECT_FALSE(sprite->decoded());
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* r = SDL_CreateSoftwareRenderer(target);
  Sprite::DecodeScope scope;
  SDL_Texture* texture = sprite->TextureFor(r);
  const bool drawnAgain = scope.Finish();
  EXPECT_FALSE(drawnAgain);
  EXPECT_NE(texture, nullptr);
  EXPECT_TRUE(sprite->decoded());
  Sprite::ForgetRenderer(r);
  SDL_DestroyRenderer(r);
  SDL_FreeSurface(target);
}

}  // namespace
}  // namespace engine
