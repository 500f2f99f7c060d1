// Skins: the saved skins dressed at start-up, a bad saved number, wearing a skin through its
// award's switch, the switches of one kind excluding each other, and a first opening of the book
// that leaves the worn skins alone.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/media/animator.h"
#include "engine/platform/store.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/screens/skins/charater_skin.h"
#include "game/screens/skins/skin_awake.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

using engine::GameObject;

class SkinsTest : public testing::WorldFixture {
 protected:
  SkinsTest() {
    UseStore();
    for (int id = 0; id < 3; ++id) {
      minerSets[id] = std::make_shared<engine::AnimatorController>("miner" + std::to_string(id));
      minerSets[id]->AddState("Idle1");
      drillSets[id] = std::make_shared<engine::AnimatorController>("drill" + std::to_string(id));
      drillSets[id]->AddState("Idle");
    }
    miner = GameObject::Create("playerPic")->AddComponent<engine::Animator>();
    drill = GameObject::Create("Bit")->AddComponent<engine::Animator>();
    group = GameObject::Create("drillSkins")->AddComponent<engine::ToggleGroup>();
    Start();
  }
  // A game start: a new world dressed by SkinAwake (the fixture lets the last one go).
  void Start() {
    Runner::world = std::make_shared<World>();
    auto config = Runner::world->GetGlobal(0)->Add<SkinConfig>();
    config->player = miner;
    config->drill = drill;
    config->playerSkins.assign(std::begin(minerSets), std::end(minerSets));
    config->drillSkins.assign(std::begin(drillSets), std::end(drillSets));
    Runner::world->AddCommand<SkinAwake>();
    Runner::world->Update(0.02f);
  }

  // A drill skin award with its switch, in the group of drill switches.
  CharaterSkin* Award(int id) {
    GameObject* o = GameObject::Create("drillAward" + std::to_string(id));
    auto* skin = o->AddComponent<CharaterSkin>();
    skin->id = id;
    skin->type = Type::Drill;
    auto* toggle = GameObject::Create("wear", o)->AddComponent<engine::Toggle>();
    toggle->SetIsOnWithoutNotify(false);
    toggle->group(group);
    skin->isUsed = toggle;
    return skin;
  }
  int Saved(const char* key) { return e.store()->GetInt(key, -1); }

  std::shared_ptr<engine::AnimatorController> minerSets[3];
  std::shared_ptr<engine::AnimatorController> drillSets[3];
  engine::Animator* miner;
  engine::Animator* drill;
  engine::ToggleGroup* group;
};

TEST_F(SkinsTest, NothingSavedWearsSkinZeroAndANumberPastTheSkinsToo) {
  EXPECT_EQ(miner->controller(), minerSets[0]);
  EXPECT_EQ(drill->controller(), drillSets[0]);

  e.store()->SetInt("dr_currPlayerSkin", 7);
  e.store()->SetInt("dr_currDrillSkin", -2);
  Start();
  EXPECT_EQ(miner->controller(), minerSets[0]);
  EXPECT_EQ(drill->controller(), drillSets[0]);
  // The saved number is kept for a build that has that skin.
  EXPECT_EQ(Saved("dr_currPlayerSkin"), 7);
}

TEST_F(SkinsTest, WearingDrillSkinTwoSavesItChangesTheDrillNextFrameAndSurvivesARestart) {
  CharaterSkin* award = Award(2);
  award->isUnLocked(false);
  EXPECT_FALSE(award->isUsed->gameObject()->activeSelf());
  award->isUnLocked(true);
  ASSERT_TRUE(award->isUsed->gameObject()->activeSelf());

  award->isUsed->isOn(true);
  EXPECT_EQ(Saved("dr_currDrillSkin"), 2);
  EXPECT_EQ(drill->controller(), drillSets[0]);
  Runner::world->Update(0.02f);
  EXPECT_EQ(drill->controller(), drillSets[2]);
  EXPECT_EQ(miner->controller(), minerSets[0]);

  drill->controller(drillSets[0]);
  Start();
  EXPECT_EQ(drill->controller(), drillSets[2]);

  // Switched off, the drill goes back to its default.
  award->isUsed->isOn(false);
  Runner::world->Update(0.02f);
  EXPECT_EQ(Saved("dr_currDrillSkin"), 0);
  EXPECT_EQ(drill->controller(), drillSets[0]);
}

TEST_F(SkinsTest, TheFirstOpeningOfTheBookKeepsTheWornSkinAndWearingAnotherTakesItOff) {
  e.store()->SetInt("dr_currDrillSkin", 1);
  Start();
  CharaterSkin* first = Award(1);
  CharaterSkin* second = Award(2);
  first->isUnLocked(true);
  second->isUnLocked(true);
  Runner::world->Update(0.02f);
  EXPECT_EQ(Saved("dr_currDrillSkin"), 1);
  EXPECT_TRUE(first->isUsed->isOn());
  EXPECT_FALSE(second->isUsed->isOn());
  EXPECT_EQ(drill->controller(), drillSets[1]);

  second->isUsed->isOn(true);
  EXPECT_FALSE(first->isUsed->isOn());
  EXPECT_EQ(Saved("dr_currDrillSkin"), 2);
  Runner::world->Update(0.02f);
  EXPECT_EQ(drill->controller(), drillSets[2]);
}

}  // namespace
}  // namespace drelmoor
