#pragma once
// The interface dispatch for the primary pointer.
//
// A press goes to the topmost press target under the pointer (interface graphics above world
// sprites, later drawn above earlier), then bubbles up from that object to the nearest object
// that can act on it: one carrying a pressable widget (an IPointerHandler: button, toggle) or
// any behaviour that is not a passive part of the interface (game code such as a press-down
// action). Objects holding only rect transforms, graphics, layouts or a canvas pass it on, so
// a press on a button's label reaches the button. When nothing above can act, the object hit
// takes it. Every active behaviour on that object receives OnPointerDown, later OnPointerUp,
// and OnPointerClick when the pointer is released over the same object without having dragged.
//
// Once the pointer moves more than kDragThreshold the press is a drag and gives no click. The
// drag goes to the nearest object at or above the one hit that carries an IDragHandler (a scroll
// view), or else to the pressed object. When that is another object than the pressed one, the
// pressed one is released at once (OnPointerUp, no click): a press on a button inside a scroll
// view that turns into a drag scrolls the view. The drag object receives OnBeginDrag, OnDrag
// every frame the pointer is held, and OnEndDrag at the release.

#include "engine/core/game_object.h"

namespace engine {

class Input;

// Marks the interface widgets that take presses, so presses on their children bubble up to them.
class IPointerHandler {
 public:
  virtual ~IPointerHandler() = default;
};

// Marks behaviours that take drags (scroll views), so drags inside them reach them.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
};

class EventSystem {
 public:
  // Movement, in logical pixels, after which a press becomes a drag.
  static constexpr float kDragThreshold = 10;

  // Lays the canvases out, then dispatches this frame's pointer changes.
  void Process(const Input& input);
  // The object the topmost press target under `p` belongs to, or null.
  static GameObject* Raycast(Vec2 p);
  // The object a press on `hit` goes to (see above), or null for null.
  static GameObject* PressTarget(GameObject* hit);
  // The nearest object at or above `o` that acts on presses, or null when none does.
  static GameObject* PressHandler(GameObject* o);
  // The object a drag starting on `hit` goes to, or null when nothing above takes drags.
  static GameObject* DragHandlerAbove(GameObject* hit);

  GameObject* pressed() const { return pressed_.get(); }
  GameObject* dragged() const { return dragging_ ? drag_.get() : nullptr; }

 private:
  ObjectRef pressed_;
  ObjectRef drag_;
  Vec2 pressPos_;
  bool down_ = false;
  bool dragging_ = false;
};

}  // namespace engine
