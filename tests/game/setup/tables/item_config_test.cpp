// Gold values and rarity of the finds.

#include "game/setup/tables/item_config.h"

#include <gtest/gtest.h>

#include "find_kinds_table.h"

namespace drelmoor {
namespace {

using testing::kFindKinds;

// Compares a default-built ItemConfig with the shared kFindKinds table. The tests walk that table,
// cast its numbers to ItemType and ask Has, GetGold and isRare about each kind.
class ItemConfigTest : public ::testing::Test {
 protected:
  ItemConfig config;
};

TEST_F(ItemConfigTest, GoldValuesAreTheDesignedOnesForKindsThatHaveOne) {
  EXPECT_EQ(config.values.size(), 53u);
  EXPECT_EQ(config.goldPrefab, nullptr);
  for (const auto& kind : kFindKinds) {
    SCOPED_TRACE(kind.name);
    const auto type = static_cast<ItemType>(kind.value);
    // A negative gold in the table marks a kind without a value. GetGold then answers 0, so Has is
    // what tells a missing entry from one worth nothing.
    if (kind.gold < 0) {
      EXPECT_FALSE(config.Has(type));
      EXPECT_EQ(config.GetGold(type), 0);
    } else {
      EXPECT_TRUE(config.Has(type));
      EXPECT_EQ(config.GetGold(type), kind.gold);
    }
  }
}

TEST_F(ItemConfigTest, RaresAreTheFourteenMarkedKindsInBookOrder) {
  const std::vector<ItemType> expected = {
      ItemType::humanskull, ItemType::bottle,      ItemType::fishbone, ItemType::dinoskull,
      ItemType::trashcan,   ItemType::oldcassette, ItemType::skate,    ItemType::olddagger,
      ItemType::bone,       ItemType::greekvase,   ItemType::TV,       ItemType::Walkman,
      ItemType::amber,      ItemType::claypot};
  // Fixes the order as well as the members; the loop then requires false from isRare for kinds not
  // marked rare.
  EXPECT_EQ(config.rares, expected);
  for (const auto& kind : kFindKinds) {
    EXPECT_EQ(config.isRare(static_cast<ItemType>(kind.value)), kind.rare) << kind.name;
  }
}

TEST_F(ItemConfigTest, ValuesOutsideTheEnumerationHaveNoGoldAndAreNotRare) {
  // 53 and 54 are Tnt and Boss, which have names but no gold value.
  for (int value : {-1, 53, 54, 55, 1000}) {
    const auto type = static_cast<ItemType>(value);
    EXPECT_FALSE(config.Has(type)) << value;
    EXPECT_EQ(config.GetGold(type), 0) << value;
    EXPECT_FALSE(config.isRare(type)) << value;
  }
}

}  // namespace
}  // namespace drelmoor
