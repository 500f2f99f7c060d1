/*
 * Turns a list of picture files into one PNG contact sheet. LoadEntries decodes each file into an
 * Entry, ComposeSheet measures all entries before painting them cell by cell, and SavePng writes
 * the result. An unreadable file is no failure here: it travels on as an Entry without a picture
 * and gets a tile of its own. The sheet holds copies of the pixels, so FreeEntries may run as soon
 * as ComposeSheet has returned. The sheet itself belongs to the caller, and SavePng does not free
 * it.
 */
#include "sheet.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace art_sheet {
namespace {

constexpr int kPad = 14;        // around every picture inside its cell
constexpr int kLabelGap = 6;    // between the picture area and its label
constexpr int kChecker = 8;     // side of one checker square
constexpr int kMinCell = 96;    // smallest picture area, so tiny pictures keep room for labels
// Smaller than kMinCell, so an unreadable file never enlarges the cells.
constexpr int kErrorTile = 64;  // the marked tile of an unreadable file
// Caps what a name may add to the cell width, while the shortening itself works against cellW - 4.
// With small pictures the cell is at most 260 + 28 = 288 wide, so a name may take 284 pixels.
constexpr int kMaxLabel = 260;  // longer names are shortened in the middle
// Longest allowed side in pixels. At 4 bytes a pixel, a full square of this size already takes 1
// GiB.
constexpr int kSheetLimit = 16384;

struct Rgb {
  Uint8 r, g, b;
};
constexpr Rgb kSheetBg{0x2d, 0x2d, 0x30};
constexpr Rgb kCheckerA{0x8c, 0x8c, 0x8c};
constexpr Rgb kCheckerB{0xa8, 0xa8, 0xa8};
constexpr Rgb kErrorBg{0x6e, 0x1c, 0x1c};
constexpr Rgb kErrorMark{0xff, 0x6b, 0x6b};
constexpr SDL_Color kNameColor{0xf2, 0xf2, 0xf2, 0xff};
constexpr SDL_Color kInfoColor{0xa0, 0xa0, 0xa8, 0xff};
constexpr SDL_Color kErrorColor{0xff, 0x8a, 0x8a, 0xff};

std::string BaseName(const std::string& file) {
  return std::filesystem::path(file).filename().string();
}

// Overwrites the pixels with an opaque colour, without blending. SDL clips the rectangle to the
// surface.
void Fill(SDL_Surface* s, int x, int y, int w, int h, Rgb c) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, 0xff));
}

// The last squares are cut to the remaining size so that the board ends exactly at the picture's
// bounds: a width of 20 gives squares of 8, 8 and 4.
void Checker(SDL_Surface* s, int x, int y, int w, int h) {
  for (int cy = 0; cy < h; cy += kChecker)
    for (int cx = 0; cx < w; cx += kChecker) {
      const bool dark = ((cx / kChecker) + (cy / kChecker)) % 2 == 0;
      Fill(s, x + cx, y + cy, std::min(kChecker, w - cx), std::min(kChecker, h - cy),
           dark ? kCheckerA : kCheckerB);
    }
}

// The tile of an unreadable file: a dark red square crossed out.
void ErrorTile(SDL_Surface* s, int x, int y) {
  Fill(s, x, y, kErrorTile, kErrorTile, kErrorBg);
  // Draws both diagonals as overlapping 4 by 4 dabs. Starting at 4 and stopping before 60 keeps
  // them within pixels 2 to 61 of the 64 pixel tile.
  for (int i = 4; i < kErrorTile - 4; ++i) {
    Fill(s, x + i - 2, y + i - 2, 4, 4, kErrorMark);
    Fill(s, x + kErrorTile - i - 2, y + i - 2, 4, 4, kErrorMark);
  }
}

// A missing font or a failed measurement counts as width 0, so Fit then returns the text unchanged
// and labels add nothing to the cell width.
int TextWidth(TTF_Font* font, const std::string& text) {
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0) return 0;
  return w;
}

// `text` itself when it fits in `width` pixels, else its ends around "...".
std::string Fit(TTF_Font* font, const std::string& text, int width) {
  if (TextWidth(font, text) <= width) return text;
  // Drops one byte at a time from the middle until the result fits. The tail gets the odd one:
  // keeping 5 of "abcdefgh" gives "ab...fgh".
  for (size_t keep = text.size(); keep > 1; --keep) {
    const size_t head = keep / 2, tail = keep - head;
    const std::string shorter = text.substr(0, head) + "..." + text.substr(text.size() - tail);
    if (TextWidth(font, shorter) <= width) return shorter;
  }
  return "...";
}

void Label(SDL_Surface* s, TTF_Font* font, const std::string& text, SDL_Color color, int centreX,
           int y) {
  if (!font || text.empty()) return;
  SDL_Surface* t = TTF_RenderUTF8_Blended(font, text.c_str(), color);
  if (!t) return;
  // Blending lets the smooth edges of the letters mix with the sheet's background.
  SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
  SDL_Rect at{centreX - t->w / 2, y, t->w, t->h};
  SDL_BlitSurface(t, nullptr, s, &at);
  SDL_FreeSurface(t);
}

std::string SizeText(const Entry& e) {
  if (!e.picture) return "unreadable";
  return std::to_string(e.picture->w) + " x " + std::to_string(e.picture->h);
}

}  // namespace

