#pragma once
// The map-unlocked screen (a component of global entity 0) and its scene adapter.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct LvUpUI : IComponent {
  // The new map's number, counted from 1.
  engine::Ref<engine::Text> idTxt;
  // The new map's picture.
  engine::Ref<engine::Image> bg;
  // The new map's name.
  engine::Ref<engine::Text> nameTxt;
  // The new map's depth in metres.
  engine::Ref<engine::Text> maxmeterTxt;
  // Not used.
  engine::Ref<engine::Text> revTxt;
  engine::Ref<engine::Button> continueBtn;
  // The screen.
  engine::ObjectRef parent;

  // Shows or hides the screen.
  void active(bool v) {
    if (engine::GameObject* p = parent.get()) p->SetActive(v);
  }
};

// Fills the screen's component from the scene objects set on it: the text label on each label
// object, the image on `bg`, the button on `continueBtn`, and `parent` itself. An object left
// unset leaves that field as `value` has it (a new LvUpUI when `value` is unset).
class LvUpUIAdp : public CmpAdapter<LvUpUI> {
 public:
  engine::ObjectRef idTxt;
  engine::ObjectRef bg;
  engine::ObjectRef nameTxt;
  engine::ObjectRef maxmeterTxt;
  engine::ObjectRef revTxt;
  engine::ObjectRef continueBtn;
  engine::ObjectRef parent;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
