/*
 * Fills two overlapping bands of grid cells around the miner's current cell, skipping those the
 * grid already holds.
 */
#include "game/digsite/ground/genrate_ground_system.h"

#include "game/digsite/ground/genrate_a_ground.h"

namespace drelmoor {

void GenrateGroundSystem::update(float) {
  auto& grounds = global()->Need<Grounds>();
  const engine::Vec2i p = grounds.GetIdx(global()->Need<Position>().value);
  const int count = grounds.count;
  // With count 4 and p (10, 10), this pass spans x 6 to 13 and y 10 to 13.
  for (int i = 0; i < count; ++i)
    for (int x = p.x - count; x < p.x + count; ++x)
      if (!grounds.Has(x, p.y + i)) GenrateAGround::Genrate(*world(), grounds, x, p.y + i);
  for (int i = 0; i < count; ++i)
    for (int y = p.y - count; y < p.y + count; ++y)
      if (!grounds.Has(p.x + i, y)) GenrateAGround::Genrate(*world(), grounds, p.x + i, y);
}

}  // namespace drelmoor
