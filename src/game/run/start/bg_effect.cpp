/*
 * Starts and hides the run start's two particle effects through shared helpers that skip an unset
 * effect, and looks both up from their scene objects.
 */
#include "game/run/start/bg_effect.h"

#include <memory>

#include "game/screens/hud/behaviour_on.h"

namespace drelmoor {
namespace {

void Play(const engine::Ref<engine::ParticleSystem>& effect) {
  engine::ParticleSystem* ps = effect.get();
  if (!ps) return;
  // Hide leaves the object inactive, so it has to be switched on again here before the effect is
  // played for another run.
  ps->gameObject()->SetActive(true);
  ps->Play();
}

void Hide(const engine::Ref<engine::ParticleSystem>& effect) {
  if (engine::ParticleSystem* ps = effect.get()) ps->gameObject()->SetActive(false);
}

}  // namespace

void BgEffect::PlayDianLiu() const {
  Play(dianliu);
}

void BgEffect::PlayChixu() const {
  Play(cxld);
}

void BgEffect::Stop() const {
  Hide(dianliu);
  Hide(cxld);
}

void BgEffectAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<BgEffect>();
  if (dianliu) value->dianliu = BehaviourOn<engine::ParticleSystem>(dianliu);
  if (cxld) value->cxld = BehaviourOn<engine::ParticleSystem>(cxld);
  CmpAdapter<BgEffect>::Add(entity);
}

}  // namespace drelmoor
