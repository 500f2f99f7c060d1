#pragma once
// A text label through SDL_ttf: font size (logical pixels), colour, alignment in its rectangle
// (left/centre/right × top/middle/bottom), bold, rich text (`<b>`, `<color=#rrggbb>`, see
// rich_text.h), an outlined style, line breaks at '\n' and, with `wrap`, at spaces to fit the
// width.
//
// A label rasterises its text once and keeps the picture (one per output scale, so a window and
// a screenshot renderer do not take turns); a frame with the same text and style draws the kept
// picture. Colour and opacity changes of a plain label are applied when drawing and cost no new
// picture; a label with colour tags or an outline bakes its colour in.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/ui/graphic.h"

namespace engine {

enum class FontStyle { Normal, Bold };

class Text : public Graphic {
 public:
  std::string text;
  // "" for the default face, else a font file under assets/ ("fonts/Name") or an absolute path.
  std::string font;
  int fontSize = 32;
  FontStyle fontStyle = FontStyle::Normal;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;
  bool wrap = false;
  float lineSpacing = 1;
  bool outline = false;
  Color outlineColor{0, 0, 0, 1};
  float outlineWidth = 2;  // logical pixels

  // The size the text needs, in logical pixels (at the current width when wrapping).
  Vec2 preferredSize();
  float preferredWidth() { return preferredSize().x; }
  float preferredHeight() { return preferredSize().y; }

  // How many times this label, and all labels, turned text into a picture.
  uint64_t rasterizeCount() const { return rasterizeCount_; }
  static uint64_t totalRasterizeCount();

  void Render(RenderContext& ctx, const Affine2& m, const Rect& local) override;

 private:
  struct Style {
    std::string text, font;
    int fontSize = 0;
    bool bold = false, richText = false, outline = false;
    int wrapPixels = 0;
    float lineSpacing = 1, outlineWidth = 0, scale = 0;
    int column = 0;
    Color outlineColor;
    bool bakesColor = false;
    Color baked;
  };
  struct Picture {
    bool valid = false;
    Style style;
    std::shared_ptr<Sprite> sprite;  // null: nothing to draw
    Vec2 logicalSize;
  };
  bool Matches(const Style& s, float scale, int wrapPixels) const;
  Style CurrentStyle(float scale, int wrapPixels) const;
  void Rasterize(Picture& p, float scale, int wrapPixels);

  Picture pictures_[2];
  int nextPicture_ = 0;
  Picture measure_;
  uint64_t rasterizeCount_ = 0;
};

}  // namespace engine
