#pragma once
// The energy bar of the run start (a component of global entity 0).

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct EnergyUI : IComponent {
  // The bar.
  engine::ObjectRef parent;
  // The percentage.
  engine::Ref<engine::Text> precent;
  // The filling part: its fill amount is the energy (0 to 1).
  engine::Ref<engine::Image> fornt;
};

// Fills EnergyUI from the scene objects set on it: `parent` itself, the text label on
// `precent`, the image on `fornt`. An object left unset leaves that field as `value` has it (a
// new EnergyUI when `value` is unset).
class EnergyUIAdp : public CmpAdapter<EnergyUI> {
 public:
  engine::ObjectRef parent;
  engine::ObjectRef precent;
  engine::ObjectRef fornt;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
