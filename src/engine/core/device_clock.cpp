#include "engine/core/device_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace engine {

double DeviceClock::UtcSeconds() const {
  using namespace std::chrono;
  const double now = duration<double>(system_clock::now().time_since_epoch()).count();
  return now + offset_;
}

int64_t DeviceClock::UtcTicks() const {
  constexpr int64_t kTicksPerSecond = 10'000'000;
  // The seconds since 1970 whose tick count still fits: about 29,000 years either way.
  constexpr double kLatest = double(std::numeric_limits<int64_t>::max() / kTicksPerSecond -
                                    kEpochDelta1601 - 1);
  constexpr double kEarliest = double(std::numeric_limits<int64_t>::min() / kTicksPerSecond -
                                      kEpochDelta1601 + 1);
  const double s = UtcSeconds();
  if (!(s < kLatest)) return std::numeric_limits<int64_t>::max();
  if (!(s > kEarliest)) return std::numeric_limits<int64_t>::min();
  const double whole = std::floor(s);
  return (int64_t(whole) + kEpochDelta1601) * kTicksPerSecond +
         int64_t((s - whole) * double(kTicksPerSecond));
}

int DeviceClock::LocalDayOfYear() const {
  // Years far beyond any calendar's reach are held at the last second of year 9999 (or the
  // first of year 1) before the conversion.
  constexpr double kLatest = 253402300799.0, kEarliest = -62135596800.0;
  const double s = std::clamp(std::floor(UtcSeconds()), kEarliest, kLatest);
  std::time_t t = std::time_t(s);
  std::tm local{};
  if (!localtime_r(&t, &local)) return 1;
  return local.tm_yday + 1;
}

void DeviceClock::Advance(double seconds) {
  if (!std::isfinite(seconds)) return;
  offset_ = std::clamp(offset_ + seconds, -kMaxOffset, kMaxOffset);
}

}  // namespace engine
