// Grid layout groups: cells in child order, alignments, spacing, inactive children.

#include "engine/ui/grid_layout_group.h"

#include "ui_test_support.h"

namespace engine::testing {
namespace {

class GridLayoutGroupTest : public UiTest {
 protected:
  // A 700 x 500 grid at the screen centre with `n` children.
  GridLayoutGroup* Grid(int n) {
    GameObject* g = Ui("grid", nullptr, {700, 500});
    auto* grid = g->AddComponent<GridLayoutGroup>();
    grid->cellSize = {100, 80};
    grid->spacing = {20, 10};
    for (int i = 0; i < n; ++i) cells.push_back(Ui("cell" + std::to_string(i), g, {50, 50}));
    return grid;
  }
  // Cell centres relative to the grid's centre.
  std::vector<Vec2> Centres() {
    Canvas::RefreshAll();
    std::vector<Vec2> out;
    for (GameObject* c : cells) {
      Rect r;
      c->GetComponent<RectTransform>()->ScreenRect(r);
      EXPECT_NEAR(r.w, 100, 1e-3);
      EXPECT_NEAR(r.h, 80, 1e-3);
      out.push_back({r.center().x - 540, r.center().y - 960});
    }
    return out;
  }
  std::vector<GameObject*> cells;
};

void ExpectCentres(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
  ASSERT_EQ(got.size(), want.size());
  for (size_t i = 0; i < got.size(); ++i) {
    EXPECT_NEAR(got[i].x, want[i].x, 1e-3) << "cell " << i;
    EXPECT_NEAR(got[i].y, want[i].y, 1e-3) << "cell " << i;
  }
}

TEST_F(GridLayoutGroupTest, MiddleCentreCentresTheBlockOfCells) {
  GridLayoutGroup* g = Grid(5);
  g->childAlignment = TextAnchor::MiddleCenter;
  g->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
  g->constraintCount = 3;
  // Block: 3 × 100 + 2 × 20 = 340 wide, 2 × 80 + 10 = 170 tall, centred in 700 × 500.
  ExpectCentres(Centres(), {{-120, 45}, {0, 45}, {120, 45}, {-120, -45}, {0, -45}});
}

TEST_F(GridLayoutGroupTest, MiddleLeftFillsRowsFromTheLeftAndSkipsInactiveChildren) {
  GridLayoutGroup* g = Grid(7);
  g->childAlignment = TextAnchor::MiddleLeft;
  g->padding.left = 10;
  // Flexible: (700 − 10 + 20) / 120 → 5 columns; two rows.
  ExpectCentres(Centres(),
                {{-290, 45}, {-170, 45}, {-50, 45}, {70, 45}, {190, 45}, {-290, -45}, {-170, -45}});
  cells[1]->SetActive(false);
  cells[6]->SetSiblingIndex(0);  // a new entry put first
  Canvas::RefreshAll();
  Rect r;
  cells[6]->GetComponent<RectTransform>()->ScreenRect(r);
  EXPECT_NEAR(r.center().x - 540, -290, 1e-3);
  EXPECT_NEAR(r.center().y - 960, 45, 1e-3);
  cells[4]->GetComponent<RectTransform>()->ScreenRect(r);
  EXPECT_NEAR(r.center().x - 540, 190, 1e-3);
  EXPECT_NEAR(r.center().y - 960, 45, 1e-3);
  // Six active cells take two rows; the second starts with the last child.
  cells[5]->GetComponent<RectTransform>()->ScreenRect(r);
  EXPECT_NEAR(r.center().x - 540, -290, 1e-3);
  EXPECT_NEAR(r.center().y - 960, -45, 1e-3);
}

}  // namespace
}  // namespace engine::testing
