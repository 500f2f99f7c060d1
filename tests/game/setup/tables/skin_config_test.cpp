// Skin sets by number.

#include "game/setup/tables/skin_config.h"

#include <gtest/gtest.h>

namespace drelmoor {
namespace {

// Checks that PlayerSkin and DrillSkin return the stored set for a skin number and null for a
// number without one. The constructor fills three player sets and one drill set anew for each
// test.
class SkinConfigTest : public ::testing::Test {
 protected:
  SkinConfigTest() {
    for (const char* name : {"player0", "player1", "player2"}) {
      config.playerSkins.push_back(std::make_shared<engine::AnimatorController>(name));
    }
    config.drillSkins.push_back(std::make_shared<engine::AnimatorController>("drill0"));
  }
  SkinConfig config;
};

TEST_F(SkinConfigTest, SkinNumbersPickTheirSets) {
  // Shared pointers compare by address, so an equal copy would fail.
  EXPECT_EQ(config.PlayerSkin(0), config.playerSkins[0]);
  EXPECT_EQ(config.PlayerSkin(2), config.playerSkins[2]);
  EXPECT_EQ(config.DrillSkin(0), config.drillSkins[0]);
}

TEST_F(SkinConfigTest, NumbersWithoutASetGiveNone) {
  EXPECT_EQ(config.PlayerSkin(3), nullptr);
  EXPECT_EQ(config.PlayerSkin(-1), nullptr);
  EXPECT_EQ(config.DrillSkin(1), nullptr);
  EXPECT_EQ(SkinConfig().DrillSkin(0), nullptr);
}

}  // namespace
}  // namespace drelmoor
