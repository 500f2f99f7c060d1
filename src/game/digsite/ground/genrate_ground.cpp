#include "game/digsite/ground/genrate_ground.h"

#include "game/digsite/ground/genrate_a_ground.h"

namespace drelmoor {

void GenrateGround::Execute() {
  auto& grounds = global()->Need<Grounds>();
  // Row by row (y), x rising within a row: the placement of finds looks at the cells made
  // before it. The grid is empty here, so nothing is tested.
  const int half = grounds.halfCount;
  for (int y = -half; y <= half; ++y)
    for (int x = -half; x <= half; ++x) GenrateAGround::Genrate(*world(), grounds, x, y);
}

}  // namespace drelmoor
