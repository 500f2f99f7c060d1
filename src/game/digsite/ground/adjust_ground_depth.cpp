#include "game/digsite/ground/adjust_ground_depth.h"

#include "game/digsite/ground/genrate_a_ground.h"

namespace drelmoor {

void AdjustGroundDepth::Execute() {
  auto& grounds = global()->Need<Grounds>();
  const int shaftCells = global()->Need<FirstDigging>().GetDepth();
  const int reach = grounds.halfCount + 1;
  // A square around every shaft cell (i, i), so the shaft and its walls can be dug.
  for (int i = 0; i <= shaftCells; ++i)
    for (int y = i - reach; y <= i + reach; ++y)
      for (int x = i - reach; x <= i + reach; ++x)
        if (!grounds.Has(x, y)) GenrateAGround::Genrate(*world(), grounds, x, y);
}

}  // namespace drelmoor
