#pragma once
// Bands written the way the maps are designed: "iron1 38, diamond1 65" (kind and cumulative
// bound, in stored order); "" for an empty band.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "game/setup/tables/item_type.h"

namespace drelmoor::testing {

struct BandText {
  std::vector<ItemType> types;
  std::vector<float> rates;
};

inline BandText ParseBand(const std::string& text) {
  BandText band;
  std::istringstream in(text);
  std::string name;
  float bound = 0;
  while (in >> name >> bound) {
    const auto type = ParseItemType(name);
    EXPECT_TRUE(type.has_value()) << "unknown find \"" << name << "\" in \"" << text << '"';
    band.types.push_back(type.value_or(ItemType::Boss));
    band.rates.push_back(bound);
    in >> std::ws;
    if (in.peek() == ',') in.get();
  }
  EXPECT_TRUE(in.eof()) << "unreadable band \"" << text << '"';
  return band;
}

}  // namespace drelmoor::testing
