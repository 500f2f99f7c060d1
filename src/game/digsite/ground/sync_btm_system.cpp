/*
 * Reshapes cells by their rows left to the bottom; cells with more than one row left stay
 * untouched.
 */
#include "game/digsite/ground/sync_btm_system.h"

namespace drelmoor {

void SyncBtmSystem::update(float) {
  for (const EntityPtr& entity : entities()) {
    const int rowsLeft = entity->Need<BtmDepth>().value;
    Ground& g = entity->Need<Ground>();
    if (rowsLeft == 1 || rowsLeft == 0) {
      g.connerType = Ground::ConnerNone;
      // Row 0 is filled to 1 - 0.34 = 0.66 of the cell.
      g.halfValue.y = rowsLeft == 1 ? Ground::defaultHight : kLowerFloor;
      g.halfDir = {Ground::LowToHigh, Ground::HighToLow};
    } else if (rowsLeft < 0) {
      g.Reset();
    }
  }
}

}  // namespace drelmoor
