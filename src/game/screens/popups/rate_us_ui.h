#pragma once
// The rate-us prompt on global entity 0: at most three prompts in the game's life (after the
// first run started with full energy, after the first boss level, after a later boss level once
// the first prompt was seen), none after the rate button. The start screen shows a prompt that
// the run before granted.

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"
#include "toolkit/scene/scene_move_to.h"

namespace drelmoor {

class World;

struct RateUsUI : IComponent {
  World* world = nullptr;
  // The popup's root.
  engine::ObjectRef parent;
  engine::Ref<engine::Button> rateus;
  engine::Ref<engine::Button> close;
  // The panel's slide.
  engine::Ref<SceneMoveTo> moveable;
  // A prompt is due at the next start screen.
  bool canShow = false;

  // A run started with full energy: grants the prompt unless rated or already granted for it.
  void SetDouble();
  // A boss level began: grants the first boss prompt, or the second once the full-energy one
  // was granted. Every call first withdraws a prompt granted earlier in the run.
  void SetBoss();
  // Shows the popup (its panel bouncing up from below) or hides it; touches on the dig site are
  // blocked while it shows.
  void active(bool value);
};

class RateUsUIAdapter : public CmpAdapter<RateUsUI> {
 public:
  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
