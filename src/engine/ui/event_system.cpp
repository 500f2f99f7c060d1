#include "engine/ui/event_system.h"

#include "engine/core/engine.h"
#include "engine/core/input.h"

namespace engine {
namespace {
template <class Fn>
void Send(GameObject* o, Fn fn) {
  if (!o) return;
  // Handlers may add behaviours to the object; visit only those present now.
  std::vector<Behaviour*> list;
  for (auto& b : o->behaviours()) list.push_back(b.get());
  for (Behaviour* b : list)
    if (b->isActiveAndEnabled()) fn(b);
}
}  // namespace

GameObject* EventSystem::Raycast(Vec2 p) {
  Behaviour* best = nullptr;
  double bestOrder = 0;
  for (Behaviour* b : Engine::Get().behaviours()) {
    if (!b->raycastTarget() || !b->isActiveAndEnabled()) continue;
    Rect r;
    if (!b->ScreenRect(r) || !r.Contains(p)) continue;
    // Later-created targets win ties, as later siblings are drawn on top.
    if (!best || b->drawOrder() >= bestOrder) {
      best = b;
      bestOrder = b->drawOrder();
    }
  }
  return best ? best->gameObject() : nullptr;
}

void EventSystem::Process(const Input& input) {
  const Vec2 pos = input.pointerPosition();
  if (input.pointerWentDown()) {
    pressed_ = Raycast(pos);
    pressPos_ = pos;
    dragging_ = false;
    const PointerEvent ev{pos, pos};
    Send(pressed_.get(), [&](Behaviour* b) { b->OnPointerDown(ev); });
  }
  GameObject* target = pressed_.get();
  const PointerEvent ev{pos, pressPos_};
  if (target && input.pointerIsDown()) {
    if (!dragging_ && (pos - pressPos_).sqrMagnitude() > kDragThreshold * kDragThreshold) {
      dragging_ = true;
      Send(target, [&](Behaviour* b) { b->OnBeginDrag(ev); });
    }
    if (dragging_) Send(target, [&](Behaviour* b) { b->OnDrag(ev); });
  }
  if (input.pointerWentUp() && target) {
    Send(target, [&](Behaviour* b) { b->OnPointerUp(ev); });
    // A press that turned into a drag is no click.
    if (dragging_)
      Send(target, [&](Behaviour* b) { b->OnEndDrag(ev); });
    else if (Raycast(pos) == target)
      Send(target, [&](Behaviour* b) { b->OnPointerClick(ev); });
    pressed_ = nullptr;
    dragging_ = false;
  }
}

}  // namespace engine
