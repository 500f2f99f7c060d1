#pragma once
// Two small scene behaviours of the boss level, on an object that is always active: one keeps a
// world object shown exactly while an interface screen shows (the cave behind the boss screen),
// the other pops an object in each time it appears (the banner, the coins).

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace drelmoor::content {

class ActiveMirror : public engine::Behaviour {
 public:
  engine::ObjectRef leader;
  engine::ObjectRef follower;

  void Awake() override { LateUpdate(0); }
  void LateUpdate(float dt) override;
};

// Each watched object grows from nothing to its size (its SceneScaleTo) when it turns active.
class PopOnShow : public engine::Behaviour {
 public:
  // `o` pops to the scale it has now.
  void Watch(engine::GameObject* o);
  void LateUpdate(float dt) override;

 private:
  struct Watched {
    engine::ObjectRef object;
    engine::Vec3 size;
    bool shown = false;
  };
  std::vector<Watched> watched_;
};

}  // namespace drelmoor::content
