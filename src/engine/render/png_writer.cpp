#include "engine/render/png_writer.h"

#include <SDL.h>

#ifdef DRELMOOR_NO_LIBPNG
#include <SDL_image.h>
#else
#include <png.h>
#endif

#include <csetjmp>
#include <cstdio>
#include <vector>

namespace engine {

#ifdef DRELMOOR_NO_LIBPNG
bool WritePng(const SDL_Surface* rgba, const std::string& file, std::string& error) {
  if (IMG_SavePNG(const_cast<SDL_Surface*>(rgba), file.c_str()) == 0) return true;
  error = IMG_GetError();
  return false;
}
#else
namespace {
// zlib's fastest level; with the "up" filter a game screen (large flat areas, gradients) still
// packs to a few hundred kilobytes.
constexpr int kCompressionLevel = 1;

void OnError(png_structp png, png_const_charp message) {
  auto* error = static_cast<std::string*>(png_get_error_ptr(png));
  if (error) *error = message;
  png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// The part that libpng may jump out of: nothing here outlives the jump or changes after it.
bool WriteImage(png_structp png, png_infop info, FILE* out, const SDL_Surface* rgba,
                png_bytepp rows) {
  if (setjmp(png_jmpbuf(png)) != 0) return false;
  png_init_io(png, out);
  png_set_compression_level(png, kCompressionLevel);
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
  png_set_IHDR(png, info, png_uint_32(rgba->w), png_uint_32(rgba->h), 8, PNG_COLOR_TYPE_RGB_ALPHA,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE, PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  png_write_image(png, rows);
  png_write_end(png, nullptr);
  return true;
}
}  // namespace

bool WritePng(const SDL_Surface* rgba, const std::string& file, std::string& error) {
  if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    error = "no RGBA pixels to write";
    return false;
  }
  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    error = "cannot open " + file + " for writing";
    return false;
  }
  std::string pngError;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &pngError, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  bool ok = false;
  if (png && info) {
    std::vector<png_bytep> rows(size_t(rgba->h));
    for (int y = 0; y < rgba->h; ++y)
      rows[size_t(y)] = static_cast<png_bytep>(rgba->pixels) + ptrdiff_t(y) * rgba->pitch;
    ok = WriteImage(png, info, out, rgba, rows.data());
  } else {
    pngError = "out of memory";
  }
  png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
  if (std::fclose(out) != 0 && ok) {
    ok = false;
    pngError = "cannot finish " + file;
  }
  if (!ok) {
    error = "cannot write " + file + ": " + pngError;
    std::remove(file.c_str());
  }
  return ok;
}

#endif

}  // namespace engine
