// Vibration: the switch, the bridge, and the engine's service without a display.

#include "game/screens/sound/vibrator.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/vibration.h"

namespace drelmoor {
namespace {

class VibratorTest : public ::testing::Test {
 protected:
  VibratorTest() {
    Vibrator::bridge = [this](int64_t ms) { calls.push_back(ms); };
  }
  ~VibratorTest() override {
    Vibrator::bridge = nullptr;
    Vibrator::canRun = true;
  }
  std::vector<int64_t> calls;
};

TEST_F(VibratorTest, VibratesOnlyWhileSwitchedOn) {
  Vibrator::Vibrate(80);
  Vibrator::canRun = false;
  Vibrator::Vibrate(100);
  Vibrator::canRun = true;
  Vibrator::Vibrate(5000000000LL);
  EXPECT_EQ(calls, (std::vector<int64_t>{80, 5000000000LL}));
}

TEST_F(VibratorTest, WithoutADisplayTheEngineSkipsVibrationsAtOnce) {
  Vibrator::bridge = nullptr;
  Vibrator::Vibrate(30);  // reaches the engine's service, which gives up without a display
  EXPECT_FALSE(engine::Vibration::Get().Vibrate(30));
  EXPECT_FALSE(engine::Vibration::Get().available());
  EXPECT_FALSE(engine::Vibration::Get().Vibrate(0));
}

}  // namespace
}  // namespace drelmoor
