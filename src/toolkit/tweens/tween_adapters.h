#pragma once
// Scene adapters that give an object's entity a tween queue, as set on the adapter.

#include "framework/cmp_adapter.h"
#include "toolkit/tweens/move_to.h"
#include "toolkit/tweens/scale_to.h"

namespace drelmoor {

class MoveToAdapter : public CmpAdapter<MoveTo> {};
class ScaleToAdapter : public CmpAdapter<ScaleTo> {};

}  // namespace drelmoor
