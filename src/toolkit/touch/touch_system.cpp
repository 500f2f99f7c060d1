#include "toolkit/touch/touch_system.h"

#include "engine/core/engine.h"

namespace drelmoor {
namespace {

// Calls a copy, so a handler may replace or clear the handlers (itself included) while it runs.
void Call(const Toucher& toucher, const Toucher::Handler& handler, engine::Vec2 pos) {
  if (!toucher.Enable || !handler) return;
  Toucher::Handler copy = handler;
  copy(pos);
}

}  // namespace

void TouchSystem::update(float /*tick*/) {
  if (!engine::Engine::Exists()) return;
  auto toucher = global()->Get<Toucher>();
  if (!toucher) return;
  const engine::Input& input = engine::Engine::Get().input();
  const engine::Vec2 pos = input.pointerPosition();

  if (input.pointerWentDown()) {
    Call(*toucher, toucher->onStart, pos);
    toucher->isTouched = true;
    toucher->touchPos = pos;
  }
  if (toucher->isTouched) {
    if ((pos - toucher->touchPos).sqrMagnitude() > 0) Call(*toucher, toucher->onMove, pos);
    toucher->touchPos = pos;
  }
  if (input.pointerWentUp()) {
    Call(*toucher, toucher->onEnd, pos);
    toucher->isTouched = false;
  }
}

}  // namespace drelmoor
