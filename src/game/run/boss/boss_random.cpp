/*
 * Without `percent` or an engine the draw is 100, the top of the range.
 */
#include "game/run/boss/boss_random.h"

#include "engine/core/engine.h"

namespace drelmoor::BossRandom {

float Percent() {
  if (percent) return percent();
  if (!engine::Engine::Exists()) return 100;
  return engine::Engine::Get().random().Range(0.0f, 100.0f);
}

}  // namespace drelmoor::BossRandom
