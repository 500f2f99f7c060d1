#pragma once
// Store keys that mark every kind of find discovered, as a JSON object for `--preset`: scripted
// runs then measure playing, not the discovery popups a fresh game's first finds bring up.

#include <nlohmann/json.hpp>
#include <string>

#include "game/setup/progress/keys.h"
#include "game/setup/tables/item_config.h"

namespace bench {

inline std::string AllDiscoveredPreset() {
  nlohmann::json keys = nlohmann::json::object();
  const drelmoor::ItemConfig finds;
  for (int kind = 0; kind < static_cast<int>(finds.values.size()); ++kind)
    keys[drelmoor::Keys::Disover(static_cast<drelmoor::ItemType>(kind))] = 0;
  return keys.dump();
}

}  // namespace bench
