#include "engine/render/png_writer.h"

#include <SDL.h>

#ifdef DRELMOOR_NO_LIBPNG
#include <SDL_image.h>
#else
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <thread>
#include <vector>
#endif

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
// The picture is packed in bands of rows side by side, one deflate stream piece each: a band
// ends on a byte boundary (a sync flush), so the pieces join into one stream.
constexpr int kMaxBands = 4;
constexpr int kPngUpFilter = 2;

struct Band {
  int firstRow = 0, rows = 0;
  std::vector<unsigned char> packed;
  uLong adler = 0;
  uLong rawBytes = 0;
  bool ok = false;
};

// Filters the band's rows ("up": each byte less the one above it) and deflates them.
void PackBand(const SDL_Surface* rgba, bool last, Band& band) {
  const size_t rowBytes = size_t(rgba->w) * 4;
  const auto* pixels = static_cast<const unsigned char*>(rgba->pixels);
  std::vector<unsigned char> line(rowBytes + 1);
  z_stream z{};
  if (deflateInit2(&z, kCompressionLevel, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  band.packed.resize(deflateBound(&z, uLong((rowBytes + 1) * size_t(band.rows))) + 64);
  z.next_out = band.packed.data();
  z.avail_out = uInt(band.packed.size());
  band.adler = adler32(0, nullptr, 0);
  bool ok = true;
  for (int i = 0; i < band.rows && ok; ++i) {
    const int y = band.firstRow + i;
    const unsigned char* row = pixels + ptrdiff_t(y) * rgba->pitch;
    line[0] = kPngUpFilter;
    if (y == 0) {
      std::memcpy(line.data() + 1, row, rowBytes);
    } else {
      const unsigned char* above = row - rgba->pitch;
      for (size_t x = 0; x < rowBytes; ++x) line[x + 1] = (unsigned char)(row[x] - above[x]);
    }
    band.adler = adler32(band.adler, line.data(), uInt(line.size()));
    band.rawBytes += uLong(line.size());
    z.next_in = line.data();
    z.avail_in = uInt(line.size());
    const bool end = i == band.rows - 1;
    const int flush = !end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH;
    const int r = deflate(&z, flush);
    ok = (r == Z_OK || r == Z_STREAM_END) && z.avail_in == 0;
  }
  band.packed.resize(band.packed.size() - z.avail_out);
  deflateEnd(&z);
  band.ok = ok;
}

void PutU32(std::vector<unsigned char>& out, uint32_t v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back((unsigned char)(v >> shift));
}

// Writes one chunk: length, type, data, CRC of type and data.
bool WriteChunk(FILE* out, const char* type, const unsigned char* data, size_t size) {
  std::vector<unsigned char> head;
  PutU32(head, uint32_t(size));
  head.insert(head.end(), type, type + 4);
  uLong crc = crc32(0, reinterpret_cast<const Bytef*>(type), 4);
  if (size) crc = crc32(crc, data, uInt(size));
  std::vector<unsigned char> tail;
  PutU32(tail, uint32_t(crc));
  return std::fwrite(head.data(), 1, head.size(), out) == head.size() &&
         (size == 0 || std::fwrite(data, 1, size, out) == size) &&
         std::fwrite(tail.data(), 1, tail.size(), out) == tail.size();
}
}  // namespace

bool WritePng(const SDL_Surface* rgba, const std::string& file, std::string& error) {
  if (!rgba || rgba->format->format != SDL_PIXELFORMAT_RGBA32 || rgba->w <= 0 || rgba->h <= 0) {
    error = "no RGBA pixels to write";
    return false;
  }
  // Pack the bands side by side (the calling thread takes the first).
  const int hardware = int(std::max(1u, std::thread::hardware_concurrency()));
  const int bands = std::clamp(std::min(hardware, rgba->h / 64), 1, kMaxBands);
  std::vector<Band> parts(static_cast<size_t>(bands));
  for (int i = 0; i < bands; ++i) {
    parts[size_t(i)].firstRow = rgba->h * i / bands;
    parts[size_t(i)].rows = rgba->h * (i + 1) / bands - parts[size_t(i)].firstRow;
  }
  {
    std::vector<std::jthread> helpers;
    for (int i = 1; i < bands; ++i)
      helpers.emplace_back(PackBand, rgba, i == bands - 1, std::ref(parts[size_t(i)]));
    PackBand(rgba, bands == 1, parts[0]);
  }
  for (const Band& b : parts)
    if (!b.ok) {
      error = "cannot write " + file + ": the pixels could not be packed";
      return false;
    }

  // The zlib stream: header, the bands' pieces, the check sum of all the filtered rows.
  uLong adler = parts[0].adler;
  for (size_t i = 1; i < parts.size(); ++i)
    adler = adler32_combine(adler, parts[i].adler, z_off_t(parts[i].rawBytes));
  std::vector<unsigned char> zhead{0x78, 0x01};  // deflate, 32 KiB window, fastest
  std::vector<unsigned char> ztail;
  PutU32(ztail, uint32_t(adler));

  std::vector<unsigned char> header;
  PutU32(header, uint32_t(rgba->w));
  PutU32(header, uint32_t(rgba->h));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, adaptive, no interlace

  FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    error = "cannot open " + file + " for writing";
    return false;
  }
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  // One IDAT chunk per piece: the stream may be split anywhere between chunks.
  std::vector<unsigned char> first = zhead;
  first.insert(first.end(), parts[0].packed.begin(), parts[0].packed.end());
  parts[0].packed.clear();
  if (parts.size() == 1) first.insert(first.end(), ztail.begin(), ztail.end());
  bool ok = std::fwrite(kSignature, 1, 8, out) == 8 &&
            WriteChunk(out, "IHDR", header.data(), header.size()) &&
            WriteChunk(out, "IDAT", first.data(), first.size());
  for (size_t i = 1; i < parts.size() && ok; ++i) {
    std::vector<unsigned char>& piece = parts[i].packed;
    if (i == parts.size() - 1) piece.insert(piece.end(), ztail.begin(), ztail.end());
    ok = WriteChunk(out, "IDAT", piece.data(), piece.size());
  }
  ok = ok && WriteChunk(out, "IEND", nullptr, 0);
  if (std::fclose(out) != 0) ok = false;
  if (!ok) {
    error = "cannot write " + file + " whole";
    std::remove(file.c_str());
  }
  return ok;
}

#endif

}  // namespace engine
