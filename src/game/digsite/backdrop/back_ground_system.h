#pragma once
// Per frame: makes the backdrop tiles under five sample points around the camera that do not
// exist yet. Tiles are never moved, changed or removed; each keeps the depth scale of the map
// that was current when it was made.

#include "framework/filter.h"
#include "framework/scene_camera.h"
#include "framework/system.h"
#include "game/digsite/backdrop.h"

namespace drelmoor {

class BackGroundSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<BackGrounds, SceneCamera> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
