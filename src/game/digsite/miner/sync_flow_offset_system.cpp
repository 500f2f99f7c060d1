/*
 * Writes only the offset's y from the animated value; x and z persist.
 */
#include "game/digsite/miner/sync_flow_offset_system.h"

namespace drelmoor {

void SyncFlowOffsetSystem::update(float /*tick*/) {
  const EntityPtr& g = global();
  g->Need<FlowPlayer>().offset.y = g->Need<AnimAddedValue>().value;
}

}  // namespace drelmoor
