#pragma once
// Sizes the ground grid at start-up: the cell size, the templates and the bottom picture, and the
// extent of the generated area from the camera's view. Queued after the screen fit, which sets
// the camera's height and the screen's aspect.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/grounds.h"

namespace drelmoor {

class GroundAwake : public AwakeSystem {
 public:
  struct GF : IFilteGlobal<Grounds> {};
  using Filters = FilterSet<GF>;
  void Execute() override;

  // The extent of the generated area for a camera of half-height `orthographicSize` (world
  // units) on a screen of aspect `aspectRatio` (width / height), with cells `size` across:
  // enough cells to cover the view diagonally with a margin. Values that give no sensible count
  // (not finite, negative, or absurdly large) are clamped to 0..kMaxCount.
  static int CountFor(float orthographicSize, float aspectRatio, float size);
  static constexpr int kMaxCount = 1000;
};

}  // namespace drelmoor
