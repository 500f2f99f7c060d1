#include "engine/core/device_clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

double DeviceClock::UtcSeconds() const {
  using namespace std::chrono;
  const double now = duration<double>(system_clock::now().time_since_epoch()).count();
  return now + offset_;
}

int64_t DeviceClock::UtcTicks() const {
  const double s = UtcSeconds();
  const double whole = std::floor(s);
  return (int64_t(whole) + kEpochDelta1601) * 10'000'000LL + int64_t((s - whole) * 10'000'000.0);
}

int DeviceClock::LocalDayOfYear() const {
  std::time_t t = std::time_t(std::floor(UtcSeconds()));
  std::tm local{};
  localtime_r(&t, &local);
  return local.tm_yday + 1;
}

}  // namespace engine
