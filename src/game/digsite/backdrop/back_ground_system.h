#pragma once
// Per frame: makes every backdrop tile that the camera's view reaches into and that does not
// exist yet, whatever the camera's place and the screen's shape. Tiles are never moved, changed or removed; each keeps the depth scale of the map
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
