/*
 * Sizes a grid from its constraint, cell size and spacing, then writes anchors, size and position
 * to each active child that has a rect transform. SetLayout passes the object's own rectangle to
 * LayoutIn, which does the placing. LayoutIn and preferredSize both take their column and row
 * limits from CellCounts, so a change there affects placing and measuring alike.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {
int CeilDiv(int n, int d) {
  // The small slack keeps an exact quotient from rounding up: 6 / 3 gives 1.999 and so 2, while 7
  // / 3 gives 2.332 and so 3.
  return d > 0 ? int(std::ceil(float(n) / float(d) - 0.001f)) : n;
}
}  // namespace

GridLayoutGroup::Cells GridLayoutGroup::CellCounts(Vec2 size, int count) const {
  Cells c;
  const int n = std::max(count, 1);
  if (constraint == Constraint::FixedColumnCount) {
    c.x = std::max(constraintCount, 1);
    c.y = CeilDiv(n, c.x);
  } else if (constraint == Constraint::FixedRowCount) {
    c.y = std::max(constraintCount, 1);
    c.x = CeilDiv(n, c.y);
  } else {
    // A line of n cells has n - 1 gaps, so one spacing is added to the room before dividing by the
    // step. Without padding, a width of 320 with cells of 100 and spacing of 10 gives 330 / 110 =
    // 3 columns; the 0.001 keeps such an exact fit from dropping to 2.
    const float stepX = cellSize.x + spacing.x, stepY = cellSize.y + spacing.y;
    c.x = stepX <= 0
              ? INT_MAX
              : std::max(
                    1, int(std::floor((size.x - padding.left - padding.right + spacing.x + 0.001f) /
                                      stepX)));
    c.y = stepY <= 0
              ? INT_MAX
              : std::max(
                    1, int(std::floor((size.y - padding.top - padding.bottom + spacing.y + 0.001f) /
                                      stepY)));
  }
  // The number of children placed along the start axis before the next line begins.
  c.perMainAxis = startAxis == Axis::Horizontal ? c.x : c.y;
  return c;
}

void GridLayoutGroup::SetLayout() {
  if (RectTransform* rt = RectTransform::Of(gameObject())) LayoutIn(rt->rect());
}

void GridLayoutGroup::LayoutIn(const Rect& rect) {
  std::vector<RectTransform*>& children = children_;
  children.clear();
  for (auto& c : gameObject()->children())
    if (c->activeSelf())
      if (RectTransform* rt = RectTransform::Of(c.get())) children.push_back(rt);
  const int count = int(children.size());
  if (count == 0) return;
  const Cells cells = CellCounts({rect.w, rect.h}, count);
  int actualX, actualY;
  // The block shrinks to the cells in use, so alignment ignores empty columns and rows. Five
  // children with room for 4 by 4 make a block of 4 by 2.
  if (startAxis == Axis::Horizontal) {
    actualX = std::clamp(cells.x, 1, count);
    actualY = std::clamp(cells.y, 1, CeilDiv(count, cells.perMainAxis));
  } else {
    actualY = std::clamp(cells.y, 1, count);
    actualX = std::clamp(cells.x, 1, CeilDiv(count, cells.perMainAxis));
  }
  const Vec2 required{actualX * cellSize.x + (actualX - 1) * spacing.x,
                      actualY * cellSize.y + (actualY - 1) * spacing.y};
  // Offsets from the grid's top left corner (x rightward, y downward), as the alignment gives.
  const float surplusX = rect.w - (required.x + padding.left + padding.right);
  const float surplusY = rect.h - (required.y + padding.top + padding.bottom);
  const float startX = padding.left + surplusX * AnchorX(childAlignment);
  const float startY = padding.top + surplusY * (1 - AnchorY(childAlignment));

  const bool fromRight = startCorner == Corner::UpperRight || startCorner == Corner::LowerRight;
  const bool fromBottom = startCorner == Corner::LowerLeft || startCorner == Corner::LowerRight;
  for (int i = 0; i < count; ++i) {
    int px, py;
    if (startAxis == Axis::Horizontal) {
      px = i % cells.perMainAxis;
      py = i / cells.perMainAxis;
    } else {
      px = i / cells.perMainAxis;
      py = i % cells.perMainAxis;
    }
    // Mirrored within the cells in use: with three columns, the first child goes to column 2.
    if (fromRight) px = actualX - 1 - px;
    if (fromBottom) py = actualY - 1 - py;
    const float x = startX + (cellSize.x + spacing.x) * px;
    const float y = startY + (cellSize.y + spacing.y) * py;

    RectTransform* rt = children[size_t(i)];
    if (!(rt->anchorMin() == Vec2{0, 1}) || !(rt->anchorMax() == Vec2{0, 1})) {
      rt->anchorMin({0, 1});
      rt->anchorMax({0, 1});
    }
    if (!(rt->sizeDelta() == cellSize)) rt->sizeDelta(cellSize);
    // Turns the cell's top left corner, y downward, into the pivot's place, y upward. A cell of
    // 100x100 at x = 110, y = 0 with a centred pivot gives (160, -50).
    const Vec2 pv = rt->pivot();
    // The parent rectangle passed in is the one the anchors refer to.
    Vec2 want{x + cellSize.x * pv.x, -y - cellSize.y * (1 - pv.y)};
    const Vec2 ref{rect.x, rect.y + rect.h};
    Vec3 p = rt->gameObject()->localPosition();
    p.x = ref.x + want.x;
    p.y = ref.y + want.y;
    // The position is written after ResolveIn, so the place worked out here is the one that
    // stands; z keeps the value read above.
    rt->ResolveIn(rect);
    rt->gameObject()->localPosition(p);
  }
}

Vec2 GridLayoutGroup::preferredSize() const {
  int count = 0;
  for (auto& c : gameObject()->children())
    if (c->activeSelf() && RectTransform::Of(c.get())) ++count;
  const RectTransform* own = RectTransform::Of(gameObject());
  const Vec2 now = own ? own->size() : Vec2{};
  const Cells cells = CellCounts(now, count);
  int cols, rows;
  // Rows follow from the columns the current width allows, whatever the height: seven children in
  // three columns need 3 rows, which is 320 plus padding for cells of 100 and spacing of 10.
  if (constraint == Constraint::Flexible) {
    cols = std::clamp(cells.x, 1, std::max(count, 1));
    rows = CeilDiv(std::max(count, 1), cols);
    if (count == 0) rows = 0;
    return {now.x,
            padding.top + padding.bottom + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
  }
  // A fixed count is an upper limit here: two children in a grid of three columns ask for the
  // width of two.
  cols = std::min(cells.x, std::max(count, 1));
  rows = std::min(cells.y, std::max(count, 1));
  if (count == 0) cols = rows = 0;
  return {padding.left + padding.right + cols * cellSize.x + std::max(cols - 1, 0) * spacing.x,
          padding.top + padding.bottom + rows * cellSize.y + std::max(rows - 1, 0) * spacing.y};
}

}  // namespace engine
