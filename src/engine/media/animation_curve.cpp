/*
 * Keeps keys sorted by time, no two at the same time, and computes values between them by cubic
 * Hermite interpolation. The constructors and the static factories all pass their keys through the
 * `keys` setter, which sets up that order; AddKey and RemoveKey preserve it. Evaluate needs it for
 * its binary search and for dividing by a segment's length.
 */
#include "engine/media/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys)
    : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  this->keys(std::move(keys));
}

void AnimationCurve::keys(std::vector<Keyframe> k) {
  // Keys with a NaN time have no place on the curve.
  std::erase_if(k, [](const Keyframe& key) { return std::isnan(key.time); });
  // Stable, so that keys of equal time stay in the order given and the loop below keeps the last.
  std::stable_sort(k.begin(), k.end(),
                   [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
  // Equal times would make a segment of zero length: keep the last key given for that time.
  std::vector<Keyframe> unique;
  unique.reserve(k.size());
  for (const Keyframe& key : k) {
    if (!unique.empty() && unique.back().time == key.time)
      unique.back() = key;
    else
      unique.push_back(key);
  }
  keys_ = std::move(unique);
}

int AnimationCurve::AddKey(Keyframe key) {
  if (std::isnan(key.time)) return -1;
  // With keys at 0, 1 and 2, a time of 1.5 finds the key at 2, and the new key takes its index, 2.
  auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                             [](const Keyframe& k, float t) { return k.time < t; });
  if (it != keys_.end() && it->time == key.time) return -1;
  it = keys_.insert(it, key);
  return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
  if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
}

float AnimationCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0;
  if (std::isnan(t) || t <= keys_.front().time) return keys_.front().value;
  // Past this line t lies strictly between the first and last key, so b exists and has a left
  // neighbour.
  if (t >= keys_.back().time) return keys_.back().value;

  // The segment [a, b) holding t: b is the first key later than t.
  auto bIt = std::upper_bound(keys_.begin(), keys_.end(), t,
                              [](float x, const Keyframe& k) { return x < k.time; });
  const Keyframe& b = *bIt;
  const Keyframe& a = *(bIt - 1);
  if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;

  // s runs from 0 at a to 1 at b. Halfway, h00 and h01 are 0.5, h10 is 0.125 and h11 is -0.125.
  // Slopes are per time unit, so dt scales them to the segment.
  const float dt = b.time - a.time;
  const float s = (t - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  const float h00 = 2 * s3 - 3 * s2 + 1;
  const float h10 = s3 - 2 * s2 + s;
  const float h01 = -2 * s3 + 3 * s2;
  const float h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Avoids a division by zero; the two keys of Constant then merge into one.
  if (t1 == t0) return Constant(t0, t1, v1);
  const float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve{{t0, v0, 0, slope}, {t1, v1, slope, 0}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t1 == t0) return Constant(t0, t1, v1);
  return AnimationCurve{{t0, v0, 0, 0}, {t1, v1, 0, 0}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float v) {
  return AnimationCurve{{t0, v, 0, 0}, {t1, v, 0, 0}};
}

}  // namespace engine
