#pragma once
// The game's entry: a behaviour on the runner's scene object whose `Run` queues the start-up
// commands and registers the per-frame systems.

#include "engine/core/behaviour.h"

namespace drelmoor {

class World;

class IEntry : public engine::Behaviour {
 public:
  virtual void Run(World& world) = 0;
};

// An entry that registers nothing, for scenes that only bind their objects.
class SceneEntry : public IEntry {
 public:
  void Run(World&) override {}
};

}  // namespace drelmoor
