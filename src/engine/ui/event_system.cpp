#include "engine/ui/event_system.h"

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_behaviour.h"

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

// A pressable widget, or anything that is not a passive part of the interface.
bool ActsOnPresses(Behaviour* b) {
  if (As<IPointerHandler>(b)) return true;
  return !As<UIBehaviour>(b) && !As<Canvas>(b);
}

bool TakesDrags(Behaviour* b) {
  return As<IDragHandler>(b) != nullptr;
}

template <class Pred>
GameObject* NearestWith(GameObject* o, Pred pred) {
  for (GameObject* p = o; p; p = p->parent())
    for (auto& b : p->behaviours())
      if (b->isActiveAndEnabled() && pred(b.get())) return p;
  return nullptr;
}
}  // namespace

GameObject* EventSystem::Raycast(Vec2 p) {
  Behaviour* best = nullptr;
  double bestOrder = 0;
  for (Behaviour* b : Engine::Get().behaviours()) {
    if (!b->raycastTarget() || !b->isActiveAndEnabled()) continue;
    if (auto* g = As<Graphic>(b)) {
      if (!g->Contains(p)) continue;
    } else {
      Rect r;
      if (!b->ScreenRect(r) || !r.Contains(p)) continue;
    }
    // Later-created targets win ties, as later siblings are drawn on top.
    if (!best || b->drawOrder() >= bestOrder) {
      best = b;
      bestOrder = b->drawOrder();
    }
  }
  return best ? best->gameObject() : nullptr;
}

GameObject* EventSystem::PressTarget(GameObject* hit) {
  if (!hit) return nullptr;
  GameObject* handler = PressHandler(hit);
  return handler ? handler : hit;
}

GameObject* EventSystem::PressHandler(GameObject* o) {
  return o ? NearestWith(o, ActsOnPresses) : nullptr;
}

GameObject* EventSystem::DragHandlerAbove(GameObject* hit) {
  return hit ? NearestWith(hit, TakesDrags) : nullptr;
}

void EventSystem::Process(const Input& input) {
  Canvas::RefreshAll();
  const Vec2 pos = input.pointerPosition();
  if (input.pointerWentDown()) {
    GameObject* hit = Raycast(pos);
    pressed_ = PressTarget(hit);
    GameObject* dragHandler = DragHandlerAbove(hit);
    drag_ = dragHandler ? dragHandler : pressed_.get();
    pressPos_ = pos;
    down_ = true;
    dragging_ = false;
    const PointerEvent ev{pos, pos};
    Send(pressed_.get(), [&](Behaviour* b) { b->OnPointerDown(ev); });
  }
  const PointerEvent ev{pos, pressPos_};
  if (down_ && input.pointerIsDown()) {
    if (!dragging_ && (pos - pressPos_).sqrMagnitude() > kDragThreshold * kDragThreshold &&
        drag_.get()) {
      dragging_ = true;
      if (drag_.get() != pressed_.get()) {
        // The drag belongs to a scroll view above: the pressed object lets go without a click.
        Send(pressed_.get(), [&](Behaviour* b) { b->OnPointerUp(ev); });
        pressed_ = nullptr;
      }
      Send(drag_.get(), [&](Behaviour* b) { b->OnBeginDrag(ev); });
    }
    if (dragging_) Send(drag_.get(), [&](Behaviour* b) { b->OnDrag(ev); });
  }
  if (input.pointerWentUp() && down_) {
    if (GameObject* target = pressed_.get()) {
      Send(target, [&](Behaviour* b) { b->OnPointerUp(ev); });
      // A press that turned into a drag is no click.
      if (!dragging_ && PressTarget(Raycast(pos)) == target)
        Send(target, [&](Behaviour* b) { b->OnPointerClick(ev); });
    }
    if (dragging_) Send(drag_.get(), [&](Behaviour* b) { b->OnEndDrag(ev); });
    pressed_ = nullptr;
    drag_ = nullptr;
    down_ = false;
    dragging_ = false;
  }
}

}  // namespace engine
