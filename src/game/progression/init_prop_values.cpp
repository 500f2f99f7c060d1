#include "game/progression/init_prop_values.h"

#include <algorithm>
#include <cmath>

#include "game/progression/caculate_cast.h"
#include "game/setup/offline/offline.h"
#include "game/setup/progress/lv_data.h"

namespace drelmoor {
namespace {
// The entry of `list` at `i`, the nearest end for an index outside it, 0 for an empty list.
int At(const std::vector<int>& list, int i) {
  return list.empty() ? 0 : list[size_t(std::clamp(i, 0, int(list.size()) - 1))];
}
}  // namespace

float InitPropValues::OfflineRate(int level) {
  return std::exp(float(level + 1) * 0.0953f) * 1.2714f;
}

void InitPropValues::Execute() {
  const EntityPtr& g = global();
  auto& count = g->Need<PropCount>();
  auto& level = g->Need<Level>();
  auto& config = g->Need<PropConfig>();

  // The opening hole: its depth and the price of the next level on this map.
  const int hole = count.currentCount[PropId::holeDeep];
  const std::vector<int>& prices = config.HolePrices(level.value);
  count.maxCount[PropId::holeDeep] = int(prices.size()) - 1;
  count.cast[PropId::holeDeep] = At(prices, hole);
  g->Need<FirstDigging>().baseDepth = config.HoleDepth(hole);

  // The digs per run.
  const int dig = count.currentCount[PropId::dig];
  count.maxCount[PropId::dig] = config.DigMax(level.safeLv());
  count.cast[PropId::dig] = CaculateCast::getDigCase(dig + 1);
  g->Need<DigCount>().max = config.DigCount(dig);

  // The offline income, the same on every map.
  const int offline = count.currentCount[PropId::offline];
  if (auto rate = g->Get<Offline>()) rate->rate = OfflineRate(offline);
  count.cast[PropId::offline] = CaculateCast::getOffCase(offline + 1);
  count.maxCount[PropId::offline] = kOfflineMaxLevel;
  if (auto data = g->Get<LvData>()) {
    for (size_t map = 0; map < data->currents.size(); ++map) {
      if (data->currents[map].size() > PropId::offline)
        data->currents[map][PropId::offline] = offline;
      if (data->used[map].size() > PropId::offline)
        data->used[map][PropId::offline] = count.useCount[PropId::offline];
    }
  }
}

}  // namespace drelmoor
