#pragma once
// Vibration through SDL's haptic devices (on a phone, its vibrator). Nothing is opened at
// start-up: initialising haptics can stall for seconds on some machines, so the device is looked
// for at the first vibration, on the frame thread. Without a real display (headless runs, tests)
// no device is looked for at all, so those runs never wait on it. When there is no device, one
// log line says so and vibrations are skipped.

#include <cstdint>

struct _SDL_Haptic;

namespace engine {

class Vibration {
 public:
  // The process's vibration service (never destroyed, like the audio device).
  static Vibration& Get();

  // Vibrates for `ms` milliseconds; lengths not above 0 do nothing. Returns false when nothing
  // vibrated (no device, headless, or the device refused).
  bool Vibrate(int64_t ms);
  // A device is open (false until the first vibration looked for one).
  bool available() const { return haptic_ != nullptr; }

 private:
  Vibration() = default;
  // Opens the first device that can rumble; false (logged once) when there is none.
  bool Open();

  enum class State { Closed, Open, Failed };
  State state_ = State::Closed;
  _SDL_Haptic* haptic_ = nullptr;
  // Haptics were initialised by us (and are ours to shut down when no device is found).
  bool ownsSubsystem_ = false;
};

}  // namespace engine
