// Listing an enumeration by name through its name table.

#include "toolkit/helpers/enum_helper.h"

#include <gtest/gtest.h>

#include <array>
#include <string_view>

namespace drelmoor {

enum class TestDrill { steel = 0, diamond = 7, laser = 3, plasma = -2 };

// Deliberately not in value order.
template <>
struct EnumNames<TestDrill> {
  static constexpr std::array<std::pair<std::string_view, TestDrill>, 4> entries() {
    return {{{"laser", TestDrill::laser},
             {"steel", TestDrill::steel},
             {"plasma", TestDrill::plasma},
             {"diamond", TestDrill::diamond}}};
  }
};

namespace testing {
namespace {

TEST(EnumHelperTest, GetAllNameAndValueMapsEveryNameToItsValue) {
  const std::map<std::string, int> expected = {
      {"steel", 0}, {"diamond", 7}, {"laser", 3}, {"plasma", -2}};
  auto names = EnumHelper::GetAllNameAndValue<TestDrill>();
  EXPECT_EQ(names, expected);
  // A new map each time: changing one leaves the next listing whole.
  names.erase("steel");
  EXPECT_EQ(EnumHelper::GetAllNameAndValue<TestDrill>(), expected);
}

}  // namespace
}  // namespace testing
}  // namespace drelmoor
