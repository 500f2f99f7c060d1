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
  // enough cells to cover the view diagonally with a margin. The view counted is never taller
  // than that of a 9:21 portrait screen, whatever the window's shape, so the live cells and the
  // work per frame stay bounded. Values that give no sensible count (not finite, negative) give
  // 0; the count never passes kMaxCount.
  static int CountFor(float orthographicSize, float aspectRatio, float size);
  static constexpr int kMaxCount = 1000;
  // Width over height of the tallest screen the dig site is laid out for.
  static constexpr float kTallestAspect = 9.0f / 21.0f;
};

}  // namespace drelmoor
