// Saved key names: stems with numbers and names appended without separators.

#include "game/setup/progress/keys.h"

#include <gtest/gtest.h>

#include <string>

namespace drelmoor {
namespace {

// Pairs a key built by one of the Keys functions with the literal text it must have, and a single
// parameterized test compares the two. The literals matter because progress already saved is found
// again only under exactly the same text.
struct FormedKey {
  std::string key;
  std::string expected;
};

class KeysTest : public ::testing::TestWithParam<FormedKey> {};

// Curr(4, 1) becomes "dr_curr" followed by 4 and 1. With no separator the numbers stay unambiguous
// only while each has one digit: pairs 1, 12 and 11, 2 would both end in 112. CurrSkin puts the
// name in the middle instead.
TEST_P(KeysTest, AppendsNumbersAndNamesToTheStem) {
  EXPECT_EQ(GetParam().key, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeysTest,
    ::testing::Values(FormedKey{Keys::Curr(4, 1), "dr_curr41"},
                      FormedKey{Keys::Curr(1, 2), "dr_curr12"},
                      FormedKey{Keys::Used(6, 0), "dr_used60"},
                      FormedKey{Keys::LimtCount(0, 1), "dr_limtCount01"},
                      FormedKey{Keys::LimtCount(6, 0), "dr_limtCount60"},
                      FormedKey{Keys::LvUnlocked(3), "dr_lv_unlocked3"},
                      FormedKey{Keys::Disover(ItemType::diamond1), "dr_disoverdiamond1"},
                      FormedKey{Keys::Disover(ItemType::BigEmerald), "dr_disoverBigEmerald"},
                      FormedKey{Keys::CurrSkin("Player"), "dr_currPlayerSkin"},
                      FormedKey{Keys::CurrSkin("Drill"), "dr_currDrillSkin"},
                      FormedKey{Keys::UnlockedItem(6), "dr_unlocked_item6"},
                      FormedKey{Keys::Hint("AutoDig"), "dr_hintAutoDig"},
                      FormedKey{Keys::RateusBoss(1), "dr_rateus_boss1"}));

}  // namespace
}  // namespace drelmoor
