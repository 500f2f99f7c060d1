#pragma once
// Frame times by screen, for anyone chasing a slow frame (`--set debug.frameStats=true`): each
// frame's cost in milliseconds (from the start of its events to the end of its present) is filed
// under the screen the game shows, and read back as the median, the 99th percentile and the
// slowest frame per screen. The process's first frame (its pictures decoded, textures made, the
// window's first present) is a start-up cost, not the cost of a screen: it is filed on its own,
// under kLaunch.

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {

class FrameStats {
 public:
  static constexpr const char* kLaunch = "launch";

  struct Figures {
    size_t frames = 0;
    double median = 0;  // ms
    double p99 = 0;     // ms
    double worst = 0;   // ms
  };

  void Add(const std::string& screen, double ms);
  // The figures of one screen (all zero when it had no frames).
  Figures Of(const std::string& screen) const;
  // {"screen": {"frames": n, "median": ms, "p99": ms, "worst": ms}, ...}
  nlohmann::json ToJson() const;
  // One line per screen, for the log.
  std::vector<std::string> Lines() const;

 private:
  std::map<std::string, std::vector<double>> samples_;
};

}  // namespace engine
