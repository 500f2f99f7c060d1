#pragma once
// The boss screen's parts, on the BossLv global entity, and the scene adapter that makes the
// stone's and the shaking stage's entities from their scene entities when it binds.

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"
#include "framework/scene_entity.h"

namespace drelmoor {

struct BossUI : IComponent {
  // The boss screen.
  engine::ObjectRef parent;
  // The banner announcing the boss level.
  engine::ObjectRef tip;
  // The seconds left, "7.00s".
  engine::Ref<engine::Text> time;
  // The gold counted so far.
  engine::Ref<engine::Text> gold;
  // Not used by the game.
  engine::Ref<engine::Button> click;
  // The stone: ObjScale, Scale and RenderdObject; it pulses at every tap.
  EntityPtr stone;
  // What shakes on a double tap and at the end: CountShake and Position.
  EntityPtr shake;
  // The flash of a double tap.
  engine::ObjectRef flish;
  // The coins bursting out of the stone at the end.
  engine::ObjectRef goldAnim;

  // The banner or the boss screen shows: the boss level owns the screen.
  bool showing() const;
};

// The scene sets the parts on `value` and the two scene entities here; binding creates their
// entities first, then adds the BossUI.
class BossUIAdapter : public CmpAdapter<BossUI> {
 public:
  engine::Ref<SceneEntity> stoneUE;
  engine::Ref<SceneEntity> shakeUE;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
