/*
 * Converts each pop-in request into two chained scale tweens, then drops the request so that it is
 * queued only once.
 */
#include "toolkit/animators/scale_anim_system.h"

#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/ease.h"
#include "toolkit/tweens/scale_to.h"

namespace drelmoor {
namespace {
constexpr float kOvershoot = 1.2f;  // the pop's peak, before `adjust`
constexpr float kUpTime = 0.2f;
constexpr float kSettleTime = 0.1f;
}  // namespace

void ScaleAnimSystem::update(float /*tick*/) {
  for (const EntityPtr& entity : entities()) {
    auto anim = entity->Get<ScaleAnim>();
    if (!anim) continue;
    auto scale = entity->Get<Scale>();
    if (!scale) scale = entity->Add<Scale>();
    auto tween = entity->Get<ScaleTo>();
    if (!tween) tween = entity->Add<ScaleTo>();
    scale->value = anim->startScale;
    // With adjust 0.5 the scale peaks at 0.6 and settles at 0.5; the action goes with the second
    // step, so it belongs to the settling.
    tween->To(engine::Vec3::One() * (kOvershoot * anim->adjust), kUpTime, nullptr, Ease::Square1)
        .To(engine::Vec3::One() * anim->adjust, kSettleTime, anim->action, Ease::Square1);
    entity->Remove<ScaleAnim>();
  }
}

}  // namespace drelmoor
