// The miner's picture: its three animations, the side it faces, and the adapter that finds them
// in the scene.

#include "game/screens/skins/charater_ui.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/media/animator.h"
#include "framework/world.h"
#include "game/screens/skins/charater_ui_adapter.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

// Tests the miner's picture on hand-made objects: a holder carries the scale, its child carries
// the animator, and CharaterUI refers to both. The tests call its methods and read back the
// animator's current state or the holder's scale. The last test lets CharaterUIAdapter fill the
// component from the two objects instead.
class CharaterUITest : public testing::WorldFixture {
 protected:
  CharaterUITest() {
    holder = engine::GameObject::Create("playerHolder");
    // Three different scales make it visible if mirroring x also resets or swaps y or z.
    holder->localScale({1, 2, 3});
    picture = engine::GameObject::Create("playerPic", holder);
    animator = picture->AddComponent<engine::Animator>();
    auto set = std::make_shared<engine::AnimatorController>("miner");
    for (const char* state : {"Idle1", "Idle", "DigAnim"}) set->AddState(state);
    animator->controller(set);
    ui.animator = animator;
    ui.parent = holder;
  }

  engine::GameObject* holder = nullptr;
  engine::GameObject* picture = nullptr;
  engine::Animator* animator = nullptr;
  CharaterUI ui;
};

TEST_F(CharaterUITest, PlaysTheDigIdleAndStandAnimations) {
  ui.Dig();
  EXPECT_EQ(animator->currentState(), "DigAnim");
  ui.Idle();
  EXPECT_EQ(animator->currentState(), "Idle");
  ui.Stand();
  EXPECT_EQ(animator->currentState(), "Idle1");
}

TEST_F(CharaterUITest, TheDigSideMirrorsTheHolderKeepingItsOtherScales) {
  struct Case {
    int dir;
    float x;
  };
  // The order matters, because 0 keeps the side faced last: after -1 the x scale stays 1, after 1
  // it stays -1.
  for (const Case c : {Case{1, -1}, Case{-1, 1}, Case{0, 1}, Case{1, -1}, Case{0, -1}}) {
    ui.dir(c.dir);
    EXPECT_EQ(holder->localScale(), (engine::Vec3{c.x, 2, 3})) << c.dir;
  }
}

TEST_F(CharaterUITest, TheAdapterFindsTheAnimatorAndTheHolder) {
  auto* adapter = engine::GameObject::Create("DefaultGlobl")->AddComponent<CharaterUIAdapter>();
  // The adapter gets the object, not its Animator, and has to look the component up there.
  adapter->animator = picture;
  adapter->parent = holder;
  adapter->Add(g);
  const auto got = g->Get<CharaterUI>();
  ASSERT_NE(got, nullptr);
  EXPECT_EQ(got->animator.get(), animator);
  EXPECT_EQ(got->parent.get(), holder);
}

}  // namespace
}  // namespace drelmoor
