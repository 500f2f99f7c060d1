#pragma once
// Rich text as labels show it: `<b>...</b>` for bold and `<color=#rrggbb>...</color>` (or
// #rrggbbaa, or a colour name such as red) for colour, nested freely. A tag counts only when it
// is closed in the right order; any other tag, a tag left open, a stray closing tag or a bad
// colour is shown as it is written, as text.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct RichRun {
  std::string text;
  bool bold = false;
  bool hasColor = false;
  Color color;
  bool operator==(const RichRun&) const = default;
};

// The text split into runs of one style, in order; neighbouring runs differ in style. An empty
// text gives no runs.
std::vector<RichRun> RichTextParse(std::string_view text);

// Parses "#rrggbb", "#rrggbbaa" or a colour name; false when it is none of these.
bool ParseColor(std::string_view s, Color& out);

}  // namespace engine
