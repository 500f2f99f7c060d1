// Texture names of the finds.

#include "game/setup/tables/resouse_config.h"

#include <gtest/gtest.h>

#include "find_kinds_table.h"

namespace drelmoor {
namespace {

using testing::kFindKinds;

// Compares the texture names of a default-built ResouseConfig with the shared kFindKinds table,
// looking each kind up by its ItemType value.
class ResouseConfigTest : public ::testing::Test {
 protected:
  ResouseConfig config;
};

TEST_F(ResouseConfigTest, EveryKindHasItsTextureName) {
  EXPECT_EQ(config.itemName.size(), 55u);
  EXPECT_EQ(config.baseTexPath, "Texture");
  for (const auto& kind : kFindKinds) {
    SCOPED_TRACE(kind.name);
    const auto found = config.itemName.find(static_cast<ItemType>(kind.value));
    // A kind without a texture in the table must have no entry at all, not an entry with an empty
    // name.
    if (std::string(kind.texture).empty()) {
      EXPECT_EQ(found, config.itemName.end());
    } else {
      ASSERT_NE(found, config.itemName.end());
      EXPECT_EQ(found->second, kind.texture);
    }
  }
  EXPECT_EQ(config.itemName.at(ItemType::bigcrystal), "BigCrystal1");
}

}  // namespace
}  // namespace drelmoor
