// A find put into a cell: its kind and gold, its picture inside the cell, and the flash that
// doubles its worth.

#include "game/digsite/dig/item_helper.h"

#include <gtest/gtest.h>

#include "dig_fixture.h"

namespace drelmoor::testing {
namespace {

class ItemHelperTest : public DigFixture {
 protected:
  // Places `n` finds of `type` in fresh cells and counts the doubled ones, checking on the way
  // that each doubled find flashes (an explosive never does) and each plain one does not.
  int CountDoubled(int n, ItemType type, float rate) {
    int doubled = 0;
    for (int i = 0; i < n; ++i) {
      EntityPtr cell = MakeCell(i, 0);
      EXPECT_TRUE(ItemHelper::AddItem(g, cell, type, rate));
      const int base = items->Has(type) ? items->GetGold(type) : 0;
      const bool twice = cell->Get<Item>()->gold == 2 * base && base > 0;
      const bool flash = FindObjectOf(cell)->GetChild(1)->activeSelf();
      if (twice) ++doubled;
      if (type != ItemType::Tnt)
        EXPECT_EQ(flash, twice) << i;
      else
        EXPECT_FALSE(flash);
    }
    return doubled;
  }
};

TEST_F(ItemHelperTest, PutsTheFindWithItsGoldAndPictureIntoTheCell) {
  auto picture = engine::Sprite::Solid("silver", 8, 8, {});
  e.resources().AddSprite("Texture/items/Silver1", picture);
  EntityPtr cell = MakeCell(3, 4);
  ASSERT_TRUE(ItemHelper::AddItem(g, cell, ItemType::silver1, 0.0001f));
  auto item = cell->Get<Item>();
  EXPECT_EQ(item->itemType, ItemType::silver1);
  EXPECT_TRUE(item->gold == 50 || item->gold == 100);
  engine::GameObject* find = FindObjectOf(cell);
  ASSERT_NE(find, nullptr);
  EXPECT_EQ(find->parent(), ObjectOf(cell));
  EXPECT_EQ(find->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(find->GetChild(0)->GetComponent<engine::SpriteRenderer>()->sprite, picture);
}

TEST_F(ItemHelperTest, KindsWithoutTextureOrACellWithAFindAreLeftAlone) {
  EntityPtr cell = MakeCell(3, 4);
  // A kind missing from the texture table.
  names->itemName.erase(ItemType::bigcrystal);
  EXPECT_FALSE(ItemHelper::AddItem(g, cell, ItemType::bigcrystal, 0));
  EXPECT_FALSE(cell->Has<Item>());
  EXPECT_EQ(ObjectOf(cell)->childCount(), 0);

  ASSERT_TRUE(ItemHelper::AddItem(g, cell, ItemType::iron1, 0));
  EXPECT_FALSE(ItemHelper::AddItem(g, cell, ItemType::gold4, 0));
  EXPECT_EQ(cell->Get<Item>()->itemType, ItemType::iron1);
  EXPECT_EQ(ObjectOf(cell)->childCount(), 1);

  // Explosives and the boss stone have no gold of their own.
  EntityPtr tnt = MakeCell(5, 5);
  ASSERT_TRUE(ItemHelper::AddItem(g, tnt, ItemType::Tnt, 0));
  EXPECT_EQ(tnt->Get<Item>()->gold, 0);
}

TEST_F(ItemHelperTest, AFlashingFindIsWorthDoubleAtTheGivenOrTheMapsRate) {
  constexpr int n = 4000;
  EXPECT_EQ(CountDoubled(200, ItemType::gold1, 100), 200);
  EXPECT_NEAR(CountDoubled(n, ItemType::gold1, 70), 0.70 * n, 0.03 * n);
  // Without a rate of its own: 15 percent on the first map, 30 on the others.
  level->value = 0;
  EXPECT_NEAR(CountDoubled(n, ItemType::gold1, 0), 0.15 * n, 0.03 * n);
  level->value = 3;
  EXPECT_NEAR(CountDoubled(n, ItemType::gold1, 0), 0.30 * n, 0.03 * n);
  CountDoubled(200, ItemType::Tnt, 100);
}

}  // namespace
}  // namespace drelmoor::testing
