#pragma once
// Clips the drawing of its object's subtree, and presses on it, to its object's rectangle (a
// scroll view's viewport).

#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class GameObject;

class RectMask2D : public UIBehaviour {
 public:
  Kind uiKind() const override { return Kind::Mask; }
  // Whether a mask at or above `o` leaves the logical screen point `p` outside.
  static bool ClipsOut(const GameObject* o, Vec2 p);
};

}  // namespace engine
