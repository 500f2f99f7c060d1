/*
 * Turns tagged text into runs of one style. Tokenize cuts the text into plain pieces and
 * recognised tags, keeping each tag's source characters. RichTextParse then pairs closing tags
 * with open ones through a stack of token indices, and walks the tokens again with a stack of
 * styles, emitting unpaired tags as text. Tokens hold views into the caller's text, which must
 * stay alive during the parse, while the finished runs own their strings.
 */
#include "engine/ui/rich_text.h"

#include <cctype>

namespace engine {
namespace {

struct NamedColor {
  const char* name;
  unsigned rgb;
};
constexpr NamedColor kNames[] = {
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
};

bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  // std::tolower is undefined for negative values, and UTF-8 bytes can be negative as plain char,
  // hence the casts.
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

enum class TagKind { Bold, Color };

// `raw` keeps the tag with its brackets so that an unpaired one can be shown exactly as written.
// For a Text token `kind` and `color` carry no meaning.
struct Token {
  enum Type { Text, Open, Close } type = Text;
  TagKind kind = TagKind::Bold;
  Color color;
  std::string_view raw;
  bool matched = false;
};

// Reads the tag written in `inner` (the text between '<' and '>').
bool ReadTag(std::string_view inner, Token& t) {
  if (EqualsNoCase(inner, "b")) {
    t.type = Token::Open;
    t.kind = TagKind::Bold;
    return true;
  }
  if (EqualsNoCase(inner, "/b")) {
    t.type = Token::Close;
    t.kind = TagKind::Bold;
    return true;
  }
  if (EqualsNoCase(inner, "/color")) {
    t.type = Token::Close;
    t.kind = TagKind::Color;
    return true;
  }
  // A bare "color=" has no value and stays text.
  if (inner.size() > 6 && EqualsNoCase(inner.substr(0, 6), "color=")) {
    std::string_view v = inner.substr(6);
    // At least two characters are needed, or a lone quote would count as both the opening and the
    // closing one.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
      v = v.substr(1, v.size() - 2);
    if (!ParseColor(v, t.color)) return false;
    t.type = Token::Open;
    t.kind = TagKind::Color;
    return true;
  }
  return false;
}

std::vector<Token> Tokenize(std::string_view s) {
  std::vector<Token> out;
  size_t textStart = 0;
  auto flushText = [&](size_t end) {
    if (end > textStart)
      out.push_back({Token::Text, TagKind::Bold, {}, s.substr(textStart, end - textStart)});
  };
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] != '<') continue;
    const size_t close = s.find('>', i + 1);
    // Without a further '>' no later '<' can form a tag either; the final flush takes the rest as
    // text.
    if (close == std::string_view::npos) break;
    // In "1<2<b>x</b>" the first '<' yields "2<b", which is rejected, and the scan then finds the
    // real tag at the second '<'.
    const std::string_view inner = s.substr(i + 1, close - i - 1);
    // A '<' inside means this one starts no tag; the next one may.
    if (inner.find('<') != std::string_view::npos) continue;
    Token t;
    // textStart stays put, so an unknown tag remains inside the surrounding text piece.
    if (!ReadTag(inner, t)) continue;
    flushText(i);
    t.raw = s.substr(i, close - i + 1);
    out.push_back(t);
    textStart = close + 1;
    i = close;
  }
  flushText(s.size());
  return out;
}

}  // namespace

// `out` is written only on success.
bool ParseColor(std::string_view s, Color& out) {
  if (s.empty()) return false;
  if (s.front() != '#') {
    for (const NamedColor& n : kNames) {
      if (EqualsNoCase(s, n.name)) {
        out = Color::Hex(n.rgb);
        return true;
      }
    }
    return false;
  }
  s.remove_prefix(1);
  // Every digit is checked before `pair` runs, since HexDigit's -1 would otherwise enter the sum.
  // The pair "80" becomes 8 * 16 + 0 = 128, about 0.502.
  for (char c : s)
    if (HexDigit(c) < 0) return false;
  auto pair = [&](size_t i) { return float(HexDigit(s[i]) * 16 + HexDigit(s[i + 1])) / 255.0f; };
  switch (s.size()) {
    case 6:
      out = {pair(0), pair(2), pair(4), 1};
      return true;
    case 8:
      out = {pair(0), pair(2), pair(4), pair(6)};
      return true;
    default:
      return false;
  }
}

std::vector<RichRun> RichTextParse(std::string_view text) {
  std::vector<Token> tokens = Tokenize(text);

  // A closing tag pairs with the innermost open tag when that is of its kind; everything left
  // unpaired is text.
  std::vector<size_t> open;
  // In "<b><color=red>x</b></color>" the bold close meets an open colour tag and stays unpaired,
  // then the colour pair matches. The result is a plain "<b>" followed by a red "x</b>".
  for (size_t i = 0; i < tokens.size(); ++i) {
    Token& t = tokens[i];
    if (t.type == Token::Open) {
      open.push_back(i);
    } else if (t.type == Token::Close && !open.empty() && tokens[open.back()].kind == t.kind) {
      t.matched = tokens[open.back()].matched = true;
      open.pop_back();
    }
  }

  struct Style {
    bool bold = false;
    bool hasColor = false;
    Color color;
  };
  // The bottom style is the unstyled text. Only matched closing tags pop, each after its own
  // matched opening tag has pushed, so the stack never runs empty.
  std::vector<Style> stack{Style{}};
  std::vector<RichRun> runs;
  auto emit = [&](std::string_view s) {
    if (s.empty()) return;
    const Style& st = stack.back();
    // Joining equal styles keeps neighbouring runs different, also where an unpaired tag or an
    // empty pair split the text. Colours are compared only when one is set.
    if (!runs.empty() && runs.back().bold == st.bold && runs.back().hasColor == st.hasColor &&
        (!st.hasColor || runs.back().color == st.color)) {
      runs.back().text.append(s);
      return;
    }
    RichRun r;
    r.text = std::string(s);
    r.bold = st.bold;
    r.hasColor = st.hasColor;
    if (st.hasColor) r.color = st.color;
    runs.push_back(std::move(r));
  };
  for (const Token& t : tokens) {
    if (t.type == Token::Text || !t.matched) {
      emit(t.raw);
    } else if (t.type == Token::Open) {
      // Starts from the enclosing style, so nested tags add up and an inner colour replaces the
      // outer one until it closes.
      Style s = stack.back();
      if (t.kind == TagKind::Bold) {
        s.bold = true;
      } else {
        s.hasColor = true;
        s.color = t.color;
      }
      stack.push_back(s);
    } else {
      stack.pop_back();
    }
  }
  return runs;
}

}  // namespace engine
