/*
 * Reads and writes session recordings, one JSON object per line: a header, then frames in rising
 * order, then at most one end line. ReadReplay drives the strict readers ReadHeader, ReadFrame and
 * ReadEnd, each of which reports its first problem through `why`, and LoadReplay puts the file
 * name in front. HeaderLine, FrameLine and EndLine build the matching lines, so a change to the
 * format has to be made on both sides. DigestState boils a game state down to hashes, and
 * DifferingFields names the fields in which two such digests disagree.
 */
#include "engine/app/replay.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/platform/json_file.h"

namespace engine {
namespace {

// A header with a large store is some kilobytes, a frame's line some hundred bytes.
constexpr size_t kMaxLine = 4 << 20;

// Used for writing and for reading, so a name from this table reads back as the same key.
// ReadEvent's error text lists the names a second time and has to be kept in step.
const std::pair<const char*, Key> kKeyNames[] = {{"left", Key::Left},   {"right", Key::Right},
                                                 {"up", Key::Up},       {"down", Key::Down},
                                                 {"space", Key::Space}, {"escape", Key::Escape}};

const char* KeyName(Key k) {
  for (auto& [n, key] : kKeyNames)
    if (key == k) return n;
  return "space";
}

bool KeyByName(const std::string& s, Key& out) {
  for (auto& [n, key] : kKeyNames)
    if (s == n) {
      out = key;
      return true;
    }
  return false;
}

// Whole numbers count too, so 1 is as good as 1.0. `out` may have been written even when the
// result is false.
bool Finite(const nlohmann::json& v, double& out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return std::isfinite(out);
}

// Builds the array form that ReadEvent takes apart again: the kind first, then its arguments. The
// words and the number of elements must match there, since ReadEvent checks the exact length.
nlohmann::json EventJson(const ReplayEvent& e) {
  using T = InputEvent::Type;
  switch (e.kind) {
    case ReplayEvent::Kind::Input:
      switch (e.input.type) {
        case T::Down:
          return {"down", e.input.position.x, e.input.position.y};
        case T::Move:
          return {"move", e.input.position.x, e.input.position.y};
        case T::Up:
          return {"up", e.input.position.x, e.input.position.y};
        case T::KeyDown:
          return {"keydown", KeyName(e.input.key)};
        case T::KeyUp:
          return {"keyup", KeyName(e.input.key)};
      }
      break;
    case ReplayEvent::Kind::Lifecycle:
      switch (e.lifecycle) {
        case Lifecycle::FocusLost:
          return {"focus", false};
        case Lifecycle::FocusGained:
          return {"focus", true};
        case Lifecycle::Background:
          // An event without arguments is still a one-element array, because ReadEvent refuses a
          // bare string.
          return nlohmann::json::array({"background"});
        case Lifecycle::Foreground:
          return nlohmann::json::array({"foreground"});
        case Lifecycle::Quit:
          return nlohmann::json::array({"quit"});
      }
      break;
    case ReplayEvent::Kind::Clock:
      return {"clock", e.seconds};
    case ReplayEvent::Kind::Size:
      return {"size", e.size.x, e.size.y};
  }
  // Reached only for a value outside the enumerations. ReadEvent refuses an empty array.
  return nlohmann::json::array();
}

// Reads one event; on failure says why.
bool ReadEvent(const nlohmann::json& j, ReplayEvent& e, std::string& why) {
  if (!j.is_array() || j.empty() || !j[0].is_string()) {
    why = "an event is an array that starts with its kind, such as [\"down\", 540, 300]";
    return false;
  }
  const std::string kind = j[0].get<std::string>();
  // Shared by the pointer events and "size". It wants exactly three elements, so ["down", 540] and
  // ["down", 540, 300, 1] both fail. The numbers are checked as doubles and then narrowed to
  // float.
  auto point = [&](Vec2& out) {
    double x, y;
    if (j.size() != 3 || !Finite(j[1], x) || !Finite(j[2], y)) {
      why = "\"" + kind + "\" needs x and y";
      return false;
    }
    out = {float(x), float(y)};
    return true;
  };
  auto bare = [&] {
    if (j.size() == 1) return true;
    why = "\"" + kind + "\" takes nothing more";
    return false;
  };
  using T = InputEvent::Type;
  if (kind == "down" || kind == "move" || kind == "up") {
    e.kind = ReplayEvent::Kind::Input;
    e.input.type = kind == "down" ? T::Down : kind == "move" ? T::Move : T::Up;
    return point(e.input.position);
  }
  if (kind == "keydown" || kind == "keyup") {
    e.kind = ReplayEvent::Kind::Input;
    e.input.type = kind == "keydown" ? T::KeyDown : T::KeyUp;
    // The length is tested first, so j[1] is not touched when the array has no second element.
    if (j.size() != 2 || !j[1].is_string() || !KeyByName(j[1].get<std::string>(), e.input.key)) {
      why = "\"" + kind + "\" needs one of left, right, up, down, space, escape";
      return false;
    }
    return true;
  }
  if (kind == "focus") {
    if (j.size() != 2 || !j[1].is_boolean()) {
      why = "\"focus\" needs true or false";
      return false;
    }
    e.kind = ReplayEvent::Kind::Lifecycle;
    e.lifecycle = j[1].get<bool>() ? Lifecycle::FocusGained : Lifecycle::FocusLost;
    return true;
  }
  if (kind == "background" || kind == "foreground" || kind == "quit") {
    e.kind = ReplayEvent::Kind::Lifecycle;
    e.lifecycle = kind == "background"   ? Lifecycle::Background
                  : kind == "foreground" ? Lifecycle::Foreground
                                         : Lifecycle::Quit;
    return bare();
  }
  if (kind == "clock") {
    e.kind = ReplayEvent::Kind::Clock;
    if (j.size() != 2 || !Finite(j[1], e.seconds)) {
      why = "\"clock\" needs seconds";
      return false;
    }
    return true;
  }
  if (kind == "size") {
    e.kind = ReplayEvent::Kind::Size;
    if (!point(e.size)) return false;
    // The same limits as the header's screen: 16 and 8192 are themselves allowed.
    if (e.size.x < 16 || e.size.y < 16 || e.size.x > 8192 || e.size.y > 8192) {
      why = "\"size\" is out of range";
      return false;
    }
    return true;
  }
  why = "unknown event \"" + kind + "\"";
  return false;
}

// Checks the marker and the format first, so a recording in another format is reported by its
// version and not by whichever field happens to differ. All fields are then checked before they
// are read. On failure `h` may be partly filled, and ReadReplay drops it.
bool ReadHeader(const nlohmann::json& j, ReplayHeader& h, std::string& why) {
  if (!j.is_object() || !j.contains("drelmoorReplay")) {
    why = "not a Drelmoor recording (the first line has no \"drelmoorReplay\")";
    return false;
  }
  if (!j["drelmoorReplay"].is_number_integer()) {
    why = "\"drelmoorReplay\" must be the format version, a whole number";
    return false;
  }
  h.format = j["drelmoorReplay"].get<int>();
  if (h.format != kReplayFormat) {
    why = "recorded in replay format " + std::to_string(h.format) + " by game " +
          (j.contains("game") && j["game"].is_string() ? j["game"].get<std::string>() : "?") +
          "; this game reads format " + std::to_string(kReplayFormat) + " only";
    return false;
  }
  // Tests that the key is there before it looks at the value, since operator[] on a const object
  // requires an existing key. The calls below are joined with ||, so the first failure stops the
  // chain and its message stays in `why`.
  auto need = [&](const char* key, auto check, const char* what) {
    if (j.contains(key) && check(j[key])) return true;
    why = std::string("the header needs \"") + key + "\": " + what;
    return false;
  };
  auto isString = [](const nlohmann::json& v) { return v.is_string(); };
  // The parser stores a whole number without a minus sign as unsigned, so 5 passes while -5 and
  // 5.0 do not.
  auto isCount = [](const nlohmann::json& v) { return v.is_number_unsigned(); };
  auto isObject = [](const nlohmann::json& v) { return v.is_object(); };
  auto isBool = [](const nlohmann::json& v) { return v.is_boolean(); };
  auto isDt = [](const nlohmann::json& v) {
    double d;
    return Finite(v, d) && d > 0 && d <= 1;
  };
  auto isScreen = [](const nlohmann::json& v) {
    double w, h;
    return v.is_array() && v.size() == 2 && Finite(v[0], w) && Finite(v[1], h) && w >= 16 &&
           h >= 16 && w <= 8192 && h <= 8192;
  };
  // utc may have a fraction; utcOffset must be whole seconds within a day either way, so 7200 (two
  // hours) passes and 90000 does not.
  auto isClock = [](const nlohmann::json& v) {
    double s;
    return v.is_object() && v.contains("utc") && Finite(v["utc"], s) && v.contains("utcOffset") &&
           v["utcOffset"].is_number_integer() && std::abs(v["utcOffset"].get<int64_t>()) <= 86400;
  };
  auto isPreset = [](const nlohmann::json& v) { return v.is_null() || v.is_object(); };
  if (!need("game", isString, "the game's version") || !need("seed", isCount, "a whole number") ||
      !need("dt", isDt, "seconds between 0 and 1") ||
      !need("screen", isScreen, "[width, height] of the logical screen") ||
      !need("scene", isString, "a scene name") || !need("window", isBool, "true or false") ||
      !need("clock", isClock, "{\"utc\": seconds, \"utcOffset\": seconds}") ||
      !need("settings", isObject, "an object") || !need("preset", isPreset, "an object or null") ||
      !need("store", isObject, "an object"))
    return false;
  // From here on the types are known, so these reads cannot throw for a missing key or a wrong
  // type.
  h.game = j["game"].get<std::string>();
  h.seed = j["seed"].get<uint64_t>();
  h.dt = j["dt"].get<double>();
  h.screen = {j["screen"][0].get<float>(), j["screen"][1].get<float>()};
  h.scene = j["scene"].get<std::string>();
  h.window = j["window"].get<bool>();
  h.clock = j["clock"]["utc"].get<double>();
  h.utcOffset = j["clock"]["utcOffset"].get<int>();
  h.settings = j["settings"];
  h.preset = j["preset"];
  h.store = j["store"];
  // Only a check: the converted value is dropped and the header keeps the store as JSON. A bad
  // entry is thus reported with its key while the recording is being read.
  for (auto& [key, v] : h.store.items()) {
    std::variant<int, float, std::string> value;
    if (!ReadStoreValue(v, value)) {
      why = "store key \"" + key + "\" must be a 32-bit int, a float or a string";
      return false;
    }
  }
  return true;
}

// Expects an object, which ReadReplay has made sure of. A missing "in" means a frame without
// events, and a dt of 0 is allowed here although the header's dt must be above 0.
bool ReadFrame(const nlohmann::json& j, ReplayFrame& f, std::string& why) {
  if (!j.contains("f") || !j["f"].is_number_unsigned() || j["f"].get<uint64_t>() == 0) {
    why = "a frame line needs \"f\": the frame number, from 1";
    return false;
  }
  f.frame = j["f"].get<uint64_t>();
  if (!j.contains("dt") || !Finite(j["dt"], f.dt) || f.dt < 0) {
    why = "a frame line needs \"dt\": the frame time in seconds";
    return false;
  }
  if (j.contains("in")) {
    if (!j["in"].is_array()) {
      why = "\"in\" must be an array of events";
      return false;
    }
    for (size_t i = 0; i < j["in"].size(); ++i) {
      ReplayEvent e;
      if (!ReadEvent(j["in"][i], e, why)) {
        // Counts from 1 and puts the position before ReadEvent's reason, as in "event 3: "clock"
        // needs seconds".
        why = "event " + std::to_string(i + 1) + ": " + why;
        return false;
      }
      f.events.push_back(e);
    }
  }
  // Unknown keys are refused, so a misspelt "in" is an error and does not pass as a frame without
  // events.
  for (auto& [key, v] : j.items()) {
    if (key != "f" && key != "dt" && key != "in") {
      why = "a frame line has only \"f\", \"dt\" and \"in\", not \"" + key + "\"";
      return false;
    }
  }
  return true;
}

// Accepts just the form Hex writes: 16 characters, lower case. DifferingFields compares hashes as
// text, so an upper-case spelling of the same number would count as a difference.
bool IsHash(const nlohmann::json& v) {
  if (!v.is_string() || v.get_ref<const std::string&>().size() != 16) return false;
  for (char c : v.get_ref<const std::string&>())
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

// The caller has already found "end" in the object; without that, the first lookup would break
// operator[]'s precondition.
bool ReadEnd(const nlohmann::json& j, ReplayDigest& d, std::string& why) {
  if (!j["end"].is_number_unsigned()) {
    why = "\"end\" must be the number of frames the session ran";
    return false;
  }
  d.frames = j["end"].get<uint64_t>();
  if (!j.contains("digest") || !IsHash(j["digest"])) {
    why = "the end line needs \"digest\": 16 hex digits";
    return false;
  }
  d.digest = j["digest"].get<std::string>();
  if (!j.contains("fields") || !j["fields"].is_object()) {
    why = "the end line needs \"fields\": the hash of each field";
    return false;
  }
  for (auto& [key, v] : j["fields"].items()) {
    if (!IsHash(v)) {
      why = "field \"" + key + "\" needs a hash of 16 hex digits";
      return false;
    }
    d.fields[key] = v.get<std::string>();
  }
  return true;
}

// FNV-1a, 64 bits: the same on every machine and library.
uint64_t Hash(const std::string& text, uint64_t h = 0xcbf29ce484222325ULL) {
  // Goes by unsigned char: a signed char above 127 would be widened with its sign and change the
  // upper bits of the hash on some platforms. The multiplication wraps at 64 bits, as unsigned
  // arithmetic does.
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  return h;
}

// Pads with zeros to 16 digits, so 255 becomes "00000000000000ff"; the 17th byte of the buffer
// holds the terminator.
std::string Hex(uint64_t v) {
  char buf[17];
  std::snprintf(buf, sizeof buf, "%016llx", static_cast<unsigned long long>(v));
  return buf;
}

}  // namespace

// The JSON type picks the alternative: 3 becomes an int, 3.0 a float. 2147483647 is the largest
// int taken, and 2147483648 is refused rather than turned into a float. Booleans, null, arrays and
// objects are refused too, and `out` is left as it was.
bool ReadStoreValue(const nlohmann::json& v, std::variant<int, float, std::string>& out) {
  if (v.is_number_integer()) {
    // Read unsigned numbers as such, so that one beyond the 64-bit range cannot wrap into range.
    if (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t(INT32_MAX)) return false;
    const auto n = v.get<int64_t>();
    if (n < INT32_MIN || n > INT32_MAX) return false;
    out = int(n);
    return true;
  }
  if (v.is_number_float()) {
    out = v.get<float>();
    return true;
  }
  if (v.is_string()) {
    out = v.get<std::string>();
    return true;
  }
  return false;
}

std::optional<Replay> ReadReplay(std::istream& in, std::string& error) {
  Replay r;
  std::string line;
  size_t number = 0;
  bool blankSeen = false;
  uint64_t lastFrame = 0;
  // Reads `number` by reference, so the message names the line being worked on. The nullopt it
  // returns becomes the function's empty result.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    if (line.find_first_not_of(" \t\r") == std::string::npos) {
      blankSeen = true;
      continue;
    }
    if (blankSeen) return fail("a blank line comes before it");
    if (line.size() > kMaxLine) return fail("longer than any line a game writes");
    if (r.end) return fail("nothing may follow the end line");
    // The same nesting bound as every other JSON file the game is handed.
    if (!JsonTextWithinDepth(line, JsonFileLimits{}.maxDepth))
      return fail("nested deeper than " + std::to_string(JsonFileLimits{}.maxDepth) + " levels");
    // With exceptions turned off, bad text gives a discarded value, which is tested next.
    const nlohmann::json j = nlohmann::json::parse(line, nullptr, false);
    if (j.is_discarded()) {
      // getline reaches the end of the stream only when the last line has no newline. Broken JSON
      // there points to a recording that stopped in the middle of a line.
      return fail(in.eof() ? "not JSON: the recording is cut short" : "not JSON");
    }
    if (!j.is_object()) return fail("each line is a JSON object");
    std::string why;
    if (number == 1) {
      if (!ReadHeader(j, r.header, why)) return fail(why);
      continue;
    }
    if (j.contains("end")) {
      ReplayDigest d;
      if (!ReadEnd(j, d, why)) return fail(why);
      // The session may run on after its last recorded frame. With frame 120 recorded last, an end
      // at 120 or 150 is fine and one at 119 is refused.
      if (d.frames < lastFrame)
        return fail("the session ends at frame " + std::to_string(d.frames) + " but frame " +
                    std::to_string(lastFrame) + " was recorded");
      r.end = std::move(d);
      continue;
    }
    ReplayFrame f;
    if (!ReadFrame(j, f, why)) return fail(why);
    // Numbers must rise but may skip: 1, 2, 5 passes and 5, 5 fails. ReadFrame refuses frame 0, so
    // the first frame always gets past the starting value of 0.
    if (f.frame <= lastFrame)
      return fail("frame " + std::to_string(f.frame) + " comes after frame " +
                  std::to_string(lastFrame));
    lastFrame = f.frame;
    r.frames.push_back(std::move(f));
  }
  if (number == 0) {
    error = "line 1: the recording is empty";
    return std::nullopt;
  }
  // Counts blank lines at the end as well. A missing end line is no error: r.end then stays empty.
  r.lines = number;
  return r;
}

