/*
 * Fills the hole shapes once per component and looks them up by kind, with the position in the
 * list as the kind.
 */
#include "game/setup/tables/hole_config.h"

namespace drelmoor {

// Kind 3 marked at (4, 9) covers (4, 9), (5, 9) and (4, 10).
HoleConfig::HoleConfig()
    : basicTypes{
          {{0, 0}},
          {{0, 0}, {0, 1}},
          {{0, 0}, {1, 0}},
          {{0, 0}, {1, 0}, {0, 1}},
          {{0, 0}, {-1, 0}, {0, -1}},
          {{0, 0}, {-1, 0}, {0, 1}},
          {{0, 0}, {1, 0}, {0, -1}},
          {{0, 1}, {0, -1}, {1, 0}, {-1, 0}},
      } {}

const std::vector<engine::Vec2i>& HoleConfig::Get(int idx) const {
  static const std::vector<engine::Vec2i> none;
  return idx >= 0 && idx < static_cast<int>(basicTypes.size()) ? basicTypes[idx] : none;
}

}  // namespace drelmoor
