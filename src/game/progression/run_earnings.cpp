/*
 * Holds a run's gold total under one key of the saved store until it is booked. Keep writes the
 * total, Forget deletes it, and BookKept deletes it while adding it to the balance, so the same
 * amount is not booked twice. Without a store, none of them does anything.
 */
#include "game/progression/run_earnings.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "framework/entity.h"
#include "game/digsite/item.h"
#include "game/progression/gold.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_store.h"

namespace drelmoor::RunEarnings {
namespace {

// Sums are made in 64 bits and cut to the int range here: 2147483000 + 1000 gives 2147483647
// instead of overflowing.
int Clamped(int64_t v) {
  return static_cast<int>(std::clamp<int64_t>(v, std::numeric_limits<int>::min(),
                                              std::numeric_limits<int>::max()));
}

}  // namespace

void Keep(const Entity& g) {
  engine::Store* store = SavedStore();
  if (!store) return;
  const auto collection = g.Get<ItemCollection>();
  const auto income = g.Get<ExtraIncome>();
  int64_t total = 0;
  if (collection)
    for (const auto& [type, labels] : collection->values)
      for (const EntityPtr& label : labels)
        if (auto found = label ? label->Get<Item>() : nullptr)
          total += income ? income->Earnings(found->gold) : found->gold;
  // Written even when the total is 0, which replaces an amount left from an earlier run.
  store->SetInt(Keys::RunGold(), Clamped(total));
}

void Forget() {
  if (engine::Store* store = SavedStore()) store->DeleteKey(Keys::RunGold());
}

bool BookKept(Gold& gold) {
  engine::Store* store = SavedStore();
  if (!store || !store->HasKey(Keys::RunGold())) return false;
  const int kept = store->GetInt(Keys::RunGold(), 0);
  // Deleted before the amount is checked, so a zero or negative one is dropped too.
  store->DeleteKey(Keys::RunGold());
  // A negative amount is no earning; it can only come from a damaged save.
  if (kept <= 0) return false;
  gold.value = Clamped(int64_t{gold.value} + kept);
  engine::Log("booked " + std::to_string(kept) +
              " gold of the last run, which ended before its finish screen was confirmed");
  return true;
}

}  // namespace drelmoor::RunEarnings
