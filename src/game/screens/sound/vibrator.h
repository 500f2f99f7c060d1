#pragma once
// Vibration of the phone, which the settings can switch off. Lengths are in milliseconds.

#include <cstdint>
#include <functional>

namespace drelmoor {

class Vibrator {
 public:
  // Vibration is allowed (the vibration switch of the settings).
  static bool canRun;
  // Where a vibration goes instead of the device's haptics when set: tools and tests record
  // vibrations through it. Empty: the engine's vibration service.
  static std::function<void(int64_t ms)> bridge;

  // Vibrates for `time` milliseconds, only while `canRun`.
  static void Vibrate(int64_t time);
};

}  // namespace drelmoor
