/*
 * Draws a label by rasterizing its text into a picture and reusing that picture until something
 * that shaped it changes. Render looks for a stored picture whose style matches the current
 * fields, scale and wrap width, and calls Rasterize when there is none. Rasterize uses LayOut to
 * get fonts, runs, lines and the block size, then blits the pieces. preferredSize runs the same
 * layout at scale 1 with its own cache and draws nothing. A new field that affects the pixels has
 * to enter both CurrentStyle and Matches, or stale pictures stay in use.
 */
#include "engine/ui/text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/ui/fonts.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/rich_text.h"

namespace engine {
namespace {

uint64_t gTotalRasterizations = 0;

// A stretch of one style within a line. `x` and `w` are pixels from the line's start, without any
// outline.
struct Piece {
  std::string text;
  bool bold = false;
  bool hasColor = false;
  Color color;
  int x = 0, w = 0;
};
// `w` is the right edge of the last piece, where Append places the next one; whoever changes the
// last piece must update it.
struct Line {
  std::vector<Piece> pieces;
  int w = 0;
};

struct Faces {
  TTF_Font* regular = nullptr;
  TTF_Font* bold = nullptr;
  TTF_Font* For(bool b) const { return b ? bold : regular; }
};

int Measure(TTF_Font* f, const std::string& s) {
  if (s.empty() || !f) return 0;
  int w = 0, h = 0;
  TTF_SizeUTF8(f, s.c_str(), &w, &h);
  return w;
}

// Appends `s` in the style of `run` to `line`, joining the last piece when the style is the same.
void Append(Line& line, const RichRun& run, std::string_view s, const Faces& faces) {
  if (s.empty()) return;
  if (!line.pieces.empty()) {
    Piece& last = line.pieces.back();
    if (last.bold == run.bold && last.hasColor == run.hasColor &&
        (!run.hasColor || last.color == run.color)) {
      last.text.append(s);
      // The joined text is measured as a whole, because kerning can make it differ from the sum of
      // its parts.
      last.w = Measure(faces.For(last.bold), last.text);
      line.w = last.x + last.w;
      return;
    }
  }
  Piece p;
  p.text = std::string(s);
  p.bold = run.bold;
  p.hasColor = run.hasColor;
  p.color = run.color;
  p.x = line.w;
  p.w = Measure(faces.For(p.bold), p.text);
  line.w = p.x + p.w;
  line.pieces.push_back(std::move(p));
}

void TrimTrailingSpaces(Line& line, const Faces& faces) {
  while (!line.pieces.empty()) {
    Piece& last = line.pieces.back();
    while (!last.text.empty() && last.text.back() == ' ') last.text.pop_back();
    if (!last.text.empty()) {
      last.w = Measure(faces.For(last.bold), last.text);
      line.w = last.x + last.w;
      return;
    }
    // The piece held only spaces, so trimming goes on in the one before it.
    line.pieces.pop_back();
    line.w = line.pieces.empty() ? 0 : line.pieces.back().x + line.pieces.back().w;
  }
}

// Breaks the runs into lines: at '\n', and with `wrapPixels` > 0 at spaces so lines fit.
std::vector<Line> BreakLines(const std::vector<RichRun>& runs, const Faces& faces, int wrapPixels) {
  // There is always a last line to append to, even when no runs come in.
  std::vector<Line> lines(1);
  for (const RichRun& run : runs) {
    std::string_view rest = run.text;
    while (true) {
      // Without a newline the segment is the whole rest. Two newlines in a row leave a line
      // without pieces, which still takes up its height.
      const size_t nl = rest.find('\n');
      std::string_view segment = rest.substr(0, nl);
      if (wrapPixels <= 0) {
        Append(lines.back(), run, segment, faces);
      } else {
        // Words with their following spaces.
        size_t i = 0;
        while (i < segment.size()) {
          size_t j = segment.find(' ', i);
          // In "one  two" the word at 0 ends at 5, so it carries both spaces along, while `bare`
          // is "one".
          j = j == std::string_view::npos ? segment.size() : segment.find_first_not_of(' ', j);
          if (j == std::string_view::npos) j = segment.size();
          std::string_view word = segment.substr(i, j - i);
          // A word of spaces only gives npos, and npos + 1 wraps to 0, so `bare` is empty and
          // measures 0.
          std::string_view bare = word.substr(0, word.find_last_not_of(' ') + 1);
          Line& line = lines.back();
          // Trailing spaces do not count towards the width. With a wrap width of 100, a line at 70
          // and a word of 40 make 110 and break. A word too wide for any line is still placed on
          // an empty one, so no blank line is made for it.
          if (!line.pieces.empty() &&
              line.w + Measure(faces.For(run.bold), std::string(bare)) > wrapPixels) {
            TrimTrailingSpaces(line, faces);
            lines.emplace_back();
          }
          Append(lines.back(), run, word, faces);
          i = j;
        }
      }
      if (nl == std::string_view::npos) break;
      if (wrapPixels > 0) TrimTrailingSpaces(lines.back(), faces);
      lines.emplace_back();
      rest = rest.substr(nl + 1);
    }
  }
  if (wrapPixels > 0) TrimTrailingSpaces(lines.back(), faces);
  return lines;
}

struct Block {
  std::vector<Line> lines;
  int width = 0, height = 0;  // pixels, outline included
  int lineStep = 0, outline = 0, maxLine = 0;
  Faces fill, stroke;
};

// Lays the style's text out at `pixels` per em; false when there is no font.
bool LayOut(const std::string& text, bool richText, const std::string& font, bool bold, int pixels,
            int outline, float lineSpacing, int wrapPixels, Block& b) {
  // For a bold label this already asks for the bold face, so both slots make the same request.
  const FontFace regular = Fonts::Find(font, bold);
  const FontFace boldFace = Fonts::Find(font, true);
  b.fill.regular = Fonts::Open(regular, pixels, 0);
  b.fill.bold = Fonts::Open(boldFace, pixels, 0);
  // Only this face is essential: a missing bold one falls back to it, and Blit skips a missing
  // stroke font.
  if (!b.fill.regular) return false;
  if (!b.fill.bold) b.fill.bold = b.fill.regular;
  if (outline > 0) {
    b.stroke.regular = Fonts::Open(regular, pixels, outline);
    b.stroke.bold = Fonts::Open(boldFace, pixels, outline);
    if (!b.stroke.bold) b.stroke.bold = b.stroke.regular;
  }
  std::vector<RichRun> runs;
  if (richText) {
    runs = RichTextParse(text);
  } else if (!text.empty()) {
    // One unstyled run, so tags stay visible as characters.
    runs.push_back({text, false, false, {}});
  }
  if (bold)
    for (RichRun& r : runs) r.bold = true;
  b.lines = BreakLines(runs, b.fill, wrapPixels);
  b.outline = outline;
  for (const Line& l : b.lines) b.maxLine = std::max(b.maxLine, l.w);
  b.lineStep = int(std::lround(TTF_FontLineSkip(b.fill.regular) * lineSpacing));
  const int lineCount = int(b.lines.size());
  b.width = b.maxLine + 2 * outline;
  // The last line takes the font height and the others one step each: three lines with height 30,
  // step 36 and outline 2 give 30 + 72 + 4 = 106.
  b.height = TTF_FontHeight(b.fill.regular) + (lineCount - 1) * b.lineStep + 2 * outline;
  return true;
}

// Straight-alpha "over" of `src` onto `dst` at (x, y); both ARGB8888.
void Over(SDL_Surface* dst, SDL_Surface* src, int x, int y) {
  for (int sy = 0; sy < src->h; ++sy) {
    const int dy = y + sy;
    // Rows and columns outside the target are skipped, so a piece may overhang the block.
    if (dy < 0 || dy >= dst->h) continue;
    const auto* s =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + sy * src->pitch);
    // The pitch counts bytes and may include padding, so the row address is formed on a byte
    // pointer before the cast.
    auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + dy * dst->pitch);
    for (int sx = 0; sx < src->w; ++sx) {
      const int dx = x + sx;
      if (dx < 0 || dx >= dst->w) continue;
      const Uint32 sp = s[sx];
      const Uint32 sa = sp >> 24;
      if (sa == 0) continue;
      const Uint32 dp = d[dx];
      const Uint32 da = dp >> 24;
      // An opaque source or an empty target needs no mixing. Past this point sa is at least 1, so
      // the division by oa below cannot be by zero.
      if (sa == 255 || da == 0) {
        d[dx] = sp;
        continue;
      }
      // out = src·sa + dst·da·(1 − sa), normalised by the resulting alpha.
      const Uint32 dw = da * (255 - sa) / 255;
      // Half-opaque white over opaque black: sa 128 and da 255 give dw 127 and oa 255, and each
      // channel becomes 255 * 128 / 255 = 128.
      const Uint32 oa = sa + dw;
      auto mix = [&](int shift) {
        const Uint32 sc = (sp >> shift) & 0xff, dc = (dp >> shift) & 0xff;
        return ((sc * sa + dc * dw) / oa) << shift;
      };
      d[dx] = (oa << 24) | mix(16) | mix(8) | mix(0);
    }
  }
}

