/*
 * Builds the fixed table of simulated-player policies once, on first use, and answers name lookups
 * and the printable name list from that same table.
 */
#include "policy.h"

namespace balance {

const std::vector<Policy>& Policies() {
  static const std::vector<Policy> all = [] {
    std::vector<Policy> out;
    // The innermost loop varies fastest, so the table runs from hand-cheapest-novideos,
    // hand-cheapest-videos, hand-value-novideos up to auto-value-videos.
    for (Digging d : {Digging::Hand, Digging::Auto})
      for (Buying b : {Buying::Cheapest, Buying::BestValue})
        for (bool videos : {false, true}) {
          Policy p;
          p.digging = d;
          p.buying = b;
          p.videos = videos;
          p.name = std::string(d == Digging::Hand ? "hand" : "auto") + "-" +
                   (b == Buying::Cheapest ? "cheapest" : "value") + "-" +
                   (videos ? "videos" : "novideos");
          out.push_back(p);
        }
    return out;
  }();
  return all;
}

std::optional<Policy> FindPolicy(const std::string& name) {
  // Exact, case-sensitive match; the result is a copy.
  for (const Policy& p : Policies())
    if (p.name == name) return p;
  return std::nullopt;
}

std::string PolicyNames() {
  std::string s;
  for (const Policy& p : Policies()) s += (s.empty() ? "" : ", ") + p.name;
  return s;
}

}  // namespace balance
