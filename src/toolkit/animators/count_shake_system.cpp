#include "toolkit/animators/count_shake_system.h"

#include "engine/core/engine.h"

namespace drelmoor {
namespace {
// Shake frames when the component names no range: 5 to 13.
constexpr int kDefaultMinFrames = 5;
constexpr int kDefaultMaxFrames = 14;  // exclusive
}  // namespace

void CountShakeSystem::update(float /*tick*/) {
  if (!engine::Engine::Exists()) return;
  engine::Random& random = engine::Engine::Get().random();
  for (const EntityPtr& entity : entities()) {
    auto shake = entity->Get<CountShake>();
    auto position = entity->Get<Position>();
    if (!shake || !position || !shake->isRun) continue;
    if (shake->count == -1) {
      shake->count = shake->range == engine::Vec2i{0, 0}
                         ? random.Range(kDefaultMinFrames, kDefaultMaxFrames)
                         : random.Range(shake->range.x, shake->range.y);
    } else if (shake->count > 0) {
      --shake->count;
      const float r = random.Range(-shake->radio, shake->radio);
      position->value = shake->count == 0 ? shake->orgion : shake->orgion + engine::Vec3(r, r, r);
    } else {
      shake->isRun = false;
      shake->count = -1;
      return;  // the rest of the list waits for the next frame
    }
  }
}

}  // namespace drelmoor
