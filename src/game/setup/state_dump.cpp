/*
 * Turns the live world into JSON for the state dump and names the screen on top. WriteGameState
 * reads global entity 0, fills the progress fields itself, and leaves the run to RunState, the
 * boss level to BossState and the screen to ScreenName. Optional components are tested before use,
 * so an absent one leaves its fields out or at a default. RegisterGameState hands both the dump
 * and the screen name to the app, and each call looks the world up again through Runner::world.
 */
#include "game/setup/state_dump.h"

#include "engine/app/app.h"
#include "engine/core/engine.h"
#include "framework/gobject_ref.h"
#include "framework/runner.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/energy.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/ground.h"
#include "game/digsite/ground/genrate_a_ground.h"
#include "game/digsite/item.h"
#include "game/digsite/player.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"
#include "game/run/boss/boss_grounds.h"
#include "game/run/boss/boss_mode_system.h"
#include "game/run/finish/over_buttons.h"
#include "game/run/over_ui.h"
#include "game/screens/feel/feel.h"
#include "game/screens/popups/off_line_tip_ui.h"
#include "game/screens/popups/rate_us_ui.h"
#include "game/screens/settings/setting_ui.h"
#include "game/setup/global_name.h"
#include "game/setup/offline/offline.h"
#include "game/setup/progress/lv_data.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

// Makes one inner array per map, as long as the row itself, so rows that are not loaded yet appear
// as empty arrays.
nlohmann::json Rows(const std::array<IntRow, Level::MAX>& rows) {
  nlohmann::json out = nlohmann::json::array();
  for (const IntRow& row : rows) out.push_back(row.values());
  return out;
}

// The object exists and shows.
bool Shown(const engine::ObjectRef& o) {
  return o.get() && o->activeInHierarchy();
}

// The run in progress: digs, the miner's cell and depth, the gauge, the placement mode, what has
// been collected and how many cells are alive.
nlohmann::json RunState(const World& world, const Entity& g) {
  nlohmann::json run = nlohmann::json::object();
  // Two numbers in braces become a JSON array. The braces of "collected" below make an object
  // instead, because each inner pair starts with a string.
  if (auto digs = g.Get<DigCount>()) run["digs"] = {digs->cur, digs->max};
  if (auto player = g.Get<Player>()) {
    run["cell"] = {player->curPos.x, player->curPos.y};
    run["depth"] = player->depth;
    run["bestDepth"] = player->bestDepth;
    run["moving"] = player->isMoving;
  }
  if (auto hole = g.Get<FirstDigging>()) run["holeDepth"] = hole->depth;
  if (auto energy = g.Get<Energy>()) run["energy"] = energy->value;
  // This value is static and belongs to no component, so it is written even when no run is on; the
  // same holds for "lastGold".
  run["mode"] = GenrateAGround::idx;
  run["autoDig"] = g.Has<AutoDig>();
  if (auto collection = g.Get<ItemCollection>()) {
    // The sums are long long, so adding up many labels does not overflow an int.
    long long gold = 0, boss = 0;
    for (const auto& [type, labels] : collection->values)
      for (const EntityPtr& label : labels)
        if (auto item = label ? label->Get<Item>() : nullptr) {
          gold += item->gold;
          // Boss gold is counted in both sums: an ordinary label of 30 and a Boss label of 50 give
          // "gold" 80 and "boss" 50.
          if (type == ItemType::Boss) boss += item->gold;
        }
    run["collected"] = {{"labels", collection->Count()}, {"gold", gold}, {"boss", boss}};
  }
  // The HUD's running total: the gold of the labels that have landed so far.
  if (auto total = g.Get<RunTotal>()) run["total"] = total->gold;
  run["liveCells"] = world.GetEntities<Ground>().size();
  run["lastGold"] = OverButtons::lastGold;
  return run;
}

// The boss level: the saved count of runs, whether this run has met one, and the one in
// progress.
nlohmann::json BossState(const World& world, const Entity& g) {
  nlohmann::json boss = nlohmann::json::object();
  if (auto grounds = g.Get<BossGrounds>()) {
    boss["noCount"] = grounds->noCount();
    boss["runned"] = grounds->runned;
    boss["clickCount"] = grounds->clickCount;
  }
  // The boss level in progress sits on a global entity of its own. Its TimeCount decides "active";
  // without that entity the fields read false, 0 and 0.
  EntityPtr bossLv = WorldEx::GetGlobal(world, GlobalName::BossLv);
  auto count = bossLv ? bossLv->Get<TimeCount>() : nullptr;
  auto counter = bossLv ? bossLv->Get<AnimAddedValue>() : nullptr;
  boss["active"] = count != nullptr;
  boss["counter"] = counter ? int(counter->value) : 0;
  boss["secondsLeft"] = count ? BossModeSystem::SecondsLeft(*count) : 0.0f;
  return boss;
}

}  // namespace

