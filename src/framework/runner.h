#pragma once
// The frame driver: owns the single World, binds the scene to it when the scene starts and
// updates it once per frame.
//
// Start-up, once: create the world; keep the runner's object across scene loads; bind the
// active SceneEntity objects at and below the runner in scene order (the first to global entity
// 0, each further one to a new entity appended to `globals`); run the UIEntity bindings; run the
// IEntry on the runner's object; invoke `onCreate`. A failure stops the sequence where it
// happened and its text goes to the DebugLog; the world stays and is updated every frame.

#include <functional>
#include <memory>

#include "engine/core/behaviour.h"
#include "framework/entry.h"
#include "framework/world.h"

namespace drelmoor {

class Runner : public engine::Behaviour {
 public:
  // The world; null until a runner has started. Code that is not a system reaches it here.
  static std::shared_ptr<World> world;
  // Invoked once with the world after the binding; the game leaves it empty.
  static std::function<void(World&)> onCreate;

  // The entry found on the runner's own object at start-up, or null.
  IEntry* entry = nullptr;

  void Start() override;
  // Runs one world frame. A failure inside it ends that world frame (see World) and is logged
  // here; the next frame runs normally.
  void Update(float dt) override;

 private:
  void StartUp();
};

}  // namespace drelmoor
