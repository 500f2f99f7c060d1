/*
 * Keeps a clock reading that frames push forward and converts it to ticks since 1601 or a local
 * day number. Frame time changes only the reading, while explicit moves and system clock jumps are
 * also summed until collected.
 */
#include "engine/core/device_clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>

namespace engine {
namespace {

double Bounded(double seconds) {
  return std::clamp(seconds, -DeviceClock::kMaxSeconds, DeviceClock::kMaxSeconds);
}

}  // namespace

double DeviceClock::SystemNow() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int DeviceClock::SystemUtcOffset(double utcSeconds) {
  std::time_t t = std::time_t(std::floor(Bounded(utcSeconds)));
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return int(local.tm_gmtoff);
}

DeviceClock::DeviceClock() : now_(SystemNow()) {}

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
  // Whole seconds and fraction are scaled apart because present-day tick counts exceed 2^53, past
  // which a double can't hold every integer. For s = 0.5 the sum is 116444736000000000 + 5000000.
  const double whole = std::floor(s);
  return (int64_t(whole) + kEpochDelta1601) * kTicksPerSecond +
         int64_t((s - whole) * double(kTicksPerSecond));
}

int DeviceClock::LocalDayOfYear() const {
  // Years far beyond any calendar's reach are held at the last second of year 9999 (or the
  // first of year 1) before the conversion.
  constexpr double kLatest = 253402300799.0, kEarliest = -62135596800.0;
  const double s = std::clamp(std::floor(UtcSeconds()), kEarliest, kLatest);
  std::tm local{};
  if (utcOffset_) {
    // With an offset of 7200, 23:00 UTC on 31 December becomes 01:00 on 1 January, so the result
    // is day 1.
    const double shifted = std::clamp(s + *utcOffset_, kEarliest, kLatest);
    std::time_t t = std::time_t(shifted);
    if (!gmtime_r(&t, &local)) return 1;
  } else {
    std::time_t t = std::time_t(s);
    if (!localtime_r(&t, &local)) return 1;
  }
  return local.tm_yday + 1;
}

void DeviceClock::Advance(double seconds) {
  if (!std::isfinite(seconds)) return;
  const double before = now_;
  now_ = Bounded(now_ + seconds);
  // Records the distance really covered, which is shorter than `seconds` when the bound cuts the
  // step.
  moves_ += now_ - before;
  // Without this, the next live `Tick` would take an advance of over a second for a stray and undo
  // it.
  advanced_ = Bounded(advanced_ + (now_ - before));
}

void DeviceClock::Tick(double seconds) {
  if (std::isfinite(seconds)) now_ = Bounded(now_ + seconds);
  if (!live_) return;
  const double system = Bounded(SystemNow() + advanced_);
  // A gap of 0.4 s is left standing; one of 5 s moves the reading and adds 5 to `moves_`.
  if (std::fabs(system - now_) > kJumpSeconds) {
    moves_ += system - now_;
    now_ = system;
  }
}

double DeviceClock::TakeMoves() {
  const double m = moves_;
  moves_ = 0;
  return m;
}

void DeviceClock::StartVirtual(double utcSeconds) {
  // A time that is not finite leaves the reading as it was, but the clock still turns virtual.
  if (std::isfinite(utcSeconds)) now_ = Bounded(utcSeconds);
  moves_ = 0;
  live_ = false;
}

}  // namespace engine
