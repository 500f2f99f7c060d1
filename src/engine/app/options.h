#pragma once
// The program's command-line options.

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct AppOptions {
  bool headless = false;
  std::string dataDir;  // empty: SDL's per-user data folder
  std::optional<uint64_t> seed;
  double dt = 1.0 / 60;  // frame time when headless
  std::optional<int64_t> frames;
  std::string script;
  std::string screenshot;
  std::string state;  // "-" for stdout
  std::optional<Vec2i> size;
  std::vector<std::pair<std::string, std::string>> sets;
  std::string preset;
  std::string scene = "Main";
  std::string record;  // also write this session's recording here
  std::string replay;  // play this recording back instead of taking input
  bool watch = false;  // play the recording back in a window
  bool verbose = false;  // debug lines in the log too
};

struct ParsedOptions {
  std::optional<AppOptions> options;  // empty on error or --help
  std::string error;                  // names the problem
  bool help = false;
};

// The window or screen sizes `--size` takes: each side from kMinSide to kMaxSide pixels and the
// longer side at most kMaxSideRatio times the shorter (a very thin shape has no sensible layout).
inline constexpr int kMinSide = 120;
inline constexpr int kMaxSide = 8192;
inline constexpr int kMaxSideRatio = 4;
bool SaneSize(Vec2i size);

ParsedOptions ParseOptions(const std::vector<std::string>& args);
const char* OptionsUsage();

}  // namespace engine
