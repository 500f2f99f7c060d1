// Screenshots packed in bands side by side must read back as the very pixels written, whatever
// the picture's height (bands of unequal rows, a single band, one row), and a file that cannot
// be written is reported and not left behind.

#include "engine/render/png_writer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

namespace engine {
namespace {

namespace fs = std::filesystem;

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// A picture with flat areas, gradients and noise, alpha included, so every filter byte and
// band edge matters.
SurfacePtr Picture(int w, int h) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32),
               SDL_FreeSurface);
  uint32_t noise = 12345;
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < w; ++x) {
      noise = noise * 1103515245u + 12345u;
      Uint8* p = row + x * 4;
      p[0] = Uint8(x * 7);
      p[1] = y < h / 2 ? 40 : Uint8(noise >> 24);
      p[2] = Uint8((x + y) / 3);
      p[3] = Uint8(255 - (noise >> 28) * (y % 3));
    }
  }
  return s;
}

TEST(PngWriterTest, ShotsReadBackAsTheirPixels) {
  const fs::path dir = fs::temp_directory_path() / ("drelmoor_png_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  struct Case {
    int w, h;
  };
  for (Case c : {Case{1, 1}, Case{5, 3}, Case{64, 129}, Case{123, 257}, Case{300, 1003}}) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    SurfacePtr picture = Picture(c.w, c.h);
    const std::string file = (dir / "shot.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(picture.get(), file, error)) << error;
    SurfacePtr read(IMG_Load(file.c_str()), SDL_FreeSurface);
    ASSERT_TRUE(read) << IMG_GetError();
    SurfacePtr rgba(SDL_ConvertSurfaceFormat(read.get(), SDL_PIXELFORMAT_RGBA32, 0),
                    SDL_FreeSurface);
    ASSERT_EQ(rgba->w, c.w);
    ASSERT_EQ(rgba->h, c.h);
    for (int y = 0; y < c.h; ++y)
      ASSERT_EQ(std::memcmp(static_cast<Uint8*>(rgba->pixels) + y * rgba->pitch,
                            static_cast<Uint8*>(picture->pixels) + y * picture->pitch,
                            size_t(c.w) * 4),
                0)
          << "row " << y;
  }
  fs::remove_all(dir);
}

TEST(PngWriterTest, WhatCannotBeWrittenIsReportedAndLeavesNoFile) {
  SurfacePtr picture = Picture(8, 8);
  std::string error;
  const std::string nowhere = "/nonexistent-folder/shot.png";
  EXPECT_FALSE(WritePng(picture.get(), nowhere, error));
  EXPECT_NE(error.find(nowhere), std::string::npos) << error;
  EXPECT_FALSE(fs::exists(nowhere));

  SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 24, SDL_PIXELFORMAT_RGB24),
                 SDL_FreeSurface);
  error.clear();
  EXPECT_FALSE(WritePng(rgb.get(), "unused.png", error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(WritePng(nullptr, "unused.png", error));
  EXPECT_FALSE(fs::exists("unused.png"));
}

}  // namespace
}  // namespace engine
