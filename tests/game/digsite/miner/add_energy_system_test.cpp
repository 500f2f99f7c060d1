// The energy gauge: the requested amount at its speed, the cap at 1 and the callback on the frame
// after.

#include "game/digsite/miner/add_energy_system.h"

#include "miner_fixture.h"

namespace drelmoor::testing {
namespace {

class AddEnergySystemTest : public MinerFixture {
 protected:
  AddEnergySystemTest() { world.AddUpdate<AddEnergySystem>(); }
  // A gauge on a new entity, counting its callbacks in `calls`.
  std::shared_ptr<Energy> Gauge(float value, float adding, int& calls) {
    auto energy = world.AddEntity()->Add<Energy>();
    energy->value = value;
    energy->adding = adding;
    energy->over = [&calls] { ++calls; };
    return energy;
  }
};

TEST_F(AddEnergySystemTest, AFullGaugeDropsTheRestAndCallsBackOnTheNextFrame) {
  int calls = 0;
  auto energy = Gauge(0.9f, 0.3f, calls);
  world.Update(0.5f);
  EXPECT_EQ(energy->value, 1);
  EXPECT_EQ(energy->adding, 0);
  EXPECT_EQ(calls, 0);
  world.Update(0.5f);
  EXPECT_EQ(calls, 1);
  world.Update(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(energy->value, 1);
}

TEST_F(AddEnergySystemTest, ExactlyTheRequestedAmountGoesIn) {
  int calls = 0;
  auto energy = Gauge(0, 0.2f, calls);
  world.Update(0.5f);
  EXPECT_EQ(energy->value, 0.2f);
  EXPECT_EQ(energy->adding, 0);
  EXPECT_EQ(calls, 0);
  world.Update(0.5f);
  EXPECT_EQ(calls, 1);

  // Over several frames, at 0.5 per second.
  energy->adding = 0.3f;
  world.Update(0.25f);
  EXPECT_FLOAT_EQ(energy->value, 0.325f);
  EXPECT_FLOAT_EQ(energy->adding, 0.175f);
  for (int i = 0; i < 3; ++i) world.Update(0.25f);
  EXPECT_FLOAT_EQ(energy->value, 0.5f);
  EXPECT_EQ(energy->adding, 0);
}

TEST_F(AddEnergySystemTest, AGaugeReachingOneHoldsBackTheOthersForThatFrame) {
  int first = 0, second = 0;
  auto a = Gauge(0.9f, 0.3f, first);
  auto b = Gauge(0, 0.5f, second);
  world.Update(0.5f);
  EXPECT_EQ(a->value, 1);
  EXPECT_EQ(b->value, 0);
  EXPECT_EQ(b->adding, 0.5f);
  world.Update(0.5f);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(b->value, 0.25f);
}

TEST_F(AddEnergySystemTest, ACallbackSetWithNothingToAddRunsAtTheNextUpdate) {
  int calls = 0;
  auto energy = Gauge(0.4f, 0, calls);
  world.Update(0.5f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(energy->value, 0.4f);
  EXPECT_FALSE(energy->over);
}

}  // namespace
}  // namespace drelmoor::testing
