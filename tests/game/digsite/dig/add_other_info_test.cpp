// The placement of finds in new cells: the map's layout by depth band (plain top rows, pre-dug
// passages, the bottom, explosives, cavities, finds beside explosives) and the bonus layout.

#include "game/digsite/dig/add_other_info.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dig_fixture.h"

namespace drelmoor::testing {
namespace {

// Map 0: bands 0-25 (iron1 38, diamond1 65, silver1 90, gold1 100), 25-27 empty, 27-52; max 54.
class AddNormalTest : public DigFixture {
 protected:
  // Places into a loose cell of row d (no neighbours exist).
  EntityPtr Place(int d, int x = 0) {
    EntityPtr cell = LooseCell(x, d - x);
    strategy.Add(world, cell, x, d - x);
    return cell;
  }
  AddNormal strategy;
};

TEST_F(AddNormalTest, TheTopRowsArePlainAndThePassagesAreDug) {
  for (int i = 0; i < 300; ++i) {
    for (int d : {0, 1, 2}) {
      EntityPtr cell = Place(d, i % 3);
      EXPECT_EQ(cell->components().size(), 3u) << "row " << d;  // Active, Ground, Id
    }
    for (int d : {25, 26}) {
      EntityPtr cell = Place(d, i % 5);
      EXPECT_TRUE(cell->Has<Digged>()) << "row " << d;
      EXPECT_FALSE(cell->Has<Item>() || cell->Has<HoleType>() || cell->Has<BtmDepth>());
    }
    for (int d : {24, 27}) EXPECT_FALSE(Place(d)->Has<Digged>()) << "row " << d;
  }
}

TEST_F(AddNormalTest, TheBottomRowsCountDownToTheFloorAndShowTheBottom) {
  struct Case {
    int row;
    int btm;
    bool bottomSprite;
  };
  for (const Case& c : {Case{51, 2, false}, Case{52, 1, true}, Case{53, 0, true},
                        Case{54, -1, true}, Case{60, -7, true}}) {
    SCOPED_TRACE(c.row);
    EntityPtr cell = MakeCell(c.row / 2, c.row - c.row / 2);
    strategy.Add(world, cell, c.row / 2, c.row - c.row / 2);
    EXPECT_TRUE(cell->Has<Digged>());
    ASSERT_TRUE(cell->Has<BtmDepth>());
    EXPECT_EQ(cell->Get<BtmDepth>()->value, c.btm);
    EXPECT_FALSE(cell->Has<Item>());
    EXPECT_EQ(ObjectOf(cell)->GetComponent<engine::SpriteRenderer>()->sprite == grounds->bottomUI,
              c.bottomSprite);
  }
  // The last row of the last band still draws finds.
  EXPECT_FALSE(Place(50)->Has<BtmDepth>());
}

TEST_F(AddNormalTest, ExplosivesOnlyWhereTheRowsLeftAreOddAndCavitiesOnlyNearTheBottom) {
  // Rows left to the bottom v = 53 - d: odd on even rows; below 40 from row 14 on.
  int tnt[2] = {}, cells[2] = {}, cavities = 0, cavityCells = 0;
  for (int i = 0; i < 400; ++i) {
    for (int d = 3; d <= 50; ++d) {
      if (d == 25 || d == 26) continue;
      EntityPtr cell = Place(d, i % 7);
      const int v = 53 - d;
      ++cells[v % 2];
      if (auto item = cell->Get<Item>(); item && item->itemType == ItemType::Tnt) ++tnt[v % 2];
      if (cell->Has<HoleType>()) {
        EXPECT_LT(v, 40) << "row " << d;
        EXPECT_GE(cell->Get<HoleType>()->type, 0);
        EXPECT_LT(cell->Get<HoleType>()->type, 8);
        ++cavities;
      }
      if (v < 40) ++cavityCells;
    }
  }
  EXPECT_EQ(tnt[0], 0);
  // 3 percent of the draws on the odd rows.
  EXPECT_NEAR(tnt[1], 0.03 * cells[1], 0.01 * cells[1]);
  // Half a percent where cavities may lie, each one listed for opening.
  EXPECT_NEAR(cavities, 0.005 * cavityCells, 0.003 * cavityCells);
  EXPECT_EQ(static_cast<int>(holes->entities.size()), cavities);
}

TEST_F(AddNormalTest, ABandsFirstKindIsNeverPlacedSoItsShareStaysEmpty) {
  // With every draw a find draw, the band's first bound (38) is the share of empty cells.
  maps->mineralProbability[0] = 1;
  constexpr int n = 5000;
  std::map<ItemType, int> placed;
  int empty = 0;
  for (int i = 0; i < n; ++i) {
    EntityPtr cell = Place(3 + 2 * (i % 11));  // odd rows: v even, no explosives
    if (auto item = cell->Get<Item>())
      ++placed[item->itemType];
    else
      ++empty;
  }
  EXPECT_NEAR(empty, 0.38 * n, 0.03 * n);
  EXPECT_EQ(placed.count(ItemType::iron1), 0u);
  EXPECT_NEAR(placed[ItemType::diamond1], 0.27 * n, 0.03 * n);
  EXPECT_NEAR(placed[ItemType::silver1], 0.25 * n, 0.03 * n);
  EXPECT_NEAR(placed[ItemType::gold1], 0.10 * n, 0.03 * n);
  EXPECT_EQ(placed.size(), 3u);
}

TEST_F(AddNormalTest, BesideAnExplosiveAFindMayJoinOnlyIfTheWalkReachesIt) {
  // Every draw goes to the neighbour walk.
  maps->mineralProbability[0] = -0.035f;
  const engine::Vec2i at{5, 5};  // row 10, v = 43: no cavities either way
  auto neighbour = [&](int i) {
    const engine::Vec2i s = AddNormal::sides[i];
    return MakeCell(at.x + s.x, at.y + s.y);
  };
  auto place = [&] {
    EntityPtr cell = LooseCell(at.x, at.y);
    strategy.Add(world, cell, at.x, at.y);
    return cell->Get<Item>();
  };

  // First neighbour an explosive: a find with 60 percent, flashing with 70 percent.
  GiveFind(neighbour(0), ItemType::Tnt);
  constexpr int n = 3000;
  int found = 0, flashing = 0;
  std::set<ItemType> kinds;
  for (int i = 0; i < n; ++i) {
    if (auto item = place()) {
      ++found;
      kinds.insert(item->itemType);
      if (item->gold == 2 * items->GetGold(item->itemType)) ++flashing;
    }
  }
  EXPECT_NEAR(found, 0.60 * n, 0.04 * n);
  EXPECT_NEAR(flashing, 0.70 * found, 0.05 * found);
  // Any kind of the band, the first one included.
  EXPECT_EQ(kinds, (std::set<ItemType>{ItemType::iron1, ItemType::diamond1, ItemType::silver1,
                                       ItemType::gold1}));

  // The walk stops at an empty or missing neighbour before it reaches an explosive.
  grounds->values.clear();
  neighbour(0);  // no find
  GiveFind(neighbour(1), ItemType::Tnt);
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(place());
  grounds->values.clear();
  GiveFind(neighbour(0), ItemType::gold1);  // the second one is missing
  GiveFind(neighbour(2), ItemType::Tnt);
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(place());
  // Eight ordinary finds around: nothing either; an explosive last in the walk counts.
  grounds->values.clear();
  for (int i = 0; i < 8; ++i) GiveFind(neighbour(i), ItemType::gold1);
  for (int i = 0; i < 200; ++i) EXPECT_FALSE(place());
  At(at.x + AddNormal::sides[7].x, at.y + AddNormal::sides[7].y)->Get<Item>()->itemType =
      ItemType::Tnt;
  int late = 0;
  for (int i = 0; i < 200; ++i) late += place() ? 1 : 0;
  EXPECT_GT(late, 80);
}

TEST_F(AddNormalTest, ALevelWithoutAMapPlacesNothing) {
  for (int lv : {7, 12, -1}) {
    level->value = lv;
    for (int d : {10, 25, 60}) {
      EntityPtr cell;
      EXPECT_NO_THROW(cell = Place(d));
      EXPECT_EQ(cell->components().size(), 3u) << "level " << lv << " row " << d;
    }
  }
}

class AddDoubleEarningTest : public DigFixture {
 protected:
  AddDoubleEarning strategy;
};

TEST_F(AddDoubleEarningTest, ThreeOfEverySixRowsAreFullOfTheMapsCommonFinds) {
  const std::set<ItemType> common{ItemType::iron1, ItemType::diamond1, ItemType::silver1,
                                  ItemType::gold1, ItemType::crystal};
  int placed = 0, flashing = 0;
  for (int i = 0; i < 200; ++i) {
    for (int d = 0; d <= 17; ++d) {
      SCOPED_TRACE(d);
      EntityPtr cell = MakeCell(i % 4, d - i % 4);
      strategy.Add(world, cell, i % 4, d - i % 4);
      const bool full = d >= 3 && d % 6 >= 3;
      ASSERT_EQ(cell->Has<Item>(), full);
      EXPECT_FALSE(cell->Has<Digged>() || cell->Has<HoleType>() || cell->Has<BtmDepth>());
      if (!full) continue;
      auto item = cell->Get<Item>();
      EXPECT_TRUE(common.count(item->itemType)) << ItemTypeName(item->itemType);
      ++placed;
      if (item->gold == 2 * items->GetGold(item->itemType)) ++flashing;
    }
  }
  EXPECT_NEAR(flashing, 0.30 * placed, 0.04 * placed);
}

TEST_F(AddDoubleEarningTest, AFailureIsLoggedAndNothingPlaced) {
  level->value = 9;
  EntityPtr cell = MakeCell(2, 2);
  EXPECT_NO_THROW(strategy.Add(world, cell, 2, 2));
  EXPECT_FALSE(cell->Has<Item>());
  level->value = 0;
  g->Remove<ItemConfig>();
  EXPECT_NO_THROW(strategy.Add(world, cell, 2, 2));
  EXPECT_FALSE(cell->Has<Item>());
}

}  // namespace
}  // namespace drelmoor::testing
