// Digging out the miner's new cell: the marker and its dust once, the dig-info pulse and the
// miner's dig animation facing the dig side.

#include "game/digsite/dig/dig_next_ground.h"

#include <gtest/gtest.h>

#include "dig_fixture.h"
#include "game/screens/skins/charater_ui.h"
#include "game/setup/global_name.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor::testing {
namespace {

class DigNextGroundTest : public DigFixture {
 protected:
  DigNextGroundTest() {
    RegisterEffect("Prefabs/Effect/digGroundEffect");
    MakeSquare(0, 0, 4, 4);
    player->curPos = {2, 3};
    player->sign = 1;
  }
};

TEST_F(DigNextGroundTest, DigsTheMinersCellOnceWithItsDust) {
  RunNow<DigNextGround>();
  EXPECT_TRUE(At(2, 3)->Has<Digged>());
  EXPECT_FALSE(At(3, 2)->Has<Digged>());
  EXPECT_EQ(effectsMade, 1);
  // A cell that is dug already (a passage, a cavity) throws no dust.
  RunNow<DigNextGround>();
  player->curPos = {1, 1};
  At(1, 1)->Add<Digged>();
  RunNow<DigNextGround>();
  EXPECT_EQ(effectsMade, 1);
  // Outside the generated ground nothing is dug and nothing fails.
  player->curPos = {20, 20};
  EXPECT_NO_THROW(RunNow<DigNextGround>());
  EXPECT_EQ(effectsMade, 1);
}

TEST_F(DigNextGroundTest, PulsesTheDigInfoDisplayWhenItExists) {
  RunNow<DigNextGround>();  // without the global, nothing to pulse
  for (int i = 1; i <= static_cast<int>(GlobalName::DigInfoAnimator); ++i)
    world.globals.push_back(world.AddEntity()->Id);
  auto pulse = WorldEx::GetGlobal(world, GlobalName::DigInfoAnimator)->Add<ObjScale>();
  RunNow<DigNextGround>();
  EXPECT_TRUE(pulse->isRun);
}

TEST_F(DigNextGroundTest, TurnsTheMinerToTheDigSide) {
  auto* holder = engine::GameObject::Create("playerHolder");
  auto miner = g->Add<CharaterUI>();
  miner->parent = holder;
  for (int sign : {1, -1}) {
    player->sign = sign;
    RunNow<DigNextGround>();
    EXPECT_FLOAT_EQ(holder->localScale().x, static_cast<float>(-sign));
  }
}

}  // namespace
}  // namespace drelmoor::testing
