/*
 * Puts the scene's curve into static Ease state, replacing any earlier one.
 */
#include "toolkit/scene/bounce_out.h"

#include "toolkit/tweens/ease.h"

namespace drelmoor {

void BounceOut::Awake() {
  Ease::bounceOut = curve;
}

}  // namespace drelmoor
