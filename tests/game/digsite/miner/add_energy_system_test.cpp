// The energy gauge: the requested amount at its speed, the cap at 1 and the callback on the frame
// after.

#include "game/digsite/miner/add_energy_system.h"

#include <vector>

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

// The run start fills the gauge by band amounts (b x 0.05 + 0.1 in floats); any presses whose
// amounts make a whole must fill it to exactly 1, at whatever frame time the device runs.
TEST_F(AddEnergySystemTest, FillsThatMakeAWholeReachOneAtAnyFrameTime) {
  auto band = [](int b) { return static_cast<float>(b) * 0.05f + 0.1f; };
  const std::vector<std::vector<int>> presses = {
      {3, 3, 3, 3}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 1, 1, 2}, {0, 0, 1, 1, 1, 1, 2},
      {2, 2, 2, 2, 2}, {1, 2, 3, 1, 3}};
  for (float dt : {1.0f / 60, 1.0f / 30, 1.0f / 144, 0.0137f, 0.1f}) {
    for (const auto& bands : presses) {
      int calls = 0;
      auto energy = Gauge(0, 0, calls);
      for (size_t i = 0; i < bands.size(); ++i) {
        energy->adding = band(bands[i]);
        energy->over = [&calls] { ++calls; };
        for (int f = 0; f < 1000 && energy->over; ++f) world.Update(dt);
        if (i + 1 < bands.size()) {
          EXPECT_LT(energy->value, 1);
        }
      }
      EXPECT_EQ(energy->value, 1) << "dt " << dt << ", " << bands.size() << " presses";
      EXPECT_EQ(calls, static_cast<int>(bands.size()));
    }
  }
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
