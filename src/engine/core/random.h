#pragma once
// Seeded uniform random numbers. The generator and the mapping to ranges are our own, so a seed
// gives the same sequence on every platform and standard library.

#include <cstdint>

namespace engine {

class Random {
 public:
  static constexpr uint64_t kDefaultSeed = 0x5eed;
  explicit Random(uint64_t seed = kDefaultSeed) { InitState(seed); }
  void InitState(uint64_t seed);
  // A float in the closed range [min, max].
  float Range(float min, float max);
  // An int in the half-open range [min, max); gives `min` when max <= min.
  int Range(int min, int max);
  // A float in [0, 1].
  float value() { return Range(0.0f, 1.0f); }
  uint64_t NextBits();

 private:
  uint64_t s_[4]{};
};

}  // namespace engine
