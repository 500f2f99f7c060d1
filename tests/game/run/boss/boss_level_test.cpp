// The boss level from the boss screen to the gold it adds to the run: taps, doubles, the
// countdown, the end and the label of kind Boss.

#include <gtest/gtest.h>

#include <string>

#include "boss_fixture.h"
#include "game/run/boss/over_boss_not_game_over.h"
#include "game/run/boss/run_boss_lv.h"
#include "toolkit/sync/remove_entity_system.h"
#include "toolkit/sync/remove_renderd_system.h"

namespace drelmoor::testing {
namespace {

class BossLevelTest : public BossFixture {
 protected:
  // The boss screen is up and the countdown runs; the frame systems are in place.
  void Begin(int map) {
    level->value = map;
    AddFrameSystems();
    world.AddUpdate<RemoveRenderdSystem>();
    world.AddUpdate<RemoveEntitySystem>();
    RunNow<RunBossLv>();
  }
  void Tap(engine::Vec2 at = {540, 960}) {
    ASSERT_TRUE(toucher->onStart) << "the boss level takes no taps";
    toucher->onStart(at);
    if (toucher->onEnd) toucher->onEnd(at);
  }
  bool Ended() const { return !bossLv->Has<TimeCount>(); }
};

TEST_F(BossLevelTest, TenTapsOnMapThreeWithOneDoubleMakeOneBossLabelOf341) {
  Begin(3);
  EXPECT_TRUE(ui->parent->activeSelf());
  ASSERT_TRUE(bossLv->Has<TimeCount>());
  EXPECT_FLOAT_EQ(bossLv->Need<TimeCount>().time, 8.5f);

  draws = {50, 50, 50, 5, 50, 50, 50, 50, 50, 50};
  for (int i = 0; i < 10; ++i) {
    Tap();
    if (i == 3) {
      // The double shows its flash and shakes the stage.
      EXPECT_TRUE(ui->flish->activeSelf());
      EXPECT_TRUE(ui->shake->Need<CountShake>().isRun);
    }
    Frame();
  }
  EXPECT_EQ(boss->clickCount, 10);
  EXPECT_FLOAT_EQ(counter->value + counter->add, 341);
  EXPECT_FALSE(ui->flish->activeSelf()) << "the flash lasts a moment";

  ASSERT_TRUE(RunUntil([&] { return Ended(); }, 10));
  EXPECT_EQ(ui->time->text, "0.00s");
  EXPECT_EQ(ui->gold->text, "$341");
  // Taps after the time is up count nothing.
  if (toucher->onStart) toucher->onStart({540, 960});
  EXPECT_EQ(boss->clickCount, 10);

  ASSERT_TRUE(RunUntil([&] { return !ui->parent->activeSelf(); }, 5));
  EXPECT_EQ(Collected(ItemType::Boss), std::vector<int>{341});
  EXPECT_FLOAT_EQ(counter->value, 0) << "the counter starts again from nothing";
  EXPECT_FALSE(toucher->onStart) << "taps on the stone stop with the time";
}

TEST_F(BossLevelTest, TapLabelsFlyOffAndLeaveTheWorld) {
  Begin(0);
  const size_t before = world.entityCount();
  for (int i = 0; i < 20; ++i) {
    Tap({100.0f + 40 * i, 900});
    Frame();
  }
  EXPECT_GT(world.entityCount(), before);
  ASSERT_TRUE(RunUntil([&] { return world.entityCount() == before; }, 3))
      << world.entityCount() - before << " labels left over";
}

TEST_F(BossLevelTest, AMapPastTheTablesUsesTheLastEntry) {
  Begin(9);
  EXPECT_FLOAT_EQ(bossLv->Need<TimeCount>().time, 10.0f);
  Tap();
  EXPECT_FLOAT_EQ(counter->add, 52);
}

TEST_F(BossLevelTest, WithoutATapTheEndPaysNothing) {
  Begin(0);
  ASSERT_TRUE(RunUntil([&] { return Ended(); }, 8));
  ASSERT_TRUE(RunUntil([&] { return !ui->parent->activeSelf(); }, 5));
  EXPECT_TRUE(Collected(ItemType::Boss).empty());
  EXPECT_FALSE(ui->goldAnim->activeSelf());
}

TEST(BossModeSystemTest, TheTimerShowsTwoDecimalsAndZeroForTheLastTwentiethOfASecond) {
  EXPECT_EQ(BossModeSystem::TimeText(7), "7.00s");
  EXPECT_EQ(BossModeSystem::TimeText(3.456f), "3.46s");
  EXPECT_EQ(BossModeSystem::TimeText(0.06f), "0.06s");
  EXPECT_EQ(BossModeSystem::TimeText(0.049f), "0.00s");
  EXPECT_EQ(BossModeSystem::TimeText(-1), "0.00s");
}

}  // namespace
}  // namespace drelmoor::testing
