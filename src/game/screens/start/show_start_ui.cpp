#include "game/screens/start/show_start_ui.h"

#include "game/digsite/backdrop.h"
#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"
#include "game/ports/ad_components.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"
#include "game/setup/progress/lv_data.h"
#include "game/setup/tables/map_config.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {
namespace {

// How much deeper than the map the cell and backdrop shading reaches.
constexpr float kDepthScale = 1.5f;

}  // namespace

void ShowStartUI::Execute() {
  const EntityPtr& g = global();
  const GObjectRef& refs = g->Need<GObjectRef>();
  for (const char* name : kHidden)
    if (engine::GameObject* o = refs.Get(name)) o->SetActive(false);
  if (engine::GameObject* start = refs.Get(kStartUI)) start->SetActive(true);

  // The lift and the miner share one place; the lift's first child (its cable, shown while it
  // rides up the shaft) is hidden.
  if (engine::GameObject* elevator = refs.Get(kElevator)) {
    elevator->position({0, 0, 0});
    if (engine::GameObject* first = elevator->GetChild(0)) first->SetActive(false);
  }
  if (auto position = g->Get<Position>()) position->value = {0, 0, 0};
  if (auto grass = g->Get<GrassUI>()) grass->active(true);

  auto level = g->Get<Level>();
  const int k = level ? level->safeLv() : 0;
  auto data = g->Get<LvData>();
  if (auto count = g->Get<PropCount>(); count && data) {
    if (data->currents[k].size() >= size_t(kPropCount)) count->currentCount = data->currents[k];
    if (data->used[k].size() >= size_t(kPropCount)) count->useCount = data->used[k];
  }
  auto grounds = g->Get<Grounds>();
  auto maps = g->Get<MapConfig>();
  if (grounds && maps && !maps->datas.empty())
    Ground::max = grounds->size * float(maps->GetMap(k).max()) * kDepthScale;
  if (auto limit = g->Get<InterstitialLimit>(); limit && data)
    if (data->limitCounts[k].size() >= size_t(kLimitCountSlots))
      limit->limitCounts = data->limitCounts[k];
}

}  // namespace drelmoor
