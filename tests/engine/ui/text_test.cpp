// Labels: what they draw (colour, alignment, rich text, outline), the kept picture, measuring,
// and a missing font.

#include "engine/ui/text.h"

#include <filesystem>
#include <fstream>

#include "engine/core/log.h"
#include "engine/ui/content_size_fitter.h"
#include "ui_test_support.h"

namespace engine::testing {
namespace {

// Draws labels through the fixture and judges them by the bounds of the painted pixels, since
// exact glyph shapes depend on the font. Label() makes a red label, Draw() renders it, and
// Painted() scans the resulting surface for pixels that a colour test accepts. Painted() sees only
// the latest drawing, so tests that compare two states store the first bounds before drawing
// again. Other tests follow the rasterise counters, the log file and the measured sizes instead.
class TextTest : public UiTest {
 protected:
  Text* Label(const std::string& s, Vec2 size = {600, 200}, Vec2 pos = {0, 0}) {
    auto* t = Ui("label", nullptr, size, pos)->AddComponent<Text>();
    t->text = s;
    t->fontSize = 80;
    t->color = Color::Hex(0xff0000);
    return t;
  }
  // Bounds, in logical pixels, of the drawn pixels `match` accepts; w = 0 when there are none.
  template <class Match>
  Rect Painted(Match match) const {
    SDL_Surface* s = surface();
    // The minimums start past the far edges and the maximums at -1, so the first accepted pixel
    // sets all four; x1 still at -1 means nothing matched.
    int x0 = s->w, y0 = s->h, x1 = -1, y1 = -1;
    for (int y = 0; y < s->h; ++y) {
      // Rows are stepped by pitch, in bytes, because a surface row may be padded beyond w * 4.
      const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
      for (int x = 0; x < s->w; ++x) {
        const Uint8* p = row + x * 4;
        if (!match(p[0], p[1], p[2])) continue;
        x0 = std::min(x0, x);
        x1 = std::max(x1, x);
        y0 = std::min(y0, y);
        y1 = std::max(y1, y);
      }
    }
    if (x1 < 0) return {};
    const float h = float(s->h);
    // Surface rows run downwards and logical y upwards, so the last row gives the bottom edge. On
    // a 1920 px surface, rows 900 to 1019 give y = 1920 - 1020 = 900 and a height of 120. Nothing
    // is rescaled, so the result is in logical pixels only after a full-size Draw().
    return {float(x0), h - float(y1 + 1), float(x1 - x0 + 1), float(y1 - y0 + 1)};
  }
  // The threshold leaves out faint antialiased edges: over black, full red sums to 255 and counts,
  // while red at 40% sums to 102 and does not.
  static bool AnyLight(int r, int g, int b) { return r + g + b > 120; }
};

TEST_F(TextTest, LabelDrawsItsTextInItsColourWhereItsAlignmentPutsIt) {
  Text* t = Label("HELLO");
  t->alignment = TextAnchor::MiddleCenter;
  Draw();
  const Rect centred = Painted(AnyLight);
  ASSERT_GT(centred.w, 150);
  EXPECT_NEAR(centred.x + centred.w / 2, 540, 6);
  EXPECT_NEAR(centred.y + centred.h / 2, 960, 12);
  // Every drawn pixel is red-ish: no other colour shows.
  EXPECT_EQ(Painted([](int r, int g, int b) { return g + b > 60 && r + g + b > 120; }).w, 0);

  // The label's rect spans x 240 to 840 and y 860 to 1060. The vertical tolerance is wider because
  // the ink of a line need not reach the line's top or bottom.
  t->alignment = TextAnchor::UpperRight;
  Draw();
  const Rect right = Painted(AnyLight);
  EXPECT_NEAR(right.x + right.w, 540 + 300, 8);
  EXPECT_NEAR(right.y + right.h, 960 + 100, 25);
  t->alignment = TextAnchor::LowerLeft;
  Draw();
  const Rect left = Painted(AnyLight);
  EXPECT_NEAR(left.x, 240, 8);
  EXPECT_NEAR(left.y, 860, 25);
  EXPECT_NEAR(left.w, centred.w, 2);
}

TEST_F(TextTest, ColourTagsBoldAndOutlineShowInThePicture) {
  Text* t = Label("<color=#00ff00>GG</color>RR");
  Draw();
  const Rect green = Painted([](int r, int g, int) { return g > 200 && r < 60; });
  const Rect red = Painted([](int r, int g, int) { return r > 200 && g < 60; });
  ASSERT_GT(green.w, 0);
  ASSERT_GT(red.w, 0);
  // The 4 px of slack allows for glyph edges that meet or slightly overlap.
  EXPECT_LT(green.x + green.w, red.x + 4);  // green first, then red

  t->text = "<b>RR</b>";
  Draw();
  const float boldWidth = Painted(AnyLight).w;
  t->text = "RR";
  Draw();
  EXPECT_GT(boldWidth, Painted(AnyLight).w);

  t->outline = true;
  t->outlineColor = Color::Hex(0x0000ff);
  t->outlineWidth = 4;
  Draw();
  const Rect blue = Painted([](int r, int, int b) { return b > 200 && r < 60; });
  const Rect fill = Painted([](int r, int g, int b) { return r > 200 && g < 60 && b < 60; });
  ASSERT_GT(blue.w, 0);
  ASSERT_GT(fill.w, 0);
  // The outline must stick out past the fill on both sides, not merely show somewhere.
  EXPECT_LT(blue.x, fill.x);
  EXPECT_GT(blue.x + blue.w, fill.x + fill.w);
}

TEST_F(TextTest, UnchangedLabelIsNotRasterisedAgain) {
  Text* t = Label("$1,234,567");
  Draw();
  EXPECT_EQ(t->rasterizeCount(), 1u);
  // The total across labels is also held, so a rasterisation counted elsewhere would show up too.
  const uint64_t total = Text::totalRasterizeCount();
  Draw();
  t->color = Color{1, 1, 1, 0.5f};  // colour and opacity of a plain label cost no new picture
  Draw();
  EXPECT_EQ(t->rasterizeCount(), 1u);
  EXPECT_EQ(Text::totalRasterizeCount(), total);
  t->text = "$1,234,568";
  Draw();
  EXPECT_EQ(t->rasterizeCount(), 2u);
  // A window and a screenshot renderer at another scale each keep their picture.
  Draw(0.5f);
  Draw(1);
  Draw(0.5f);
  // One picture for the first text, one for the changed text and one for the half scale; returning
  // to either scale adds none.
  EXPECT_EQ(t->rasterizeCount(), 3u);
}

TEST_F(TextTest, MissingFontDrawsNothingAndIsLoggedOnce) {
  const std::string log =
      (std::filesystem::temp_directory_path() / "drelmoor_ui_font_test.log").string();
  // A log left by an earlier run would add to the mentions counted below.
  std::filesystem::remove(log);
  SetLogFile(log);
  // Two labels drawn twice give four chances to report the same font, yet one line is expected.
  // The label text avoids the font's name, so it cannot be counted by mistake.
  for (int i = 0; i < 2; ++i) {
    Text* t = Label("nothing", {600, 200}, {0, i * 300.0f});
    t->font = "fonts/NoSuchFace";
  }
  Draw();
  Draw();
  SetLogFile("");
  EXPECT_EQ(Painted(AnyLight).w, 0);
  std::ifstream in(log);
  std::string line;
  int mentions = 0;
  while (std::getline(in, line)) mentions += line.find("NoSuchFace") != std::string::npos;
  EXPECT_EQ(mentions, 1);
  std::filesystem::remove(log);
}

TEST_F(TextTest, PreferredSizeFollowsTheTextAndAFitterSizesTheRect) {
  Text* t = Label("1/5");
  auto* fit = t->gameObject()->AddComponent<ContentSizeFitter>();
  fit->horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
  const Vec2 small = t->preferredSize();
  EXPECT_GT(small.x, 60);
  EXPECT_GT(small.y, 60);
  t->text = "10/50";
  EXPECT_GT(t->preferredWidth(), small.x);
  // The fitter's width is read from the rect only after this layout pass.
  Canvas::RefreshAll();
  auto* rt = t->gameObject()->GetComponent<RectTransform>();
  EXPECT_FLOAT_EQ(rt->size().x, t->preferredWidth());
  EXPECT_FLOAT_EQ(rt->size().y, 200);  // the vertical size is left as laid out
  t->text = "line one\nline two";
  // The factor is 1.8 rather than 2 because two lines need not measure exactly twice the height of
  // one.
  EXPECT_GT(t->preferredHeight(), 1.8f * small.y);
  // Wrapping breaks at spaces to fit the width.
  t->text = "one two three four";
  const float oneLine = t->preferredHeight();
  t->wrap = true;
  // Left on PreferredSize, the fitter would keep taking the width from the text; releasing it lets
  // the fixed 300 px be the width that wrapping works against.
  fit->horizontalFit = ContentSizeFitter::FitMode::Unconstrained;
  rt->sizeDelta({300, 200});
  EXPECT_GT(t->preferredHeight(), 1.8f * oneLine);
  EXPECT_LE(t->preferredWidth(), 300);
}

}  // namespace
}  // namespace engine::testing
