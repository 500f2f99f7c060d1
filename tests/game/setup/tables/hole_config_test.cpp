// The shapes of the ready-made holes.

#include "game/setup/tables/hole_config.h"

#include <gtest/gtest.h>

namespace drelmoor {
namespace {

using Shape = std::vector<engine::Vec2i>;

// Checks the offset lists that a default-built HoleConfig gives for kind numbers: the exact cells
// for kinds 0 to 7 and an empty list for other numbers. The fixture supplies a fresh config to
// each test.
class HoleConfigTest : public ::testing::Test {
 protected:
  HoleConfig config;
};

TEST_F(HoleConfigTest, EachKindOpensItsDesignedOffsets) {
  const Shape shapes[] = {
      {{0, 0}},
      {{0, 0}, {0, 1}},
      {{0, 0}, {1, 0}},
      {{0, 0}, {1, 0}, {0, 1}},
      {{0, 0}, {-1, 0}, {0, -1}},
      {{0, 0}, {-1, 0}, {0, 1}},
      {{0, 0}, {1, 0}, {0, -1}},
      {{0, 1}, {0, -1}, {1, 0}, {-1, 0}},
  };
  ASSERT_EQ(config.basicTypes.size(), 8u);
  for (int kind = 0; kind < 8; ++kind) {
    // Vector equality also compares order, so listing the same cells in another sequence fails
    // here.
    EXPECT_EQ(config.Get(kind), shapes[kind]) << "kind " << kind;
  }
  EXPECT_TRUE(config.entities.empty());
}

TEST_F(HoleConfigTest, KindSevenOpensTheNeighboursButNotTheMarkedCell) {
  const Shape& shape = config.Get(7);
  EXPECT_EQ(std::count(shape.begin(), shape.end(), engine::Vec2i{0, 0}), 0);
  EXPECT_EQ(shape.size(), 4u);
}

TEST_F(HoleConfigTest, KindOutsideTheShapesOpensNothing) {
  for (int kind : {-1, 8, 100}) EXPECT_TRUE(config.Get(kind).empty()) << kind;
}

}  // namespace
}  // namespace drelmoor
