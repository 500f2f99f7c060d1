#pragma once
// Keyframed curves, float to float, as an editor makes them: keys with a time, a value and the
// slopes on either side (value per time unit). Between two keys the curve is the cubic Hermite
// spline through them with those slopes; before the first key and after the last it holds the
// end values. An infinite slope on either side of a segment makes it a step: it holds the value
// of its left key until the right key's time.

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
  // Slope arriving at the key (from the left) and leaving it (to the right).
  float inTangent = 0;
  float outTangent = 0;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are sorted by time. Of keys with equal times the last one given stays.
  AnimationCurve(std::initializer_list<Keyframe> keys);
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // The curve's value at `t`. An empty curve is 0 everywhere; a NaN `t` reads as the first key.
  float Evaluate(float t) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  void keys(std::vector<Keyframe> k);
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }
  // Inserts a key in time order; returns its index, or -1 when a key already sits at that time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
  // Removes the key at `index` (ignored when out of range).
  void RemoveKey(int index);
  // Time of the first and of the last key (0 for an empty curve).
  float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
  float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1), starting and ending with a flat slope.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  // The value `v` from t0 to t1.
  static AnimationCurve Constant(float t0, float t1, float v);

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace engine
