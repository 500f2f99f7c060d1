#pragma once
// The look of the main scene's interface: colours, font sizes and label styles. One cartoon
// palette: warm gold for money, green for go, blue for neutral actions, a dark brown outline
// around everything that must read on the sky as well as on the earth.

#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"

namespace drelmoor::content::style {

using engine::Color;

// --- colours ---
inline constexpr Color kSkyTop = Color::Hex(0x3d9be0);  // behind everything, as the sky's top
inline constexpr Color kBand = Color::Hex(0x2e1d10);     // beside the screen in wide windows
inline constexpr Color kWhite = Color::Hex(0xffffff);
inline constexpr Color kInk = Color::Hex(0x2b1a0e);        // outlines and dark text
inline constexpr Color kGold = Color::Hex(0xffd23f);       // amounts of gold
inline constexpr Color kCream = Color::Hex(0xfff4d6);      // text on dark panels
inline constexpr Color kPanelText = Color::Hex(0x5a3412);  // text on the light panels
inline constexpr Color kRed = Color::Hex(0xe03131);
inline constexpr Color kGreenDark = Color::Hex(0x1f6b22);
inline constexpr Color kBlueDark = Color::Hex(0x174a8a);
// The dimming layer behind popups and the full-screen fade.
inline constexpr Color kDim = Color::Hex(0x0b0704, 0.66f);
inline constexpr Color kBlack = Color::Hex(0x000000);
inline constexpr Color kClear = Color::Hex(0x000000, 0);
// Behind the in-run counters: dark and see-through, so the dig site shows.
inline constexpr Color kHudBack = Color::Hex(0x1e140b, 0.62f);
// Dashes of the depth line at the end of a run.
inline constexpr Color kLine = Color::Hex(0xfff3bf);

// --- font sizes, logical pixels ---
inline constexpr int kHuge = 110;   // the run's gold on the finish panel
inline constexpr int kTitle = 64;   // big captions, the start button
inline constexpr int kRibbon = 58;  // titles on ribbons
inline constexpr int kLarge = 56;   // amounts, counters
inline constexpr int kButton = 52;  // button captions
inline constexpr int kBody = 44;    // sentences on panels
inline constexpr int kSmall = 36;   // captions under icons
inline constexpr int kTiny = 30;    // tags

// --- outline widths ---
inline constexpr float kOutlineThin = 3;
inline constexpr float kOutline = 5;

// How a label looks.
struct LabelStyle {
  int size = kBody;
  Color color = kWhite;
  engine::TextAnchor align = engine::TextAnchor::MiddleCenter;
  bool bold = true;
  bool outline = false;
  Color outlineColor = kInk;
  float outlineWidth = kOutline;
};

// White bold text with a dark outline: reads on any background.
inline constexpr LabelStyle Outlined(int size, Color color = kWhite) {
  return {size, color, engine::TextAnchor::MiddleCenter, true, true, kInk, kOutline};
}
// Dark text on the light panels.
inline constexpr LabelStyle OnPanel(int size, bool bold = false) {
  return {size, kPanelText, engine::TextAnchor::MiddleCenter, bold, false, kInk, 0};
}
// The same style aligned otherwise.
inline constexpr LabelStyle Aligned(LabelStyle s, engine::TextAnchor a) {
  s.align = a;
  return s;
}

}  // namespace drelmoor::content::style