std::optional<Replay> LoadReplay(const std::string& file, std::string& error) {
  std::error_code ec;
  // Only something that exists and is not a regular file, such as a folder, is turned away here. A
  // missing file goes on to the open below and gets that message. The error_code overloads keep
  // both calls from throwing.
  if (std::filesystem::exists(file, ec) && !std::filesystem::is_regular_file(file, ec)) {
    error = "recording " + file + " is not a file";
    return std::nullopt;
  }
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = "cannot read recording " + file;
    return std::nullopt;
  }
  auto r = ReadReplay(in, error);
  // Cuts off the five characters of "line ", so every error of ReadReplay has to start with that
  // word.
  if (!r) error = file + ":" + error.substr(5);  // "file:12: why"
  return r;
}

// Writes each key ReadHeader insists on. A key made compulsory there and left out here would make
// new recordings unreadable.
nlohmann::json HeaderLine(const ReplayHeader& h) {
  nlohmann::json j = nlohmann::json::object();
  j["drelmoorReplay"] = h.format;
  j["game"] = h.game;
  j["seed"] = h.seed;
  j["dt"] = h.dt;
  j["screen"] = {h.screen.x, h.screen.y};
  j["scene"] = h.scene;
  j["window"] = h.window;
  j["clock"] = {{"utc", h.clock}, {"utcOffset", h.utcOffset}};
  j["settings"] = h.settings;
  j["preset"] = h.preset;
  j["store"] = h.store;
  return j;
}

