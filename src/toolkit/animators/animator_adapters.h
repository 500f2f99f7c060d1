#pragma once
// Scene adapters that give an object's entity an animated value, as set on the adapter.

#include "framework/cmp_adapter.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {

class AlphaAdapter : public CmpAdapter<Alpha> {};
class TimeCountAdapter : public CmpAdapter<TimeCount> {};
class AnimAddedValueAdapter : public CmpAdapter<AnimAddedValue> {};
class ObjScaleAdapter : public CmpAdapter<ObjScale> {};

// Takes the shake's rest position from the object's position relative to its parent.
class CountShakeAdapter : public CmpAdapter<CountShake> {
 public:
  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
