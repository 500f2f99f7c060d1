#pragma once
// Per frame while a run follows the miner: puts the main camera at the miner's position plus the
// camera's offset, keeping the camera's own depth.

#include "framework/filter.h"
#include "framework/scene_camera.h"
#include "framework/system.h"
#include "game/digsite/player.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

class FlowPlayerSystem : public UpdateSystem {
 public:
  struct GF : IFilteGlobal<SceneCamera, Position, FlowPlayer> {};
  using Filters = FilterSet<GF>;
  void update(float tick) override;
};

}  // namespace drelmoor
