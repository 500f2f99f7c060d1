#pragma once
// The device's calendar clock: UTC time and the local day of the year. Automation can move it
// forward (a player away for a week, a new day) without touching the machine's clock.

#include <cstdint>

namespace engine {

class DeviceClock {
 public:
  // Seconds since 1970-01-01 UTC, with the automation offset applied.
  double UtcSeconds() const;
  // 100-nanosecond intervals since 1601-01-01 UTC; a moment beyond the 64-bit range (a clock
  // moved some 29,000 years) reads as the range's end instead of wrapping round.
  int64_t UtcTicks() const;
  // Day of the year in local time, 1 to 366.
  int LocalDayOfYear() const;
  // Moves the clock forward (or back) by `seconds`; the offset stays within ±kMaxOffset and a
  // step that is not a number is ignored.
  void Advance(double seconds);
  double offset() const { return offset_; }

  // Seconds between 1601-01-01 and 1970-01-01.
  static constexpr int64_t kEpochDelta1601 = 11644473600LL;
  // Far beyond what the tick count can hold, near enough that seconds stay exact.
  static constexpr double kMaxOffset = 1e15;

 private:
  double offset_ = 0;
};

}  // namespace engine