// Renders one piece and lays it over `dst`; when the font is missing or rendering fails, that
// piece is left out and the rest of the label still draws.
void Blit(SDL_Surface* dst, TTF_Font* font, const Piece& p, Color c, int x, int y) {
  if (p.text.empty() || !font) return;
  // Clamped before the cast, since a value beyond a byte's range would not convert properly; 0.5
  // becomes 128.
  auto ch = [](float v) { return Uint8(std::clamp(v, 0.0f, 1.0f) * 255 + 0.5f); };
  SDL_Surface* glyphs =
      TTF_RenderUTF8_Blended(font, p.text.c_str(), SDL_Color{ch(c.r), ch(c.g), ch(c.b), ch(c.a)});
  if (!glyphs) return;
  SDL_Surface* argb = glyphs->format->format == SDL_PIXELFORMAT_ARGB8888
                          ? glyphs
                          : SDL_ConvertSurfaceFormat(glyphs, SDL_PIXELFORMAT_ARGB8888, 0);
  if (argb) Over(dst, argb, x, y);
  // When no conversion was needed both pointers name one surface, which must be freed once.
  if (argb && argb != glyphs) SDL_FreeSurface(argb);
  SDL_FreeSurface(glyphs);
}

// 0 stands for no outline, so a requested one is at least a pixel: width 1 at scale 0.3 rounds to
// 0 and is raised to 1.
int OutlinePixels(bool outline, float width, float scale) {
  return outline ? std::max(1, int(std::lround(width * scale))) : 0;
}

}  // namespace

