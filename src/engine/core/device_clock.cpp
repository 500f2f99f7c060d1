#include "engine/core/device_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

double DeviceClock::SystemNow() {
  using namespace std::chrono;
  return duration<double>(system_clock::now().time_since_epoch()).count();
}

int DeviceClock::SystemUtcOffset(double utcSeconds) {
  std::time_t t = std::time_t(std::floor(utcSeconds));
  std::tm local{};
  localtime_r(&t, &local);
  return int(local.tm_gmtoff);
}

DeviceClock::DeviceClock() : now_(SystemNow()) {}

int64_t DeviceClock::UtcTicks() const {
  const double s = UtcSeconds();
  const double whole = std::floor(s);
  return (int64_t(whole) + kEpochDelta1601) * 10'000'000LL + int64_t((s - whole) * 10'000'000.0);
}

int DeviceClock::LocalDayOfYear() const {
  std::tm local{};
  if (utcOffset_) {
    std::time_t t = std::time_t(std::floor(UtcSeconds())) + *utcOffset_;
    gmtime_r(&t, &local);
  } else {
    std::time_t t = std::time_t(std::floor(UtcSeconds()));
    localtime_r(&t, &local);
  }
  return local.tm_yday + 1;
}

void DeviceClock::Advance(double seconds) {
  now_ += seconds;
  moves_ += seconds;
  advanced_ += seconds;
}

void DeviceClock::Tick(double seconds) {
  now_ += seconds;
  if (!live_) return;
  const double system = SystemNow() + advanced_;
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
  now_ = utcSeconds;
  moves_ = 0;
  live_ = false;
}

}  // namespace engine
