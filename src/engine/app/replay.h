#pragma once
// Replays: a session written down as JSON lines so it can be played back to the frame.
//
// Line 1, the header: what the session started from (format and game version, seed, frame time,
// logical screen, scene, the device clock, settings overrides, the preset and the store's keys).
// Then one line for each frame that had input, lifecycle events, clock moves or a resize, or
// whose frame time differs from the header's: {"f": frame, "dt": seconds, "in": [event...]}.
// Last, the end line: the frame count and the digest of the state the session stopped in, with
// a hash for each of its fields so a playback that ends elsewhere can name the first that moved.
//
// Events, in the order they happened in their frame: ["down", x, y], ["move", x, y],
// ["up", x, y] (logical pixels), ["keydown", key], ["keyup", key], ["focus", bool],
// ["background"], ["foreground"], ["quit"], ["clock", seconds] (device clock moved),
// ["size", w, h] (the logical screen changed).

#include <cstdint>
#include <istream>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/backend.h"
#include "engine/core/input.h"
#include "engine/core/math.h"

namespace engine {

// The version of the layout above; a game refuses recordings of any other.
inline constexpr int kReplayFormat = 1;

struct ReplayEvent {
  enum class Kind { Input, Lifecycle, Clock, Size };
  Kind kind = Kind::Input;
  InputEvent input;                            // Input
  Lifecycle lifecycle = Lifecycle::FocusLost;  // Lifecycle
  double seconds = 0;                          // Clock
  Vec2 size;                                   // Size
  bool operator==(const ReplayEvent&) const = default;
};

struct ReplayFrame {
  uint64_t frame = 0;
  double dt = 0;
  std::vector<ReplayEvent> events;
  bool operator==(const ReplayFrame&) const = default;
};

struct ReplayHeader {
  int format = kReplayFormat;
  std::string game;  // version of the game that recorded
  uint64_t seed = 0;
  double dt = 1.0 / 60;  // frame time of the frames without a line
  Vec2 screen{1080, 1920};
  std::string scene = "Main";
  bool window = false;  // recorded in a window (real frame times)
  double clock = 0;     // device clock at the start, seconds since 1970 UTC
  int utcOffset = 0;    // the device's local time, seconds east of UTC
  nlohmann::json settings = nlohmann::json::object();  // settings that differ from the defaults
  nlohmann::json preset;                               // the preset's keys, or null
  nlohmann::json store = nlohmann::json::object();     // every store key at the start
};

// The state a session stopped in, as a digest and a hash per field.
struct ReplayDigest {
  uint64_t frames = 0;
  std::string digest;
  std::map<std::string, std::string> fields;  // "game.gold", "store.Gold", ... -> hash
};

struct Replay {
  ReplayHeader header;
  std::vector<ReplayFrame> frames;  // ascending frame numbers
  std::optional<ReplayDigest> end;  // missing when the session stopped without ending
  size_t lines = 0;
};

// Reads a recording; on failure returns nothing and `error` names the line and the reason.
std::optional<Replay> ReadReplay(std::istream& in, std::string& error);
std::optional<Replay> LoadReplay(const std::string& file, std::string& error);

nlohmann::json HeaderLine(const ReplayHeader& h);
nlohmann::json FrameLine(const ReplayFrame& f);
nlohmann::json EndLine(const ReplayDigest& d);

// Digests a state dump: every field except the scene objects' flags, that is the frame, the
// time, each store key, and each part the game adds (one field per key of an object part).
ReplayDigest DigestState(const nlohmann::json& state, uint64_t frames);
// The fields where `got` differs from `want`, in field order (a field only one side has counts).
std::vector<std::string> DifferingFields(const ReplayDigest& want, const ReplayDigest& got);

// Store keys as a JSON object (ints as integers, floats with a fraction) and back.
bool ReadStoreValue(const nlohmann::json& v, std::variant<int, float, std::string>& out);

}  // namespace engine
