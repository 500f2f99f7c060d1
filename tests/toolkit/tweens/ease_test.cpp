// Easing functions: exact values at the ends (no clamping) and the bounce curve hook.

#include "toolkit/tweens/ease.h"

#include <gtest/gtest.h>

namespace drelmoor {
namespace {

// Checks the easing functions at chosen points, then the bounce easing before and after a curve is
// assigned.
class EaseTest : public ::testing::Test {
 protected:
  // The curve is static and outlives a test, so it is emptied here; otherwise a later test would
  // not start from the linear fallback.
  ~EaseTest() override { Ease::bounceOut = engine::AnimationCurve(); }
};

TEST_F(EaseTest, FunctionsGiveTheirValuesWithoutClampingTheEnds) {
  struct Case {
    const char* name;
    float (*ease)(float);
    float t;
    float expected;
  };
  // The exponential rows fit 1 - 2^(-10t) and 2^(10(t - 1)), which miss 1 and 0 by 1/1024 at one
  // end.
  const Case cases[] = {
      {"Linear", Ease::Linear, 0.3f, 0.3f},
      {"Square", Ease::Square, 0.5f, 0.25f},
      {"Square1 mid", Ease::Square1, 0.5f, 0.75f},
      {"Square1 end", Ease::Square1, 1.0f, 1.0f},
      {"ExpoEaseOut start", Ease::ExpoEaseOut, 0.0f, 0.0f},
      {"ExpoEaseOut end", Ease::ExpoEaseOut, 1.0f, 1.0f - 1.0f / 1024},
      {"ExpoEaseOut mid", Ease::ExpoEaseOut, 0.1f, 0.5f},
      {"ExpoEaseIn start", Ease::ExpoEaseIn, 0.0f, 1.0f / 1024},
      {"ExpoEaseIn end", Ease::ExpoEaseIn, 1.0f, 1.0f},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(c.ease(c.t), c.expected) << c.name;
  // The ends are exact, not merely close.
  EXPECT_EQ(Ease::ExpoEaseOut(1.0f), 1.0f - 1.0f / 1024);
  EXPECT_EQ(Ease::ExpoEaseIn(0.0f), 1.0f / 1024);
}

TEST_F(EaseTest, BounceOutEvaluatesTheSceneCurveAndIsLinearUntilItIsSet) {
  EXPECT_FLOAT_EQ(Ease::BounceOut(0.4f), 0.4f);
  Ease::bounceOut = engine::AnimationCurve({{0, 0, 2, 2}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
  EXPECT_FLOAT_EQ(Ease::BounceOut(0.5f), 1.0f);
  // Both neighbouring keys are 1 with flat tangents, so the curve stays at 1 where the linear
  // fallback would give 0.75.
  EXPECT_FLOAT_EQ(Ease::BounceOut(0.75f), 1.0f);
  EXPECT_FLOAT_EQ(Ease::BounceOut(0.25f), Ease::bounceOut.Evaluate(0.25f));
  EXPECT_NE(Ease::BounceOut(0.25f), 0.25f);
}

}  // namespace
}  // namespace drelmoor
