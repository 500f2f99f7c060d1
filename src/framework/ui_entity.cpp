#include "framework/ui_entity.h"

#include "engine/core/game_object.h"
#include "framework/cmp_adapter.h"
#include "framework/world.h"

namespace drelmoor {

std::vector<std::function<void(World&)>> UIEntity::action;

void UIEntity::Awake() {
  // A handle, not a pointer: an object destroyed before start-up simply takes no part.
  engine::Ref<UIEntity> self(this);
  action.push_back([self](World& world) {
    UIEntity* ui = self.get();
    if (!ui) return;
    EntityPtr entity = world.AddEntity();
    for (CmpAdapter<>* adapter : ui->gameObject()->GetComponents<CmpAdapter<>>()) {
      adapter->world = &world;
      adapter->Add(entity);
    }
  });
}

}  // namespace drelmoor