std::vector<Entry> LoadEntries(const std::vector<std::string>& files) {
  // The static makes the initialisation run once, on the first call; the comma discards the result
  // of IMG_Init.
  static const bool ready = (IMG_Init(IMG_INIT_PNG), true);
  (void)ready;
  std::vector<Entry> entries;
  for (const std::string& file : files) {
    Entry e;
    e.file = file;
    std::error_code ec;
    // The error_code overloads report a bad path through the return value instead of throwing, so
    // one such file cannot end the whole load.
    if (!std::filesystem::is_regular_file(file, ec)) {
      e.error = std::filesystem::exists(file, ec) ? "not a regular file" : "no such file";
    } else if (SDL_Surface* loaded = IMG_Load(file.c_str())) {
      if (loaded->w <= 0 || loaded->h <= 0) {
        e.error = "the picture is empty";
        SDL_FreeSurface(loaded);
      } else {
        // RGBA32 fixes the byte order in memory as R, G, B, A on every platform. The decoded
        // surface is freed whether or not the conversion works.
        e.picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(loaded);
        if (!e.picture) e.error = std::string("cannot convert: ") + SDL_GetError();
      }
    } else {
      e.error = IMG_GetError();
      // Keeps the rule that an entry without a picture has a reason to show.
      if (e.error.empty()) e.error = "not a picture";
    }
    entries.push_back(std::move(e));
  }
  return entries;
}

void FreeEntries(std::vector<Entry>& entries) {
  for (Entry& e : entries)
    if (e.picture) SDL_FreeSurface(e.picture);
  // Drops the freed pointers, so a second call does nothing. Copies of an Entry share its picture
  // and must not be used after this.
  entries.clear();
}

SDL_Surface* ComposeSheet(const std::vector<Entry>& entries, TTF_Font* font, std::string* error) {
  // Every cell has the size of the largest picture (and of the longest label), so pictures of
  // one size line up and differences in size stay visible.
  int areaW = kMinCell, areaH = kMinCell, labelW = 0;
  for (const Entry& e : entries) {
    const int w = e.picture ? e.picture->w : kErrorTile, h = e.picture ? e.picture->h : kErrorTile;
    areaW = std::max(areaW, w);
    areaH = std::max(areaH, h);
    labelW = std::max(labelW, std::min(kMaxLabel, TextWidth(font, BaseName(e.file))));
  }
  const int lineH = font ? TTF_FontLineSkip(font) : 0;
  const int labelH = font ? kLabelGap + 2 * lineH : 0;
  const int cellW = std::max(areaW, labelW) + 2 * kPad;
  const int cellH = areaH + labelH + 2 * kPad;
  // An empty list still counts as one cell, which keeps the sheet from having zero size.
  const int count = std::max<int>(1, int(entries.size()));
  // Roughly square sheets: as many columns as make the width match the height.
  int columns = int(std::ceil(std::sqrt(double(count) * cellH / cellW)));
  // Very tall cells can ask for more columns than there are pictures: one cell four times as high
  // as wide gives 2, cut back to 1. Otherwise 3 square cells give ceil(1.73) = 2 columns and,
  // rounded up, 2 rows.
  columns = std::clamp(columns, 1, count);
  const int rows = (count + columns - 1) / columns;
  // Widened before multiplying, so that huge pictures reach the limit check below instead of
  // overflowing int.
  const long long sheetW = (long long)columns * cellW, sheetH = (long long)rows * cellH;
  if (sheetW > kSheetLimit || sheetH > kSheetLimit) {
    *error = "the sheet would be " + std::to_string(sheetW) + " x " + std::to_string(sheetH) +
             " pixels; give fewer or smaller pictures";
    return nullptr;
  }
  SDL_Surface* sheet =
      SDL_CreateRGBSurfaceWithFormat(0, int(sheetW), int(sheetH), 32, SDL_PIXELFORMAT_RGBA32);
  if (!sheet) {
    *error = std::string("cannot make the sheet: ") + SDL_GetError();
    return nullptr;
  }
  Fill(sheet, 0, 0, sheet->w, sheet->h, kSheetBg);

  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& e = entries[i];
    const int cellX = int(i % columns) * cellW, cellY = int(i / columns) * cellH;
    const int centreX = cellX + cellW / 2;
    const int w = e.picture ? e.picture->w : kErrorTile, h = e.picture ? e.picture->h : kErrorTile;
    // The area is at least as large as any picture, so neither offset leaves the cell. A 20 by 12
    // picture in the first 124 wide cell, with a 96 high area, lands at x = 62 - 10 = 52 and y =
    // 14 + 42 = 56.
    const int x = centreX - w / 2, y = cellY + kPad + (areaH - h) / 2;
    if (e.picture) {
      Checker(sheet, x, y, w, h);
      // Transparent parts must let the checker board through, so the board is painted first and
      // the picture blended over it.
      SDL_SetSurfaceBlendMode(e.picture, SDL_BLENDMODE_BLEND);
      SDL_Rect at{x, y, w, h};
      SDL_BlitSurface(e.picture, nullptr, sheet, &at);
    } else {
      ErrorTile(sheet, x, y);
    }
    // Measured from the shared area height, not from the picture, so labels in one row line up.
    const int textY = cellY + kPad + areaH + kLabelGap;
    Label(sheet, font, Fit(font, BaseName(e.file), cellW - 4), kNameColor, centreX, textY);
    Label(sheet, font, SizeText(e), e.picture ? kInfoColor : kErrorColor, centreX, textY + lineH);
  }
  return sheet;
}

bool SavePng(SDL_Surface* sheet, const std::string& out, std::string* error) {
  // Being in the same folder keeps the rename within one file system.
  const std::string temporary = out + ".part";
  if (IMG_SavePNG(sheet, temporary.c_str()) != 0) {
    *error = std::string("cannot write ") + out + ": " + IMG_GetError();
    std::error_code ec;
    std::filesystem::remove(temporary, ec);
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(temporary, out, ec);
  if (ec) {
    *error = "cannot write " + out + ": " + ec.message();
    // Reuses ec, so the message above has to be built first.
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace art_sheet
