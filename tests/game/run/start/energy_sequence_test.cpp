// The run start after the press: the bubble and the bar, the fill, the choice between a normal
// and a double-earnings run, and the commands that dig the opening hole.

#include "game/run/start/energy_sequence.h"

#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "game/digsite/backdrop/genrate_meters.h"
#include "game/digsite/dig/dig_the_hole.h"
#include "game/digsite/ground/adjust_ground_depth.h"
#include "game/run/start/start_game.h"
#include "run_start_fixture.h"

namespace drelmoor {
namespace {

class EnergySequenceTest : public RunStartFixture {
 protected:
  // A run start up to the hole, with the meter stopped at reading `r`.
  void StartRun(float r) {
    world.AddCommand<StartGame>();
    Frame();
    SetReading(r);
    Press();
    ASSERT_TRUE(RunToHole());
  }
  // The commands queued after `T`, from it on.
  template <class T>
  std::vector<const std::type_info*> QueuedFrom() const {
    std::vector<const std::type_info*> all = Queued();
    for (size_t i = 0; i < all.size(); ++i)
      if (*all[i] == typeid(T)) return {all.begin() + i, all.end()};
    return {};
  }
};

TEST_F(EnergySequenceTest, TheBubbleAndTheBarComeInAtThePress) {
  world.AddCommand<StartGame>();
  Frame();
  SetReading(0.6f);
  Press();
  EXPECT_TRUE(bubble->activeSelf());
  EXPECT_TRUE(bar->activeSelf());
  EXPECT_FALSE(startUI->activeSelf());
  Frame();
  EXPECT_LT(bubble->localScale().x, 0.2f);
  EXPECT_LT(bar->localScale().x, 0.2f);
  Frames(30);
  // Both have popped in; the bubble stays until the bar has filled.
  EXPECT_FLOAT_EQ(bubble->localScale().x, 1);
  EXPECT_FLOAT_EQ(bar->localScale().x, 1);
  EXPECT_TRUE(bubble->activeSelf());
  ASSERT_TRUE(RunToHole());
  EXPECT_FALSE(bubble->activeSelf());
}

TEST_F(EnergySequenceTest, AFullBarMakesADoubleEarningsRun) {
  energy->value = 0.8f;
  StartRun(1.0f);
  EXPECT_FLOAT_EQ(energy->value, 1);
  EXPECT_EQ(income->Mutl, 2);
  EXPECT_EQ(GenrateAGround::idx, 2);
  EXPECT_TRUE(doubleHead->activeSelf());
  EXPECT_FALSE(doubleTip->activeSelf());
  EXPECT_TRUE(crackle->gameObject()->activeSelf());
}

TEST_F(EnergySequenceTest, AFullBarIsEmptiedAtTheNextRunStart) {
  energy->value = 0.8f;
  StartRun(1.0f);
  Frames(2);
  StartRun(0.6f);
  EXPECT_NEAR(energy->value, 0.1f, 1e-5);
  EXPECT_EQ(income->Mutl, 1);
  EXPECT_EQ(GenrateAGround::idx, 1);
  EXPECT_FALSE(doubleHead->activeSelf());
  EXPECT_TRUE(doubleTip->activeSelf());
  EXPECT_EQ(tipText->text, "10%");
}

TEST_F(EnergySequenceTest, APartFilledBarShowsItsShareUnderTheGold) {
  energy->value = 0.7f;
  income->Mutl = 2;
  doubleHead->SetActive(true);
  StartRun(0.9f);  // band 2: a fifth of the bar
  EXPECT_NEAR(energy->value, 0.9f, 1e-5);
  EXPECT_EQ(income->Mutl, 1);
  EXPECT_EQ(GenrateAGround::idx, 1);
  EXPECT_FALSE(doubleHead->activeSelf());
  EXPECT_TRUE(doubleTip->activeSelf());
  EXPECT_NEAR(tipFill->size().x, 0.9f * kTipWidth, 1e-3);
  EXPECT_FLOAT_EQ(tipFill->size().y, 16);
  EXPECT_EQ(tipText->text, "90%");
}

TEST_F(EnergySequenceTest, TheHoleIsDugOnceTheBarHasLeft) {
  StartRun(0.6f);
  const std::vector<const std::type_info*> expected = {
      &typeid(GenrateMeters), &typeid(AdjustGroundDepth), &typeid(DigTheHole), &typeid(RunAnimate)};
  const auto queued = QueuedFrom<GenrateMeters>();
  ASSERT_EQ(queued.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_STREQ(queued[i]->name(), expected[i]->name()) << "command " << i;
  EXPECT_EQ(vibrations, (std::vector<int64_t>{30, EnergySequence::kDigVibration}));
  EXPECT_FALSE(grassCenter->activeSelf());
  // The bar is put away where it stood, the percentage back at its size, the bubble gone, and
  // the tween entities have left the world.
  EXPECT_FALSE(bar->activeSelf());
  EXPECT_EQ(bar->position(), kBarHome);
  EXPECT_FLOAT_EQ(percent->gameObject()->localScale().x, 1);
  EXPECT_FALSE(bubble->activeSelf());
  EXPECT_FLOAT_EQ(tipPop->orgion.x + tipPop->direction.x, 0);
  EXPECT_TRUE((world.GetEntities<RenderdObject, Scale>().empty()));
}

TEST_F(EnergySequenceTest, GoesOnToTheHoleWithoutItsScreenPieces) {
  g->Remove<BoubleUI>();
  g->Remove<EnergyUI>();
  g->Remove<DoubleTipUI>();
  g->Remove<BgEffect>();
  g->Remove<GObjectRef>();
  energy->value = 0.9f;
  StartRun(0.6f);
  EXPECT_FLOAT_EQ(energy->value, 1);
  EXPECT_EQ(income->Mutl, 2);
}

}  // namespace
}  // namespace drelmoor
