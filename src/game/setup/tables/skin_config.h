#pragma once
// The skins of the miner and the drill (a component of global entity 0, set in the scene through
// `SkinConfigAdapter`). A skin is an animation set with the same state names as the default.

#include <memory>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/media/animator.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct SkinConfig : IComponent {
  using SkinList = std::vector<std::shared_ptr<engine::AnimatorController>>;

  // The miner's and the drill's animators, which wear the chosen skins.
  engine::Ref<engine::Animator> player;
  engine::Ref<engine::Animator> drill;
  // The animation sets by skin number; skin 0 is the default.
  SkinList playerSkins;
  SkinList drillSkins;

  // The set of skin `id`; null for a number the scene has no set for (a saved number from a
  // build with more skins), so the animator keeps the set it wears.
  std::shared_ptr<engine::AnimatorController> PlayerSkin(int id) const;
  std::shared_ptr<engine::AnimatorController> DrillSkin(int id) const;
};

class SkinConfigAdapter : public CmpAdapter<SkinConfig> {};

}  // namespace drelmoor
