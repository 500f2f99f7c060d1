#pragma once
// The device's calendar clock: UTC time and the local day of the year. Automation can move it
// forward (a player away for a week, a new day) without touching the machine's clock.

#include <cstdint>

namespace engine {

class DeviceClock {
 public:
  // Seconds since 1970-01-01 UTC, with the automation offset applied.
  double UtcSeconds() const;
  // 100-nanosecond intervals since 1601-01-01 UTC.
  int64_t UtcTicks() const;
  // Day of the year in local time, 1 to 366.
  int LocalDayOfYear() const;
  // Moves the clock forward (or back) by `seconds`.
  void Advance(double seconds) { offset_ += seconds; }
  double offset() const { return offset_; }

  // Seconds between 1601-01-01 and 1970-01-01.
  static constexpr int64_t kEpochDelta1601 = 11644473600LL;

 private:
  double offset_ = 0;
};

}  // namespace engine
