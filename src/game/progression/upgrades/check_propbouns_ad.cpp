/*
 * Gives a player who can afford no upgrade a chance of a free one. The offer is only a value in
 * the upgrade's `useCount`, which the start screen's buttons read later, so it has to be saved to
 * outlast the session.
 */
#include "game/progression/upgrades/check_propbouns_ad.h"

#include <vector>

#include "engine/core/engine.h"
#include "framework/world.h"
#include "game/progression/gold.h"
#include "game/progression/upgrades/start_button_awake.h"
#include "game/setup/progress/save_data.h"

namespace drelmoor {

std::function<int()> CheckPropbounsAd::draw;

namespace {

int Draw() {
  if (CheckPropbounsAd::draw) return CheckPropbounsAd::draw();
  // Without an engine there is no random source: the draw misses every chance.
  if (!engine::Engine::Exists()) return 99;
  return engine::Engine::Get().random().Range(0, 100);
}

}  // namespace

void CheckPropbounsAd::Execute() {
  const EntityPtr& g = global();
  PropCount& count = g->Need<PropCount>();
  auto gold = g->Get<Gold>();
  // Without a Gold component the balance counts as 0.
  const int balance = gold ? gold->value : 0;
  for (int i = 0; i < kPropCount; ++i)
    if (balance >= count.cast[i]) return;  // the player can buy something

  std::vector<int> candidates;
  for (int i = 0; i < kPropCount; ++i)
    if (count.currentCount[i] < count.maxCount[i]) candidates.push_back(i);
  // With all three upgrades open, draws of 30, 55 and 10 pass the 60, miss the 40 of upgrade 0 and
  // put the offer on upgrade 1, whose chance is 20.
  if (Draw() < kOfferChance) {
    for (int i : candidates) {
      if (Draw() < kChances[i]) {
        count.useCount[i] = StartButtonAwake::kOffer;
        break;
      }
    }
  }
  world()->AddCommand<SaveData>();
}

}  // namespace drelmoor
