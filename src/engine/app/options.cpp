/*
 * Turns the argument list into AppOptions or one error message. ParseOptions walks the arguments
 * once and stops at the first problem or at a request for help. Values are checked as they are
 * read, while rules that join several options wait until the loop is over. The result gets its
 * options in the last step, so they are present only when everything held.
 */
#include "engine/app/options.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace engine {
namespace {
// Succeeds only when the whole string is a number: "12" passes, "12px" and "" fail. from_chars
// also refuses a leading space or plus sign, a value out of T's range, and a minus sign when T is
// unsigned, so "--seed -1" is an error.
template <class T>
bool ParseNumber(const std::string& s, T& out) {
  const char* end = s.data() + s.size();
  if constexpr (std::is_floating_point_v<T>) {
    // Not every standard library has floating-point from_chars (the browser build's lacks it);
    // strtod reads the same numbers in the "C" locale the game runs in.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s.front()))) return false;
    char* stop = nullptr;
    // strtod sets errno on a range error but does not clear it on success, so a stale ERANGE would
    // fail a good number.
    errno = 0;
    const double v = std::strtod(s.c_str(), &stop);
    if (stop != end || errno == ERANGE) return false;
    out = static_cast<T>(v);
    return true;
  } else {
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
  }
}
}  // namespace

// 500 by 2000 passes because 2000 <= 500 * 4, and 500 by 2001 does not. Zero and negative sides
// fail the lower bound.
bool SaneSize(Vec2i s) {
  const int64_t shortSide = std::min(s.x, s.y), longSide = std::max(s.x, s.y);
  return shortSide >= kMinSide && longSide <= kMaxSide && longSide <= shortSide * kMaxSideRatio;
}

const char* OptionsUsage() {
  return "usage: drelmoor [--headless] [--data-dir DIR] [--seed N] [--dt S] [--frames N]\n"
         "                [--script FILE] [--screenshot FILE] [--state FILE|-] [--size WxH]\n"
         "                [--set KEY=VALUE]... [--preset FILE] [--scene NAME]\n"
         "                [--record FILE] [--replay FILE [--watch]] [--verbose]\n";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
  ParsedOptions r;
  AppOptions o;
  // scene and dt have defaults, so their values alone cannot tell whether the user gave them. The
  // --replay check needs to know.
  bool sceneGiven = false, dtGiven = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Moves i on to the value, so the loop does not read it again as an option. The next argument
    // is taken whatever it looks like, which lets --state take "-". `a` stays bound to the
    // option's name for the message.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        r.error = "option " + a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      r.help = true;
      return r;
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return r;
    } else if (a == "--seed") {
      uint64_t n;
      if (!value(v)) return r;
      // The comma stores the error, then returns r with its options still empty.
      if (!ParseNumber(v, n)) return r.error = "--seed needs a whole number, not \"" + v + "\"", r;
      o.seed = n;
    } else if (a == "--dt") {
      double d;
      if (!value(v)) return r;
      // strtod accepts "inf" and "nan", and a NaN would pass both comparisons, hence isfinite.
      if (!ParseNumber(v, d) || !std::isfinite(d) || d <= 0 || d > 1)
        return r.error = "--dt needs seconds between 0 and 1, not \"" + v + "\"", r;
      o.dt = d;
      dtGiven = true;
    } else if (a == "--frames") {
      int64_t n;
      if (!value(v)) return r;
      if (!ParseNumber(v, n) || n < 0)
        return r.error = "--frames needs a count, not \"" + v + "\"", r;
      o.frames = n;
    } else if (a == "--script") {
      if (!value(o.script)) return r;
    } else if (a == "--screenshot") {
      if (!value(o.screenshot)) return r;
    } else if (a == "--state") {
      if (!value(o.state)) return r;
    } else if (a == "--size") {
      if (!value(v)) return r;
      const auto x = v.find('x');
      Vec2i s;
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), s.x) ||
          !ParseNumber(v.substr(x + 1), s.y))
        return r.error = "--size needs WIDTHxHEIGHT, not \"" + v + "\"", r;
      if (!SaneSize(s)) {
        return r.error = "--size " + v + " is outside what the game can show: each side from " +
                         std::to_string(kMinSide) + " to " + std::to_string(kMaxSide) +
                         " pixels, neither more than " + std::to_string(kMaxSideRatio) +
                         " times the other",
               r;
      }
      o.size = s;
    } else if (a == "--set") {
      if (!value(v)) return r;
      // Splits at the first '=': "a=b=c" sets a to "b=c", and "a=" gives an empty value.
      const auto eq = v.find('=');
      if (eq == std::string::npos || eq == 0)
        return r.error = "--set needs KEY=VALUE, not \"" + v + "\"", r;
      o.sets.emplace_back(v.substr(0, eq), v.substr(eq + 1));
    } else if (a == "--preset") {
      if (!value(o.preset)) return r;
    } else if (a == "--scene") {
      if (!value(o.scene)) return r;
      sceneGiven = true;
    } else if (a == "--record") {
      if (!value(o.record)) return r;
    } else if (a == "--replay") {
      if (!value(o.replay)) return r;
    } else if (a == "--watch") {
      o.watch = true;
    } else if (a == "--verbose") {
      o.verbose = true;
    } else {
      r.error = "unknown option \"" + a + "\"";
      return r;
    }
  }
  // Checked after the loop, so --watch may come before --replay.
  if (o.watch && o.replay.empty()) return r.error = "--watch needs --replay FILE", r;
  if (!o.replay.empty()) {
    // A playback starts from what the recording says, and takes no other input.
    const std::pair<bool, const char*> fromRecording[] = {{o.seed.has_value(), "--seed"},
                                                          {!o.preset.empty(), "--preset"},
                                                          {!o.sets.empty(), "--set"},
                                                          {o.size.has_value(), "--size"},
                                                          {!o.script.empty(), "--script"},
                                                          {sceneGiven, "--scene"},
                                                          {dtGiven, "--dt"}};
    for (auto& [given, name] : fromRecording)
      if (given) return r.error = std::string(name) + " comes from the recording with --replay", r;
    if (o.headless && o.watch) return r.error = "--watch shows a window; leave out --headless", r;
  }
  r.options = o;
  return r;
}

}  // namespace engine
