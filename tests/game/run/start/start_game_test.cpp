// The run start up to the press: what StartGame sets up and queues, and what the first press of
// the start button decides; presses after the first do nothing.

#include "game/run/start/start_game.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "game/digsite/backdrop/genrate_bg.h"
#include "game/digsite/ground/genrate_ground.h"
#include "game/progression/init_prop_values.h"
#include "game/run/start/show_level.h"
#include "game/screens/start/show_start_ui.h"
#include "game/setup/progress/clear_pre_data.h"
#include "run_start_fixture.h"

namespace drelmoor {
namespace {

class StartGameTest : public RunStartFixture {
 protected:
  // Runs StartGame in a frame, with the commands it queues.
  void Arm() {
    world.AddCommand<StartGame>();
    Frame();
  }
};

TEST_F(StartGameTest, QueuesTheRunSetUpInOrder) {
  StartGame start;
  ASSERT_TRUE(world.SetSystemEntities(start));
  start.world(&world);
  start.Execute();
  const std::vector<const std::type_info*> expected = {
      &typeid(ClearPreData),   &typeid(ShowLevel),     &typeid(ShowStartUI),
      &typeid(InitPropValues), &typeid(GenrateGround), &typeid(GenrateBG)};
  ASSERT_EQ(Queued().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_STREQ(Queued()[i]->name(), expected[i]->name()) << "command " << i;
  EXPECT_EQ(GenrateAGround::idx, 1);
}

TEST_F(StartGameTest, ArmsTheMeterAndTheButton) {
  bubble->SetActive(true);
  meterTip->gameObject()->SetActive(false);
  Arm();
  EXPECT_TRUE(hand->Has<LoopValue>());
  EXPECT_TRUE(toucher->Enable);
  EXPECT_FALSE(bubble->activeSelf());
  EXPECT_FALSE(electricity->activeSelf());
  EXPECT_EQ(DialShown(), "Texture/Clock-dial1");
  // The bonus label is made active and shrinks away.
  EXPECT_TRUE(meterTip->gameObject()->activeSelf());
  EXPECT_TRUE(tipPop->isRun);
  EXPECT_FLOAT_EQ(tipPop->orgion.x + tipPop->direction.x, 0);
  EXPECT_TRUE(startBtn->onClick);
}

TEST_F(StartGameTest, KeepsTheSwingOfAMeterAlreadySwinging) {
  auto loop = hand->Add<LoopValue>();
  loop->angle = 2;
  Arm();
  EXPECT_EQ(hand->Get<LoopValue>(), loop);
}

TEST_F(StartGameTest, IsDroppedWithoutAnEnergyBar) {
  g->Remove<Energy>();
  Arm();
  EXPECT_FALSE(startBtn->onClick);
  EXPECT_FALSE(hand->Has<LoopValue>());
}

TEST_F(StartGameTest, APressInTheLowestBandGivesTwoMetresAndOk) {
  first->baseDepth = 5;
  Arm();
  SetReading(0.6f);
  Press();
  EXPECT_EQ(first->depth, 7);
  EXPECT_EQ(meterTip->text, "+2M");
  EXPECT_EQ(word->text, "ok!");
  EXPECT_EQ(word->color, engine::Color::Hex(0x009a44));
  EXPECT_EQ(vibrations, std::vector<int64_t>{30});
  EXPECT_EQ(DialShown(), "Texture/Clock-dial2");
  // The needle stops, taps do not dig yet, the burst plays and the label pops in.
  EXPECT_FALSE(hand->Has<LoopValue>());
  EXPECT_FALSE(toucher->onStart);
  EXPECT_TRUE(burst->gameObject()->activeSelf());
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_FLOAT_EQ(tipPop->orgion.x + tipPop->direction.x, 1);
}

TEST_F(StartGameTest, AnUprightNeedleGivesTheTopBand) {
  first->baseDepth = 3;
  Arm();
  // Pressed before the needle has moved: the fresh oscillator still reads exactly upright.
  Press();
  EXPECT_EQ(first->depth, 14);
  EXPECT_EQ(meterTip->text, "+11M");
  EXPECT_EQ(word->text, "amazing!");
  EXPECT_EQ(word->color, engine::Color::Hex(0xdf1a49));
  EXPECT_EQ(vibrations, std::vector<int64_t>{200});
  EXPECT_EQ(DialShown(), "Texture/Clock-dial5");
}

TEST_F(StartGameTest, ASecondPressDoesNothingUntilTheNextRunStart) {
  first->baseDepth = 3;
  Arm();
  SetReading(0.6f);
  Press();
  Frames(3);
  const float value = energy->value;
  const float adding = energy->adding;
  Press();
  EXPECT_EQ(first->depth, 5);
  EXPECT_EQ(vibrations, std::vector<int64_t>{30});
  EXPECT_FLOAT_EQ(energy->value, value);
  EXPECT_FLOAT_EQ(energy->adding, adding);
  // The run goes on to its hole once, and the handler stays bound.
  ASSERT_TRUE(RunToHole());
  int holes = 0;
  for (const auto* type : Queued()) holes += *type == typeid(RunAnimate);
  EXPECT_EQ(holes, 1);
  EXPECT_TRUE(startBtn->onClick);

  Frames(2);
  Arm();
  SetReading(0.9f);
  Press();
  EXPECT_EQ(first->depth, 9);
}

}  // namespace
}  // namespace drelmoor
