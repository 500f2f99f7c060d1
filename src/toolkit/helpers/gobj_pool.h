#pragma once
// The pool of idle scene objects behind the ground cells: one first-in first-out queue shared by
// every caller, whatever template its objects came from. It lives for the whole process and only
// grows; objects in it stay inactive until taken.

#include <deque>

#include "engine/core/game_object.h"
#include "engine/core/resources.h"

namespace drelmoor {

struct GOBJPool {
  // Idle objects, oldest first. Handles of objects destroyed while idle (a scene load) read as
  // empty; Take drops them.
  static std::deque<engine::ObjectRef> queue;

  // The oldest idle object still alive, else a new copy of `template_`; activated. Null (with a
  // log line) only when the pool has nothing alive and no template is given.
  static engine::GameObject* Take(const engine::Template* template_);
  static engine::GameObject* Take(const engine::Template& template_) { return Take(&template_); }

  // Deactivates `game`, destroys its first child's object (the find shown in a ground cell) if it
  // has a child, and queues it for the next Take. A null object is ignored.
  static void Reuse(engine::GameObject* game);
};

}  // namespace drelmoor
