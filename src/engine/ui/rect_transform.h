#pragma once
// The rectangle of an interface object, laid out against its parent's rectangle as an editor
// engine does: `anchorMin`/`anchorMax` pick points of the parent's rectangle (0..1 from its
// bottom left), `sizeDelta` is the size beyond the span between them, `pivot` (0..1 of the own
// rectangle) is the point placed at `anchoredPosition` from the anchors' reference point.
//
// The object's localPosition stays the one truth for where it is: `anchoredPosition` is read
// from it and writing it moves the object. When the parent's rectangle changes (another screen
// aspect, a resized panel) the object keeps its anchoredPosition, so a HUD anchored to the top
// of the canvas stays at the top of every portrait screen. Units are logical pixels.

#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class GameObject;

class RectTransform : public UIBehaviour {
 public:
  Kind uiKind() const override { return Kind::RectTransform; }

  Vec2 anchorMin() const { return anchorMin_; }
  void anchorMin(Vec2 v);
  Vec2 anchorMax() const { return anchorMax_; }
  void anchorMax(Vec2 v);
  Vec2 pivot() const { return pivot_; }
  void pivot(Vec2 v);
  Vec2 sizeDelta() const { return sizeDelta_; }
  void sizeDelta(Vec2 v);
  Vec2 anchoredPosition() const;
  void anchoredPosition(Vec2 v);
  // Everything at once, as a scene builder writes it.
  void Set(Vec2 anchorMin, Vec2 anchorMax, Vec2 pivot, Vec2 sizeDelta, Vec2 anchoredPosition);
  // Sets the size keeping the anchors (sizeDelta absorbs the anchors' span).
  void SetSize(Vec2 size);

  // The rectangle in the object's own space (the pivot is the origin).
  Rect rect() const;
  Vec2 size() const;
  // Corners on the logical screen: bottom left, bottom right, top right, top left.
  void GetWorldCorners(Vec2 out[4]) const;
  // The axis-aligned bounds of the corners on the logical screen.
  bool ScreenRect(Rect& out) const override;

  static RectTransform* Of(const GameObject* o);
  // The rectangle children of `o` lay out against, in `o`'s own space: its rect transform's,
  // the screen for a canvas, a zero rectangle at its origin for anything else.
  static Rect RectOf(const GameObject* o);

  // Re-anchors against the parent's current rectangle: moves the object by the change of its
  // anchor reference point since the last time, so anchoredPosition is kept.
  void Resolve() const;
  // The same with the parent's rectangle already known (the canvas pass); returns the own rect.
  Rect ResolveIn(const Rect& parentRect) const;
  // The own rectangle inside a parent rectangle.
  Rect RectIn(const Rect& parentRect) const;

 private:
  Vec2 ReferenceIn(const Rect& parentRect) const;
  // Changes a layout value keeping anchoredPosition, then re-anchors the children.
  template <class Fn>
  void Change(Fn fn);
  void ResolveSubtree() const;

  Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f}, sizeDelta_{100, 100};
  // The anchor reference point (in the parent's space) the current localPosition was made for.
  mutable bool resolved_ = false;
  mutable const GameObject* lastParent_ = nullptr;
  mutable Vec2 lastReference_;
};

}  // namespace engine