uint64_t Text::totalRasterizeCount() {
  return gTotalRasterizations;
}

// Compares only what shaped the pixels. Of the alignment just the column counts, as the vertical
// part is applied in Render. Outline settings matter only with an outline, and the label's colour
// only when it was baked in, without its alpha. A fade or a plain recolour therefore keeps the
// picture.
bool Text::Matches(const Style& s, float scale, int wrapPixels) const {
  return s.scale == scale && s.wrapPixels == wrapPixels && s.fontSize == fontSize &&
         s.bold == (fontStyle == FontStyle::Bold) && s.richText == richText &&
         s.outline == outline && s.lineSpacing == lineSpacing && s.column == int(alignment) % 3 &&
         (!outline || (s.outlineWidth == outlineWidth && s.outlineColor == outlineColor)) &&
         (!s.bakesColor ||
          (s.baked.r == color.r && s.baked.g == color.g && s.baked.b == color.b)) &&
         s.text == text && s.font == font;
}

// Leaves `bakesColor` and `baked` to Rasterize, which knows them only after the text is laid out.
Text::Style Text::CurrentStyle(float scale, int wrapPixels) const {
  Style s;
  s.text = text;
  s.font = font;
  s.fontSize = fontSize;
  s.bold = fontStyle == FontStyle::Bold;
  s.richText = richText;
  s.outline = outline;
  s.wrapPixels = wrapPixels;
  s.lineSpacing = lineSpacing;
  s.outlineWidth = outlineWidth;
  s.outlineColor = outlineColor;
  s.scale = scale;
  s.column = int(alignment) % 3;
  return s;
}

Vec2 Text::preferredSize() {
  const RectTransform* rt = FindRect();
  // A wrap width of 0 means no wrapping. At scale 1 the rounded logical width serves as the pixel
  // width.
  const int wrapPixels = wrap && rt ? int(std::lround(rt->size().x)) : 0;
  if (measure_.valid && Matches(measure_.style, 1, wrapPixels)) return measure_.logicalSize;
  measure_.style = CurrentStyle(1, wrapPixels);
  // Set before the layout runs, so an empty text or a missing font is remembered as a zero size
  // and not tried again on every call.
  measure_.valid = true;
  measure_.logicalSize = {};
  Block b;
  if (!text.empty() && fontSize > 0 &&
      LayOut(text, richText, font, fontStyle == FontStyle::Bold, fontSize,
             OutlinePixels(outline, outlineWidth, 1), lineSpacing, wrapPixels, b))
    measure_.logicalSize = {float(b.width), float(b.height)};
  return measure_.logicalSize;
}

