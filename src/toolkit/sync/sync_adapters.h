#pragma once
// Scene adapters that tie an object's entity to the object: its position and scale as the object
// has them when it is bound, the object itself, the alive flag and the timed-removal marker.

#include "framework/cmp_adapter.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {

// Adds a new Position holding the object's world position at binding (any value set on the
// adapter is replaced), also where the object's RenderdObject has `useLocal` set.
class PositionAdapter : public CmpAdapter<Position> {
 public:
  void Add(const EntityPtr& entity) override;
};

// Adds a new Scale holding the object's scale relative to its parent at binding.
class ScaleAdapter : public CmpAdapter<Scale> {
 public:
  void Add(const EntityPtr& entity) override;
};

// Adds the RenderdObject set on the adapter; an empty object handle is filled with the adapter's
// own object first.
class RenderdObjectAdapter : public CmpAdapter<RenderdObject> {
 public:
  void Add(const EntityPtr& entity) override;
};

class ActiveAdapter : public CmpAdapter<Active> {};
class CountDownRemoveAdapter : public CmpAdapter<CountDownRemove> {};

}  // namespace drelmoor
