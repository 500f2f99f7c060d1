#pragma once
// A scroll view: dragging moves `content` inside the viewport (the view's own rectangle unless
// `viewport` names another), horizontally and/or vertically, clamped so the content always
// covers the viewport along an axis where it is larger. After a drag the content glides on with
// `inertia`. Placing it from code (normalizedPosition) stops any glide.
//
// The normalised position is 0..1 on each axis: x 0 shows the content's left end, 1 its right
// end; y 0 its bottom, 1 its top. Along an axis where the content is not larger than the
// viewport it does not scroll.
//
// Presses on buttons inside the content work as usual; a press that turns into a drag goes to
// the scroll view (the button is released without a click). The drag begin and end are reported
// with the pointer position through `onBeginDrag`/`onEndDrag`, and to the other behaviours on the
// view's object through their OnBeginDrag/OnEndDrag hooks.

#include "engine/core/game_object.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

class ScrollRect : public UIBehaviour, public IDragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  bool inertia = true;
  // Share of the glide speed left after one second.
  float decelerationRate = 0.135f;

  UIEvent<Vec2> onValueChanged;  // the normalised position
  UIEvent<Vec2> onBeginDrag;     // the pointer position
  UIEvent<Vec2> onEndDrag;       // the pointer position

  Vec2 normalizedPosition() const;
  void normalizedPosition(Vec2 v);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void horizontalNormalizedPosition(float v);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void verticalNormalizedPosition(float v);

  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }
  void StopMovement() { velocity_ = {}; }

  void OnBeginDrag(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEndDrag(const PointerEvent& e) override;
  void LateUpdate(float dt) override;

 private:
  bool Rects(Rect& view, Rect& content) const;
  // Moves the content by `delta` (logical screen pixels), clamped; returns the move made.
  Vec2 MoveContent(Vec2 delta);
  float AxisPosition(int axis) const;
  void SetAxis(int axis, float v);
  void NotifyIfMoved();

  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 velocity_;
  Vec2 lastContent_;
  bool hasLast_ = false;
  Vec2 lastNotified_{-1, -1};
};

}  // namespace engine
