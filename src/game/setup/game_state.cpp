/*
 * Copies selected components of global entity 0 into a JSON object when a state dump asks for it.
 * RegisterGameState hands WriteGameState to the app, and each call reads the live components
 * afresh, so nothing is kept between dumps.
 */
#include "game/setup/game_state.h"

#include "engine/app/app.h"
#include "framework/runner.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/setup/offline/offline.h"
#include "game/setup/progress/lv_data.h"

namespace drelmoor {
namespace {

// Copies each row's entries, so the JSON shares no storage with the live progress.
nlohmann::json Rows(const std::array<IntRow, Level::MAX>& rows) {
  nlohmann::json out = nlohmann::json::array();
  for (const IntRow& row : rows) out.push_back(row.values());
  return out;
}

}  // namespace

void WriteGameState(nlohmann::json& state) {
  nlohmann::json game = nlohmann::json::object();
  const EntityPtr g = Runner::world ? Runner::world->GetGlobal(0) : nullptr;
  if (g) {
    if (auto gold = g->Get<Gold>()) {
      game["gold"] = gold->value;
      game["goldAdd"] = gold->add;
    }
    if (auto level = g->Get<Level>()) game["level"] = level->value;
    if (auto data = g->Get<LvData>()) {
      game["unlocked"] = data->unlocked;
      game["currents"] = Rows(data->currents);
      game["used"] = Rows(data->used);
      game["limitCounts"] = Rows(data->limitCounts);
    }
    if (auto offline = g->Get<Offline>()) {
      game["offline"] = {{"rate", offline->rate}, {"total", offline->total}};
    }
  }
  state["game"] = std::move(game);
}

void RegisterGameState() {
  // A local static is initialised once, so later calls skip the lambda and add no second provider.
  static const bool registered = [] {
    engine::App::AddStateProvider(WriteGameState);
    return true;
  }();
  (void)registered;
}

}  // namespace drelmoor
