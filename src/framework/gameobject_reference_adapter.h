#pragma once
// Adds a GObjectRef holding the listed scene objects by name.

#include <vector>

#include "engine/core/game_object.h"
#include "framework/cmp_adapter.h"
#include "framework/gobject_ref.h"

namespace drelmoor {

class GameobjectReferenceAdapter : public CmpAdapter<GObjectRef> {
 public:
  // Filled by the scene; empty entries are skipped.
  std::vector<engine::ObjectRef> objects;

  // Starts from a new, empty GObjectRef; two objects with the same name throw
  // DuplicateKeyException and nothing is added.
  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