// The order of the tests is the order of precedence, and the first match wins. Popups and panels
// come before the run and the start screen, so settings opened over the start screen give
// "settings". A new screen that can cover another has to be tested before it.
std::string ScreenName(const Entity& g) {
  auto refs = g.Get<GObjectRef>();
  auto shown = [&](const char* name) {
    engine::GameObject* o = refs ? refs->Get(name) : nullptr;
    // The entity's named references are asked first; the engine's search by name is for objects
    // they do not hold.
    if (!o && engine::Engine::Exists()) o = engine::Engine::Get().FindObject(name);
    return Shown(o);
  };
  if (shown("settingPanel")) return "settings";
  if (shown("rateUsPopup")) return "rateUs";
  if (shown("offlinePopup")) return "offline";
  if (shown("lvUpScreen")) return "lvup";
  if (shown("collectPanel")) return "collection";
  if (shown("discoverPanel")) return "discover";
  if (shown("mapScreen")) return "map";
  if (auto over = g.Get<OverUI>()) {
    // When both objects show, this one decides, so "finish" takes precedence over "result".
    if (Shown(over->interalOverUI)) return "finish";
    if (Shown(over->owener)) return "result";
  }
  // From the banner to the fade back to the dig site.
  if (shown("bossTip") || shown("bossScreen")) return "boss";
  // A run follows the miner from the lift ride to the fade of its end.
  if (g.Has<FlowPlayer>()) {
    auto toucher = g.Get<Toucher>();
    // With the touch input off, the dig count tells the two ends of a run apart: 0 digs gives
    // "descent", 1 or more gives "ending". A missing DigCount also counts as "descent".
    if (toucher && toucher->onStart) return "digging";
    auto digs = g.Get<DigCount>();
    // The ride down comes before the first dig; the ending after the last.
    return digs && digs->cur > 0 ? "ending" : "descent";
  }
  if (shown("StartUI")) return "start";
  // The answer when no test above matched; nothing checks that the meter itself is showing.
  return "meter";
}

void WriteGameState(nlohmann::json& state) {
  nlohmann::json game = nlohmann::json::object();
  // Without a world or its entity 0, "game" and "run" are still set, as empty objects, and no
  // other field is written, "screen" included.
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
    if (auto props = g->Get<PropCount>()) {
      // The upgrades go directly under the state and not into "game". "currentCount" comes from
      // the current counters, which LoadData binds to the row of the current map, while "currents"
      // above covers all maps.
      state["props"] = {{"maxCount", props->maxCount},
                        {"currentCount", props->currentCount.values()},
                        {"cast", props->cast},
                        {"useCount", props->useCount.values()}};
    }
    if (auto offline = g->Get<Offline>()) {
      game["offline"] = {{"rate", offline->rate}, {"total", offline->total}};
    }
  }
  state["game"] = std::move(game);
  state["run"] = g ? RunState(*Runner::world, *g) : nlohmann::json::object();
  if (auto feel = g ? g->Get<FeelShown>() : nullptr)
    state["feel"] = {{"balance", feel->balance},
                     {"counting", feel->counting},
                     {"coins", feel->coins},
                     {"callout", feel->callout}};
  if (g) {
    state["boss"] = BossState(*Runner::world, *g);
    if (auto popup = g->Get<OffLineTipUI>()) {
      // The popup and the offline earnings are separate components, so the total falls back to 0
      // when only the popup is there.
      auto offline = g->Get<Offline>();
      state["offlinePopup"] = {{"shown", Shown(popup->parent)},
                               {"total", offline ? offline->total : 0}};
    }
    if (auto rate = g->Get<RateUsUI>())
      state["rateUs"] = {{"canShow", rate->canShow}, {"shown", Shown(rate->parent)}};
    if (auto settings = g->Get<SettingUI>()) {
      // A switch whose object is gone reads as off.
      auto on = [](const engine::Ref<TL>& sw) { return sw.get() && sw->isOn(); };
      state["settings"] = {{"music", on(settings->music)},
                           {"effect", on(settings->effect)},
                           {"vib", on(settings->vib)}};
    }
    state["screen"] = ScreenName(*g);
  }
}

void RegisterGameState() {
  // A static local is initialised once, so the lambda registers on the first call and later calls
  // pass it by.
  static const bool registered = [] {
    engine::App::AddStateProvider(WriteGameState);
    engine::App::SetScreenNamer([]() -> std::string {
      const EntityPtr g = Runner::world ? Runner::world->GetGlobal(0) : nullptr;
      // "loading" is given only here, while there is no entity 0 to ask; ScreenName itself has no
      // such answer.
      return g ? ScreenName(*g) : "loading";
    });
    return true;
  }();
  (void)registered;
}

}  // namespace drelmoor