// Leaves "in" out when nothing happened, which keeps quiet frames short; ReadFrame takes its
// absence as no events.
nlohmann::json FrameLine(const ReplayFrame& f) {
  nlohmann::json j = {{"f", f.frame}, {"dt", f.dt}};
  if (!f.events.empty()) {
    nlohmann::json in = nlohmann::json::array();
    for (const ReplayEvent& e : f.events) in.push_back(EventJson(e));
    j["in"] = std::move(in);
  }
  return j;
}

nlohmann::json EndLine(const ReplayDigest& d) {
  return {{"end", d.frames}, {"digest", d.digest}, {"fields", d.fields}};
}

// Objects are opened one level deep, so a difference can be traced to a part: {"score": 5, "pos":
// {"x": 1, "y": 2}} gives the fields pos.x, pos.y and score. Anything deeper, and arrays, are
// hashed whole from their JSON text. "objects" is left out of the digest altogether.
ReplayDigest DigestState(const nlohmann::json& state, uint64_t frames) {
  ReplayDigest d;
  d.frames = frames;
  for (auto& [key, v] : state.items()) {
    if (key == "objects") continue;
    if (v.is_object() && !v.empty()) {
      for (auto& [sub, sv] : v.items()) d.fields[key + "." + sub] = Hex(Hash(sv.dump()));
    } else {
      // An empty object lands here and is hashed as "{}", so it still has a field of its own and
      // its appearing or vanishing shows.
      d.fields[key] = Hex(Hash(v.dump()));
    }
  }
  uint64_t h = Hash("");
  // Each round starts from the hash so far, so the order of the fields matters as well as their
  // content. Names are hashed along with values, and a renamed field changes the digest even when
  // its value stays the same.
  for (auto& [field, hash] : d.fields) h = Hash(field + "=" + hash + "\n", h);
  d.digest = Hex(h);
  return d;
}

// Gathers the names from both sides, so a field that only one of them has counts as differing.
// With a=1, b=2 wanted and b=2, c=3 got, the result is a and c. The map removes duplicates and
// puts the names in order.
std::vector<std::string> DifferingFields(const ReplayDigest& want, const ReplayDigest& got) {
  std::map<std::string, bool> all;
  for (auto& [k, v] : want.fields) all[k] = true;
  for (auto& [k, v] : got.fields) all[k] = true;
  std::vector<std::string> out;
  for (auto& [k, unused] : all) {
    auto a = want.fields.find(k), b = got.fields.find(k);
    if (a == want.fields.end() || b == got.fields.end() || a->second != b->second) out.push_back(k);
  }
  return out;
}

}  // namespace engine
