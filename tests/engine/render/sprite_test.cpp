// Pictures from files: the size a file declares, decoding on a worker, and broken files.

#include "engine/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

}  // namespace
}  // namespace engine
