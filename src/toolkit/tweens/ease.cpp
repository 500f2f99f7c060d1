/*
 * Computes exponential eases directly and reads the bounce from one curve shared by its users.
 */
#include "toolkit/tweens/ease.h"

#include <cmath>

namespace drelmoor {

engine::AnimationCurve Ease::bounceOut;

float Ease::ExpoEaseOut(float t) {
  // Fast first, then slowing: t = 0.1 already gives 1 - 1/2 = 0.5.
  return 1.0f - exp2f(-10.0f * t);
}

float Ease::ExpoEaseIn(float t) {
  return exp2f(10.0f * (t - 1.0f));
}

float Ease::BounceOut(float t) {
  return bounceOut.empty() ? t : bounceOut.Evaluate(t);
}

}  // namespace drelmoor
