#pragma once
// Marks a scene object whose adapters (CmpAdapter behaviours on the same object, not its
// children) together form one entity.

#include "engine/core/behaviour.h"
#include "framework/entity.h"

namespace drelmoor {

class World;

class SceneEntity : public engine::Behaviour {
 public:
  // Set once a deferred binding (AddWithContine) has finished.
  bool isOver = false;

  // A new entity of `world` with this object's adapters bound to it.
  EntityPtr Create(World& world);
  // Binds every adapter of this object, in the order the engine lists them, to `entity`: sets
  // the adapter's world, then calls its Add.
  void Add(World& world, const EntityPtr& entity);
  // The deferred form of Add: one adapter, then a wait for the end of the frame, and so on;
  // `isOver` is set after the last adapter's wait. A failure ends the sequence with a log line.
  void AddWithContine(World& world, EntityPtr entity);
};

}  // namespace drelmoor
