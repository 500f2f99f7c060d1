#pragma once
// The popup that presents each find discovered in the last run (a component of global entity 0)
// and its scene adapter.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct DiscoverUI : IComponent {
  // The popup's root.
  engine::ObjectRef owener;
  // The find's big picture.
  engine::Ref<engine::Image> item;
  // The find's name.
  engine::Ref<engine::Text> name;
  // The discovery bonus, "+N$".
  engine::Ref<engine::Text> bouns;
  // The "NEW" or "RARE" tag.
  engine::Ref<engine::Image> specal;
  engine::Ref<engine::Button> continueBtn;
  // A find is presented and its bonus not yet paid: a second press before the next popup is
  // up pays nothing.
  bool presenting = false;

  // Shows or hides the popup.
  void active(bool v) {
    if (engine::GameObject* o = owener.get()) o->SetActive(v);
  }
};

// Fills DiscoverUI from the scene objects set on it: the image, label or button on each part's
// object, and the root itself. An object left unset leaves that field as `value` has it.
class DiscoverUIAdapter : public CmpAdapter<DiscoverUI> {
 public:
  engine::ObjectRef owener;
  engine::ObjectRef item;
  engine::ObjectRef name;
  engine::ObjectRef bouns;
  engine::ObjectRef specal;
  engine::ObjectRef continueBtn;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
