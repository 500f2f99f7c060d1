/*
 * Expands a seed into four state words and steps them to draw raw 64-bit values, which the Range()
 * overloads map to an interval.
 */
#include "engine/core/random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
  return (x << k) | (x >> (64 - k));
}
}  // namespace

void Random::InitState(uint64_t seed) {
  // The local `seed` is advanced through the reference, so each word gets a different value.
  for (auto& s : s_) s = SplitMix(seed);
}

// xoshiro256**
uint64_t Random::NextBits() {
  const uint64_t result = Rotl(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = Rotl(s_[3], 45);
  return result;
}

float Random::Range(float min, float max) {
  // 24 random bits over 2^24 - 1 steps, so both ends can come up.
  const double u = double(NextBits() >> 40) / double((1u << 24) - 1);
  return float(min + (double(max) - double(min)) * u);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // Widened before subtracting, since max - min can exceed an int.
  const uint64_t span = uint64_t(int64_t(max) - int64_t(min));
  // Rejection sampling keeps the distribution exactly uniform.
  const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // `limit` is a multiple of `span`: for a span of 10 the top 6 values are redrawn, as they would
  // favour remainders 0 to 5.
  uint64_t r;
  do r = NextBits();
  while (r >= limit);
  return int(int64_t(min) + int64_t(r % span));
}

}  // namespace engine
