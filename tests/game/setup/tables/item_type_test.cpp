// The kinds of finds: values, names as text, and the name look-up.

#include "game/setup/tables/item_type.h"

#include <gtest/gtest.h>

#include "find_kinds_table.h"

namespace drelmoor {
namespace {

using testing::kFindKinds;

// Checks that ItemType values and their text names convert both ways, with the shared kFindKinds
// table as reference. ItemTypeName goes from value to text; ParseItemType and the map from
// ItemTypeByName go back. Inputs that match no kind give an empty name or no value.
class ItemTypeTest : public ::testing::Test {};

TEST_F(ItemTypeTest, EveryValueHasItsExactNameBothWays) {
  ASSERT_EQ(std::size(kFindKinds), static_cast<size_t>(kItemTypeCount));
  for (const auto& kind : kFindKinds) {
    SCOPED_TRACE(kind.name);
    const auto type = static_cast<ItemType>(kind.value);
    EXPECT_EQ(ItemTypeName(type), kind.name);
    EXPECT_EQ(ParseItemType(kind.name), type);
  }
  // Written out by hand, so a shift made in both the enumeration and the reference table still
  // shows.
  EXPECT_EQ(static_cast<int>(ItemType::amber), 0);
  EXPECT_EQ(static_cast<int>(ItemType::Tnt), 53);
  EXPECT_EQ(static_cast<int>(ItemType::Boss), 54);
}

TEST_F(ItemTypeTest, NameMapHoldsEveryNameOnce) {
  const ItemTypeNameMap& map = ItemTypeByName();
  const auto listed = EnumHelper::GetAllNameAndValue<ItemType>();
  // With equal sizes, finding each distinct table name in the map leaves no room for further
  // names.
  ASSERT_EQ(map.size(), static_cast<size_t>(kItemTypeCount));
  ASSERT_EQ(listed.size(), static_cast<size_t>(kItemTypeCount));
  for (const auto& kind : kFindKinds) {
    ASSERT_TRUE(map.contains(kind.name)) << kind.name;
    EXPECT_EQ(static_cast<int>(map.find(kind.name)->second), kind.value);
    EXPECT_EQ(listed.at(kind.name), kind.value);
  }
}

TEST_F(ItemTypeTest, UnknownOrMiscasedNamesResolveToNothing) {
  // Matching is exact: case counts, and so does the trailing space in "gold1 ".
  for (const char* name : {"", "bigEmerald", "tv", "TNT", "boss", "diamond5", "gold1 "}) {
    EXPECT_EQ(ParseItemType(name), std::nullopt) << '"' << name << '"';
  }
}

TEST_F(ItemTypeTest, ValueOutsideTheEnumerationHasAnEmptyName) {
  EXPECT_EQ(ItemTypeName(static_cast<ItemType>(-1)), "");
  EXPECT_EQ(ItemTypeName(static_cast<ItemType>(kItemTypeCount)), "");
}

}  // namespace
}  // namespace drelmoor
