/*
 * Slides a content object under a viewport by comparing their screen rectangles. Every operation
 * measures both through Rects() and works with the hidden length, content size minus view size, on
 * each axis. OnBeginDrag records the starting points, OnDrag places the content by the pointer's
 * total travel, and LateUpdate samples the resulting speed and spends it as a glide after release.
 * MoveContent limits drags and glides, SetAxis limits placement from code, and both write the
 * world position.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
constexpr float kEpsilon = 0.001f;
float Min(const Rect& r, int axis) {
  return axis == 0 ? r.x : r.y;
}
float Size(const Rect& r, int axis) {
  return axis == 0 ? r.w : r.h;
}
}  // namespace

// False without content, without a usable viewport, or when either has no screen rectangle;
// callers then move nothing and report 0.
bool ScrollRect::Rects(Rect& view, Rect& c) const {
  RectTransform* ct = content.get();
  if (!ct || !gameObject()) return false;
  RectTransform* vt = viewport.get();
  if (!vt) vt = RectTransform::Of(gameObject());
  if (!vt) return false;
  return vt->ScreenRect(view) && ct->ScreenRect(c);
}

float ScrollRect::AxisPosition(int axis) const {
  Rect view, c;
  if (!Rects(view, c)) return 0;
  const float hidden = Size(c, axis) - Size(view, axis);
  // Equal sizes would divide by almost zero, so the answer is 1 when the content starts clearly
  // before the view and 0 otherwise.
  if (std::abs(hidden) < kEpsilon) return Min(view, axis) > Min(c, axis) + kEpsilon ? 1.0f : 0.0f;
  if (hidden < 0) return 0;
  // A view 100 wide at 0 over content 400 wide at -150 hides 300, so the position is 150 / 300 =
  // 0.5.
  return (Min(view, axis) - Min(c, axis)) / hidden;
}

Vec2 ScrollRect::normalizedPosition() const {
  return {AxisPosition(0), AxisPosition(1)};
}

void ScrollRect::SetAxis(int axis, float v) {
  Rect view, c;
  if (!Rects(view, c)) return;
  const float hidden = Size(c, axis) - Size(view, axis);
  if (hidden <= 0) return;
  // Clamped content: placing it beyond an end stops at that end.
  v = std::clamp(v, 0.0f, 1.0f);
  // The inverse of AxisPosition: v 0.5 with 300 hidden and the view at 0 wants the content's low
  // edge at -150. Only the difference is applied, so the content's pivot does not matter.
  const float wantMin = Min(view, axis) - v * hidden;
  const float delta = wantMin - Min(c, axis);
  GameObject* o = content->gameObject();
  Vec3 p = o->position();
  (axis == 0 ? p.x : p.y) += delta;
  o->position(p);
}

void ScrollRect::normalizedPosition(Vec2 v) {
  SetAxis(0, v.x);
  SetAxis(1, v.y);
  velocity_ = {};
  // Called after both axes are set, so listeners hear of one change and not two.
  NotifyIfMoved();
}

void ScrollRect::horizontalNormalizedPosition(float v) {
  SetAxis(0, v);
  velocity_ = {};
  NotifyIfMoved();
}

void ScrollRect::verticalNormalizedPosition(float v) {
  SetAxis(1, v);
  velocity_ = {};
  NotifyIfMoved();
}

Vec2 ScrollRect::MoveContent(Vec2 delta) {
  Rect view, c;
  if (!Rects(view, c)) return {};
  Vec2 moved;
  for (int axis = 0; axis < 2; ++axis) {
    const bool enabled = axis == 0 ? horizontal : vertical;
    float d = axis == 0 ? delta.x : delta.y;
    const float hidden = Size(c, axis) - Size(view, axis);
    if (!enabled || hidden <= 0) {
      d = 0;
    } else {
      // The content's low edge stays between view.min − hidden and view.min.
      const float lo = Min(view, axis) - hidden, hi = Min(view, axis);
      const float now = Min(c, axis);
      // With limits -300 and 0, content at -290 asked to move by -20 stops at -300, and d becomes
      // -10.
      d = std::clamp(now + d, lo, hi) - now;
    }
    (axis == 0 ? moved.x : moved.y) = d;
  }
  if (moved.x != 0 || moved.y != 0) {
    GameObject* o = content->gameObject();
    Vec3 p = o->position();
    p.x += moved.x;
    p.y += moved.y;
    o->position(p);
  }
  return moved;
}

void ScrollRect::NotifyIfMoved() {
  if (onValueChanged.listenerCount() == 0) return;
  const Vec2 now = normalizedPosition();
  if (now == lastNotified_) return;
  // Stored before the call, so a listener that sets the same position again does not trigger
  // another notification.
  lastNotified_ = now;
  onValueChanged.Invoke(now);
}

void ScrollRect::OnBeginDrag(const PointerEvent& e) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {};
  // The content follows the finger from where it went down.
  pointerStart_ = e.pressPosition;
  const Vec3 p = content->gameObject()->position();
  contentStart_ = {p.x, p.y};
  onBeginDrag.Invoke(e.position);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  if (!dragging_ || !content) return;
  const Vec3 p = content->gameObject()->position();
  // Measured from the start of the drag, so travel beyond an end leaves no lasting offset between
  // finger and content.
  const Vec2 target = contentStart_ + (e.position - pointerStart_);
  MoveContent({target.x - p.x, target.y - p.y});
  NotifyIfMoved();
}

void ScrollRect::OnEndDrag(const PointerEvent& e) {
  if (!dragging_) return;
  dragging_ = false;
  onEndDrag.Invoke(e.position);
}

void ScrollRect::LateUpdate(float dt) {
  if (!content || dt <= 0) return;
  const Vec3 p3 = content->gameObject()->position();
  const Vec2 p{p3.x, p3.y};
  if (dragging_) {
    // The first frame has no earlier position to measure a speed from.
    if (hasLast_) {
      // The glide speed follows the recent drag speed.
      const Vec2 now = (p - lastContent_) / dt;
      // A frame of 0.016 s takes over 16% of the new speed; from 0.1 s on it is taken whole.
      const float k = std::min(dt * 10, 1.0f);
      velocity_ = velocity_ + (now - velocity_) * k;
    }
  } else if (inertia && (velocity_.x != 0 || velocity_.y != 0)) {
    // The power makes the decay independent of frame rate: 0.135 leaves about 0.37 after half a
    // second, however many frames that took.
    velocity_ = velocity_ * std::pow(decelerationRate, dt);
    const Vec2 want = velocity_ * dt;
    const Vec2 moved = MoveContent(want);
    // Reaching an end stops the glide along that axis.
    if (std::abs(moved.x - want.x) > kEpsilon) velocity_.x = 0;
    if (std::abs(moved.y - want.y) > kEpsilon) velocity_.y = 0;
    // Below one pixel per second the glide ends, as the decay alone would never reach zero.
    if (velocity_.magnitude() < 1) velocity_ = {};
    NotifyIfMoved();
  } else {
    velocity_ = {};
  }
  // Read again because the glide may have moved the content since the top of this method.
  const Vec3 after = content->gameObject()->position();
  lastContent_ = {after.x, after.y};
  hasLast_ = true;
}

}  // namespace engine
