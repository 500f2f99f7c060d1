#pragma once
// The electric effects of the run start (a component of global entity 0): a burst when the
// start button is pressed and a continuous crackle once the energy bar has filled. Both stop
// between runs.

#include "engine/core/game_object.h"
#include "engine/media/particle_system.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct BgEffect : IComponent {
  // The burst at the press.
  engine::Ref<engine::ParticleSystem> dianliu;
  // The continuous effect after the fill.
  engine::Ref<engine::ParticleSystem> cxld;

  // Each activates its effect's object and plays the effect.
  void PlayDianLiu() const;
  void PlayChixu() const;
  // Deactivates both effects' objects.
  void Stop() const;
};

// Fills BgEffect from the particle systems on the objects set on it. An object left unset leaves
// that field as `value` has it (a new BgEffect when `value` is unset).
class BgEffectAdapter : public CmpAdapter<BgEffect> {
 public:
  engine::ObjectRef dianliu;
  engine::ObjectRef cxld;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
