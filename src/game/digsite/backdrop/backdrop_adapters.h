#pragma once
// Scene adapters of the backdrop's components on global entity 0. Each fills its component from
// the objects set on it, taking the sprite renderer on each; an object left unset (an empty
// list) leaves that field as `value` has it (a new component when `value` is unset).

#include <vector>

#include "engine/core/game_object.h"
#include "framework/cmp_adapter.h"
#include "game/digsite/backdrop.h"

namespace drelmoor {

// The current map's sky picture and its view pictures.
class BGUIAdapter : public CmpAdapter<BGUI> {
 public:
  engine::ObjectRef sky;
  std::vector<engine::ObjectRef> bg;

  void Add(const EntityPtr& entity) override;
};

// The grass over the shaft: the middle piece, the two beside it, and every grass picture.
class GrassUIAdapter : public CmpAdapter<GrassUI> {
 public:
  engine::ObjectRef center;
  engine::ObjectRef left;
  engine::ObjectRef right;
  std::vector<engine::ObjectRef> alls;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
