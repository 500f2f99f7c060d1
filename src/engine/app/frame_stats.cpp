/*
 * Collects frame times by screen and works out their figures only when asked. Add keeps each
 * sample it is given, so memory and the cost of a read grow with the session. ToJson and Lines
 * both take their numbers from Of, screen by screen in name order.
 */
#include "engine/app/frame_stats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace engine {
namespace {
// The nearest-rank percentile `p` (0..1) of sorted `v`.
double Rank(const std::vector<double>& v, double p) {
  if (v.empty()) return 0;
  // With 10 samples, p = 0.99 gives ceil(9.9) = 10, so index 9. The clamp lifts a rank of 0 to 1.
  const size_t rank = size_t(std::ceil(p * double(v.size())));
  return v[std::clamp<size_t>(rank, 1, v.size()) - 1];
}
}  // namespace

void FrameStats::Add(const std::string& screen, double ms) {
  samples_[screen].push_back(ms);
}

FrameStats::Figures FrameStats::Of(const std::string& screen) const {
  auto it = samples_.find(screen);
  if (it == samples_.end() || it->second.empty()) return {};
  // Sorts a copy, so the stored samples keep their order of arrival.
  std::vector<double> v = it->second;
  std::sort(v.begin(), v.end());
  return {v.size(), Rank(v, 0.5), Rank(v, 0.99), v.back()};
}

nlohmann::json FrameStats::ToJson() const {
  nlohmann::json out = nlohmann::json::object();
  for (const auto& [screen, v] : samples_) {
    const Figures f = Of(screen);
    out[screen] = {{"frames", f.frames}, {"median", f.median}, {"p99", f.p99}, {"worst", f.worst}};
  }
  return out;
}

std::vector<std::string> FrameStats::Lines() const {
  std::vector<std::string> lines;
  for (const auto& [screen, v] : samples_) {
    const Figures f = Of(screen);
    char line[160];
    std::snprintf(line, sizeof line, "%s: %zu frames, median %.2f ms, p99 %.2f ms, worst %.2f ms",
                  screen.c_str(), f.frames, f.median, f.p99, f.worst);
    lines.emplace_back(line);
  }
  return lines;
}

}  // namespace engine
