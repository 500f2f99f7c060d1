#pragma once
// Lays the active children of its object out in a grid of equal cells, as an editor engine does:
// children in child order fill rows (or columns) from the start corner; the block of cells is
// placed in the object's rectangle by `childAlignment` (middle-centre, middle-left, ...), inside
// the padding. Each child gets the cell's size and is anchored to the top left of the grid.
// The canvas pass lays the grid out every frame; `SetLayout` does it at once.

#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_behaviour.h"

namespace engine {

class RectTransform;

class GridLayoutGroup : public UIBehaviour {
 public:
  enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
  enum class Axis { Horizontal, Vertical };
  enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Kind uiKind() const override { return Kind::Layout; }

  Padding padding;
  Vec2 cellSize{100, 100};
  Vec2 spacing{0, 0};
  Corner startCorner = Corner::UpperLeft;
  Axis startAxis = Axis::Horizontal;
  TextAnchor childAlignment = TextAnchor::UpperLeft;
  Constraint constraint = Constraint::Flexible;
  int constraintCount = 2;

  // Lays the children out in the object's current rectangle.
  void SetLayout();
  // The same in a known rectangle (the canvas pass).
  void LayoutIn(const Rect& rect);
  // The size the grid needs for its active children (a fixed count of columns or rows; a
  // flexible grid keeps its width and needs the rows that width gives).
  Vec2 preferredSize() const;

 private:
  struct Cells {
    int x = 1, y = 1, perMainAxis = 1;
  };
  Cells CellCounts(Vec2 size, int count) const;
  std::vector<RectTransform*> children_;  // kept between layouts to spare the allocation
};

}  // namespace engine
