#pragma once
// What ties an entity to its visible scene object: the values the sync systems copy to it, the
// handle of the object, the alive flag and the timed-removal marker.
//
// Game code never moves scene objects directly: it writes Position and Scale, and
// SyncPositionSystem and SyncScaleSystem copy them once per frame. Clearing Active ends the
// entity at the end of that frame (RemoveRenderdSystem, then RemoveEntitySystem).

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "framework/component.h"

namespace drelmoor {

// In scene units: a world position, or one relative to the object's parent when
// RenderdObject::useLocal is set.
struct Position : IComponent {
  engine::Vec3 value{};
};

// The scene object's scale relative to its parent.
struct Scale : IComponent {
  engine::Vec3 value{};
};

struct RenderdObject : IComponent {
  // true: Position is the position relative to the parent; false: the world position.
  bool useLocal = false;
  // The entity's visible counterpart; reads as empty once the object is destroyed.
  engine::ObjectRef value;
};

// The entity is alive. Clearing it ends the entity at the end of the frame; it does not show or
// hide the scene object.
struct Active : IComponent {
  bool value = true;
};

// Asks that the entity be ended once its TimeCount has run out.
struct CountDownRemove : IComponent {};

}  // namespace drelmoor
