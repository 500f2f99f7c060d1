/*
 * Steps a single shared sine wave; without a LoopValue the frame is skipped.
 */
#include "toolkit/animators/loop_value_system.h"

#include <cmath>

namespace drelmoor {

void LoopValueSystem::update(float tick) {
  auto loop = global()->Get<LoopValue>();
  if (!loop) return;
  loop->value = std::sin(loop->angle);
  loop->angle += kAngularSpeed * tick;
}

}  // namespace drelmoor
