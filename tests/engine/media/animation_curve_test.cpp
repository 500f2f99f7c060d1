// Keyframed curves: values at and between keys with the editor's slopes, clamping outside the
// keys, steps on infinite slopes, and the curve helpers.

#include "engine/media/animation_curve.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();

struct CurveCase {
  const char* what;
  float t;
  float expected;
};

class AnimationCurveTest : public ::testing::Test {
 protected:
  // Two segments: (0,0) slope 0 → (1,1) slopes 2 in / -1 out → (3,0) slope 0.5.
  AnimationCurve curve{{0, 0, 0, 0}, {1, 1, 2, -1}, {3, 0, 0.5f, 0}};
};

TEST_F(AnimationCurveTest, EvaluatesHermiteSegmentsWithTheKeysSlopes) {
  // Segment 1, dt = 1, s = t: h10 * 0 + h01 * 1 + h11 * 1 * 2.
  auto seg1 = [](float s) { return (-2 * s * s * s + 3 * s * s) + 2 * (s * s * s - s * s); };
  // Segment 2, dt = 2: h00 * 1 + h10 * 2 * (-1) + h11 * 2 * 0.5.
  auto seg2 = [](float s) {
    const float s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) - 2 * (s3 - 2 * s2 + s) + (s3 - s2);
  };
  const CurveCase cases[] = {
      {"first key", 0, 0},
      {"middle key", 1, 1},
      {"last key", 3, 0},
      {"quarter of segment 1", 0.25f, seg1(0.25f)},
      {"half of segment 1", 0.5f, seg1(0.5f)},
      {"half of segment 2", 2, seg2(0.5f)},
      {"three quarters of segment 2", 2.5f, seg2(0.75f)},
      {"before the first key", -5, 0},
      {"after the last key", 10, 0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;
  }
  // The slopes shape the inside: at s = 0.5 segment 1 lies at 0.25 (not the straight 0.5).
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.25f, 1e-6f);
}

TEST_F(AnimationCurveTest, InfiniteSlopeHoldsTheLeftValueUntilTheNextKey) {
  const AnimationCurve steps{{0, 1, 0, kInf}, {1, 5, 0, 0}, {2, 3, kInf, 0}};
  const CurveCase cases[] = {
      {"start of the step", 0, 1}, {"inside a step out", 0.999f, 1},
      {"next key", 1, 5},          {"inside a step in", 1.5f, 5},
      {"last key", 2, 3},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(steps.Evaluate(c.t), c.expected) << c.what;
}

TEST_F(AnimationCurveTest, EmptyAndSingleKeyCurvesAreFlat) {
  EXPECT_EQ(AnimationCurve{}.Evaluate(0.3f), 0);
  const AnimationCurve one{{2, 7, 1, 1}};
  EXPECT_EQ(one.Evaluate(-1), 7);
  EXPECT_EQ(one.Evaluate(5), 7);
  EXPECT_EQ(one.Evaluate(std::nanf("")), 7);
}

TEST_F(AnimationCurveTest, KeysAreKeptInTimeOrder) {
  AnimationCurve c{{1, 10, 0, 0}, {0, 0, 0, 0}};
  EXPECT_EQ(c.keys().front().time, 0);
  EXPECT_EQ(c.AddKey(0.5f, 3), 1);
  EXPECT_EQ(c.AddKey(0.5f, 4), -1);  // a key already sits there
  EXPECT_EQ(c.length(), 3);
  EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 3);
  c.RemoveKey(1);
  c.RemoveKey(7);
  EXPECT_EQ(c.length(), 2);
}

TEST_F(AnimationCurveTest, HelpersMakeLineEaseAndConstant) {
  const AnimationCurve line = AnimationCurve::Linear(0, 2, 4, 10);
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  const AnimationCurve flat = AnimationCurve::Constant(0, 1, 0.4f);
  for (float t : {0.0f, 0.1f, 0.5f, 0.9f, 1.0f}) {
    EXPECT_NEAR(line.Evaluate(t * 4), 2 + 8 * t, 1e-5f) << t;
    EXPECT_NEAR(ease.Evaluate(t), 3 * t * t - 2 * t * t * t, 1e-6f) << t;  // smoothstep
    EXPECT_FLOAT_EQ(flat.Evaluate(t), 0.4f) << t;
  }
  // Ease-in-out starts and ends flat: slower than the line near the ends.
  EXPECT_LT(ease.Evaluate(0.1f), 0.1f);
  EXPECT_GT(ease.Evaluate(0.9f), 0.9f);
}

}  // namespace
}  // namespace engine
