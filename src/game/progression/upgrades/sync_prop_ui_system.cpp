/*
 * Refreshes the upgrade buttons from the level counts, offer counters, stored prices and balance,
 * one upgrade at a time. For each, update() sets the button and its price or advert icon, then
 * asks getLastCount() how far the balance reaches; that walks the prices forward through
 * PriceAfter() on a local copy of the balance. The effect labels come last, each left alone when
 * its label or its source component is absent. Nothing is written back to game state.
 */
#include "game/progression/upgrades/sync_prop_ui_system.h"

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "game/digsite/dig_count.h"
#include "game/digsite/first_digging.h"
#include "game/progression/caculate_cast.h"
#include "game/progression/level.h"
#include "game/setup/global_name.h"
#include "game/setup/offline/offline.h"
#include "game/setup/tables/prop_config.h"

namespace drelmoor {
namespace {

// The price of the level after level `j` of upgrade `id`; nothing without its table.
std::optional<int> PriceAfter(const Entity& global, int id, int j) {
  // The hole prices take `j` itself, the dig and offline formulas `j + 1`. An id with no case here
  // has no price, which ends the count in getLastCount().
  switch (id) {
    case PropId::holeDeep: {
      auto config = global.Get<PropConfig>();
      auto level = global.Get<Level>();
      if (!config || !level) return std::nullopt;
      return config->HolePrice(level->value, j);
    }
    case PropId::dig:
      return CaculateCast::getDigCase(j + 1);
    case PropId::offline:
      return CaculateCast::getOffCase(j + 1);
    default:
      return std::nullopt;
  }
}

void Show(const engine::ObjectRef& o, bool on) {
  if (engine::GameObject* obj = o.get()) obj->SetActive(on);
}

std::string OneDecimal(float v) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.1f", double(v));
  return buf;
}

}  // namespace

int SyncPropUISystem::getLastCount(const Entity& global, const PropCount& count, const Gold& gold,
                                   int id) {
  if (id < 0 || id >= kPropCount) return 0;
  // 64 bits: a negative balance less a price near the int range stays exact.
  int64_t remaining = gold.value;
  int n = 0;
  for (; count.currentCount[id] + n < count.maxCount[id]; ++n) {
    const std::optional<int> price = PriceAfter(global, id, count.currentCount[id] + n);
    if (!price) return n;
    remaining -= *price;
    // Stops before the level that would leave less than one coin: with 100 gold and prices 40, 59
    // and 1 the balance goes 60, 1, 0, so the count is 2.
    if (remaining < 1) return n;
  }
  return n;
}

void SyncPropUISystem::update(float /*tick*/) {
  const Entity& g = *global();
  PropTxtUI& ui = g.Need<PropTxtUI>();
  const PropCount& count = g.Need<PropCount>();
  const Gold& gold = g.Need<Gold>();
  for (int id = 0; id < kPropCount; ++id) {
    const bool maxed = count.currentCount[id] >= count.maxCount[id];
    const bool offer = count.useCount[id] > kOfferAbove;
    // A pending offer makes the button usable without the gold, and at the top level.
    if (engine::Button* button = ui.buttons[id].get())
      button->interactable((!maxed && gold.value >= count.cast[id]) || offer);
    if (engine::Text* price = ui.Cast[id].get()) {
      price->gameObject()->SetActive(!offer);
      price->text = maxed ? "MAX" : WorldEx::ToGoldStr(count.cast[id]);
    }
    Show(ui.adImgs[id], offer);
    const int k = getLastCount(g, count, gold, id);
    // One affordable level shows no marker; it starts at two.
    Show(ui.reds[id], k > 1);
    if (engine::Text* last = ui.last[id].get()) {
      last->gameObject()->SetActive(k > 1);
      last->text = std::to_string(k);
    }
  }
  if (auto* dig = ui.dig.get())
    if (auto digs = g.Get<DigCount>()) dig->text = std::to_string(digs->max) + "dig";
  if (auto* hole = ui.hole.get())
    if (auto first = g.Get<FirstDigging>()) hole->text = std::to_string(first->baseDepth) + "m";
  if (auto* offline = ui.offline.get())
    if (auto rate = g.Get<Offline>()) offline->text = OneDecimal(rate->rate) + "/min";
}

}  // namespace drelmoor
