// The rich-text parser: tags that count, and everything else kept as text.

#include "engine/ui/rich_text.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {

// Feeds a table of strings to the parser and compares the runs it returns, in order, with runs
// built by the Plain, Bold and Colored helpers. PrintTo is GoogleTest's printing hook, so a failed
// comparison shows each run's text and style. It stands outside the unnamed namespace, in engine,
// where GoogleTest can find it through the argument's type.
void PrintTo(const RichRun& r, std::ostream* os) {
  *os << "{\"" << r.text << "\"" << (r.bold ? " bold" : "");
  if (r.hasColor)
    *os << " rgba(" << r.color.r << "," << r.color.g << "," << r.color.b << "," << r.color.a << ")";
  *os << "}";
}

namespace {

RichRun Plain(std::string t) {
  return {std::move(t), false, false, {}};
}
RichRun Bold(std::string t) {
  return {std::move(t), true, false, {}};
}
// Alpha is a fraction here, so a tag ending in hex 80 is expected as 128 / 255.
RichRun Colored(std::string t, unsigned rgb, bool bold = false, float a = 1) {
  return {std::move(t), bold, true, Color::Hex(rgb, a)};
}

TEST(RichTextParseTest, SplitsTextIntoStyledRunsAndKeepsWhatIsNoTagAsText) {
  struct Case {
    const char* text;
    std::vector<RichRun> runs;
  };
  // A refused tag does not split the text: it stays in one run with its neighbours. In the crossed
  // case, </b> arrives while the colour is the innermost open tag, so it is kept as text inside
  // the red run; <b> is then never closed and becomes plain text too.
  const Case cases[] = {
      {"", {}},
      {"$1,234", {Plain("$1,234")}},
      {"<b>x2</b>", {Bold("x2")}},
      {"<b>+5$</b> more", {Bold("+5$"), Plain(" more")}},
      {"a<color=#ff0000>red</color>b", {Plain("a"), Colored("red", 0xff0000), Plain("b")}},
      {"<color=#00ff0080>half</color>", {Colored("half", 0x00ff00, false, 128 / 255.0f)}},
      {"<b>big <color=#0000ff>blue</color> end</b>",
       {Bold("big "), Colored("blue", 0x0000ff, true), Bold(" end")}},
      {"<color=#ff0000><b>x</b>y</color>", {Colored("x", 0xff0000, true), Colored("y", 0xff0000)}},
      {"<color=red>r</color><COLOR=\"#00FF00\">g</COLOR>",
       {Colored("r", 0xff0000), Colored("g", 0x00ff00)}},
      // Left open, closed without opening, crossed, unknown, bad colour, no closing '>'.
      {"<b>open", {Plain("<b>open")}},
      {"stray</b>", {Plain("stray</b>")}},
      {"<b><color=#ff0000>x</b></color>", {Plain("<b>"), Colored("x</b>", 0xff0000)}},
      {"<i>it</i> <size=40>big</size>", {Plain("<i>it</i> <size=40>big</size>")}},
      {"<color=#ff00>x</color> <color=nocolour>y</color>",
       {Plain("<color=#ff00>x</color> <color=nocolour>y</color>")}},
      {"1 < 2 <b>ok</b> <", {Plain("1 < 2 "), Bold("ok"), Plain(" <")}},
      {"<<b>x</b>>", {Plain("<"), Bold("x"), Plain(">")}},
  };
  // The source string is streamed so that a failure names its row.
  for (const Case& c : cases) EXPECT_EQ(RichTextParse(c.text), c.runs) << c.text;
}

}  // namespace
}  // namespace engine