void Text::Rasterize(Picture& pic, float scale, int wrapPixels) {
  // Valid even when an early return follows: a matching picture without a sprite tells Render
  // there is nothing to draw, which saves a new attempt each frame.
  pic.valid = true;
  pic.style = CurrentStyle(scale, wrapPixels);
  pic.sprite.reset();
  pic.logicalSize = {};
  const int pixels = int(std::lround(float(fontSize) * scale));
  if (text.empty() || pixels < 1) return;
  Block b;
  if (!LayOut(text, richText, font, fontStyle == FontStyle::Bold, pixels,
              OutlinePixels(outline, outlineWidth, scale), lineSpacing, wrapPixels, b))
    return;
  // Text of newlines alone has height but no width, so there is nothing to draw.
  if (b.maxLine <= 0) return;
  ++rasterizeCount_;
  ++gTotalRasterizations;

  bool tagged = false;
  for (const Line& l : b.lines)
    for (const Piece& p : l.pieces) tagged = tagged || p.hasColor;
  // Colour tags and outlines keep their own colours, so the label's colour goes into the
  // picture; a plain label is drawn white and tinted when drawn.
  pic.style.bakesColor = tagged || outline;
  pic.style.baked = color;
  // Alpha is 1 here because Render applies the label's opacity; baking it in as well would fade
  // the text twice.
  const Color base = pic.style.bakesColor ? Color{color.r, color.g, color.b, 1} : Color{};

  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, b.width, b.height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!surface) {
    Log(std::string("cannot make a label picture: ") + SDL_GetError());
    return;
  }
  // All zero is fully transparent, where Over takes source pixels unchanged.
  std::memset(surface->pixels, 0, size_t(surface->pitch) * size_t(surface->h));
  // The columns 0, 1 and 2 become 0, 0.5 and 1, the share of the spare width placed before a line.
  // A centred line of 40 in a block of 100 starts at 30.
  const float column = float(int(alignment) % 3) * 0.5f;
  // Outlines first, so no outline covers a neighbouring glyph.
  for (int pass = b.outline > 0 ? 0 : 1; pass < 2; ++pass) {
    for (size_t i = 0; i < b.lines.size(); ++i) {
      const Line& line = b.lines[i];
      const int lineX = int(std::lround(float(b.maxLine - line.w) * column));
      const int y = int(i) * b.lineStep;
      for (const Piece& p : line.pieces) {
        // Stroke glyphs are larger by the outline on every side, so they start at the block's
        // corner and the fill is shifted inwards by the outline to sit centred in them.
        if (pass == 0)
          Blit(surface, b.stroke.For(p.bold), p, outlineColor, lineX + p.x, y);
        else
          Blit(surface, b.fill.For(p.bold), p, p.hasColor ? p.color : base, b.outline + lineX + p.x,
               b.outline + y);
      }
    }
  }
  pic.sprite = std::make_shared<Sprite>("label", surface);
  // Back to logical units: a block 300 pixels wide at scale 1.5 is 200 wide in the layout.
  pic.logicalSize = {float(b.width) / scale, float(b.height) / scale};
}

void Text::Render(RenderContext& ctx, const Affine2& m, const Rect& r) {
  if (text.empty()) return;
  // The scale divides below, so zero or less is replaced by 1.
  const float scale = ctx.scale > 0 ? ctx.scale : 1;
  const int wrapPixels = wrap ? int(std::lround(r.w * scale)) : 0;
  Picture* pic = nullptr;
  for (Picture& p : pictures_)
    if (p.valid && Matches(p.style, scale, wrapPixels)) pic = &p;
  if (!pic) {
    pic = &pictures_[nextPicture_];
    // Two pictures are filled in turn, so a label drawn alternately at two scales or widths is not
    // rasterized again each time.
    nextPicture_ = (nextPicture_ + 1) % 2;
    Rasterize(*pic, scale, wrapPixels);
  }
  if (!pic->sprite) return;
  SDL_Texture* texture = pic->sprite->TextureFor(ctx.sdl);
  if (!texture) return;

  const Vec2 size = pic->logicalSize;
  // Text larger than the rectangle makes the spare room negative, and the picture overhangs.
  float x = r.x + (r.w - size.x) * AnchorX(alignment);
  float y = r.y + (r.h - size.y) * AnchorY(alignment);
  // Under rotation or scaling, shifting by whole pixels would not line the glyphs up. With tx
  // 10.3, x 0 and scale 2, 20.6 rounds to 21, which is 10.5, so x becomes 0.2.
  if (m.a == 1 && m.d == 1 && m.axisAligned()) {
    // Whole output pixels keep the glyphs sharp.
    x = std::round((m.tx + x) * scale) / scale - m.tx;
    y = std::round((m.ty + y) * scale) / scale - m.ty;
  }
  Color tint = drawColor();
  // The picture already holds its colours, so only the opacity and the widget's state tint are
  // multiplied in.
  if (pic->style.bakesColor) tint = Color{1, 1, 1, color.a} * widgetTint();
  UIQuad q;
  q.texture = texture;
  q.m = m;
  q.local = {x, y, size.x, size.y};
  q.tint = tint;
  DrawWithMaterial(ctx, q);
}

}  // namespace engine
