/*
 * Passes a vibration to `bridge` if one is set, else to the engine's service; `canRun` gates both.
 */
#include "game/screens/sound/vibrator.h"

#include "engine/platform/vibration.h"

namespace drelmoor {

bool Vibrator::canRun = true;
std::function<void(int64_t)> Vibrator::bridge;

void Vibrator::Vibrate(int64_t time) {
  if (!canRun) return;
  if (bridge) {
    bridge(time);
    return;
  }
  engine::Vibration::Get().Vibrate(time);
}

}  // namespace drelmoor
