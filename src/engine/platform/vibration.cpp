/*
 * Plays a fixed-strength rumble on the first haptic device that can do it, and looks for that
 * device only when a vibration is asked for. Vibrate passes each positive length through Open,
 * which remembers the outcome in state_: an open device is reused, and a failed search is not
 * repeated. Without a real display the state stays Closed, so the next call asks again.
 */
#include "engine/platform/vibration.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/display.h"

namespace engine {
namespace {

// Phone vibrators are on or off; a controller's rumble at this strength is felt clearly.
constexpr float kStrength = 0.8f;

}  // namespace

Vibration& Vibration::Get() {
  static Vibration* instance = new Vibration();
  return *instance;
}

bool Vibration::Open() {
  // SDL was shut down and started again since the device was opened: its handle is gone.
  if (state_ == State::Open && !SDL_WasInit(SDL_INIT_HAPTIC)) {
    // The handle is dropped without closing it, since SDL freed it when haptics shut down. Back in
    // Closed, the code below searches afresh.
    haptic_ = nullptr;
    ownsSubsystem_ = false;
    state_ = State::Closed;
  }
  if (state_ == State::Open) return true;
  if (state_ == State::Failed) return false;

  if (!RealDisplay()) {
    LogOnce("vibration:headless", "vibration: no display, vibrations are skipped");
    return false;
  }
  if (!SDL_WasInit(SDL_INIT_HAPTIC)) {
    if (SDL_InitSubSystem(SDL_INIT_HAPTIC) != 0) {
      LogOnce("vibration:none", std::string("vibration: no haptics (") + SDL_GetError() +
                                    "), vibrations are skipped");
      state_ = State::Failed;
      return false;
    }
    ownsSubsystem_ = true;
  }
  const int count = SDL_NumHaptics();
  for (int i = 0; i < count && !haptic_; ++i) {
    SDL_Haptic* h = SDL_HapticOpen(i);
    if (!h) continue;
    // The support query can also return a negative error, hence the comparison with SDL_TRUE.
    // Rumble must be initialised before SDL_HapticRumblePlay will work.
    if (SDL_HapticRumbleSupported(h) == SDL_TRUE && SDL_HapticRumbleInit(h) == 0) {
      haptic_ = h;
      const char* name = SDL_HapticName(i);
      Log(std::string("vibration: using ") + (name ? name : "a haptic device"));
    } else {
      SDL_HapticClose(h);
    }
  }
  if (!haptic_) {
    LogOnce("vibration:none", "vibration: no haptic device, vibrations are skipped");
    if (ownsSubsystem_) SDL_QuitSubSystem(SDL_INIT_HAPTIC);
    ownsSubsystem_ = false;
    state_ = State::Failed;
    return false;
  }
  state_ = State::Open;
  return true;
}

bool Vibration::Vibrate(int64_t ms) {
  // Tested before Open, so a zero or negative length never starts the device search.
  if (ms <= 0) return false;
  if (!Open()) return false;
  const auto length =
      static_cast<Uint32>(std::min<int64_t>(ms, static_cast<int64_t>(SDL_MAX_UINT32)));
  if (SDL_HapticRumblePlay(haptic_, kStrength, length) != 0) {
    LogOnce("vibration:play",
            std::string("vibration: the device refused (") + SDL_GetError() + ")");
    return false;
  }
  return true;
}

}  // namespace engine
