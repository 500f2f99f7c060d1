#pragma once
// A live engine with an empty scene, a frame step, and the framework's process-wide state reset
// around every test.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "framework/cmp_adapter.h"
#include "framework/debug_log.h"
#include "framework/runner.h"
#include "framework/ui_entity.h"

namespace drelmoor::testing {

// A component whose value says which scene object it came from.
struct Tag : IComponent {
  std::string name;
};

class SceneFixture : public ::testing::Test {
 protected:
  SceneFixture() { Reset(); }
  ~SceneFixture() override { Reset(); }

  // One frame of the engine core, in the app's order.
  void Step(float dt = 1.0f / 60) { e.Step(dt); }

  // A CmpAdapter<Tag> on `obj` holding a Tag named `name`.
  static CmpAdapter<Tag>* AddTag(engine::GameObject* obj, const std::string& name) {
    auto* adapter = obj->AddComponent<CmpAdapter<Tag>>();
    adapter->value = std::make_shared<Tag>();
    adapter->value->name = name;
    return adapter;
  }

  engine::Engine e;

 private:
  static void Reset() {
    Runner::world.reset();
    Runner::onCreate = nullptr;
    UIEntity::action.clear();
    DebugLog::Clear();
  }
};

}  // namespace drelmoor::testing
