#pragma once
// The interface dispatch: sends the primary pointer's press to the topmost behaviour under it
// that takes presses, then the release (and a click when released over the same object) and the
// drag events to the object that was pressed (a press that became a drag gives no click). Every behaviour on that object receives them.

#include "engine/core/game_object.h"

namespace engine {

class Input;

class EventSystem {
 public:
  // Movement, in logical pixels, after which a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  void Process(const Input& input);
  // The object the topmost press target under `p` belongs to, or null.
  static GameObject* Raycast(Vec2 p);
  GameObject* pressed() const { return pressed_.get(); }

 private:
  ObjectRef pressed_;
  Vec2 pressPos_;
  bool dragging_ = false;
};

}  // namespace engine
