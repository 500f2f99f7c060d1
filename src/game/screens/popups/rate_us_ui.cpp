/*
 * Decides when a rate prompt is due and shows or hides the popup. The two grants keep their
 * history as marker keys in the saved store, so it lasts as long as the store does, and leave
 * their answer in canShow; without a store nothing is granted.
 */
#include "game/screens/popups/rate_us_ui.h"

#include <memory>

#include "engine/platform/store.h"
#include "framework/world.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_store.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

// Where the panel starts its slide, below its place.
constexpr float kSlideFrom = -1000;

bool Has(const engine::Store* store, const std::string& key) {
  return store && store->HasKey(key);
}

// The keys are markers: only their presence counts.
void Mark(engine::Store* store, const std::string& key) {
  if (store) store->SetInt(key, 0);
}

}  // namespace

void RateUsUI::SetDouble() {
  canShow = false;
  engine::Store* store = SavedStore();
  if (!store || Has(store, Keys::RateusSuccess()) || Has(store, Keys::RateusDouble())) return;
  Mark(store, Keys::RateusDouble());
  canShow = true;
}

void RateUsUI::SetBoss() {
  canShow = false;
  engine::Store* store = SavedStore();
  if (!store || Has(store, Keys::RateusSuccess())) return;
  if (!Has(store, Keys::RateusBoss(0))) {
    Mark(store, Keys::RateusBoss(0));
    canShow = true;
  } else if (!Has(store, Keys::RateusBoss(1)) && Has(store, Keys::RateusDouble())) {
    // Needs a later call than the first boss mark, since one call writes at most one mark.
    Mark(store, Keys::RateusBoss(1));
    canShow = true;
  }
}

void RateUsUI::active(bool value) {
  if (SceneMoveTo* slide = moveable.get(); slide && value) {
    // In local coordinates the panel rises from 1000 below its parent's origin to that origin.
    slide->useLocal = true;
    slide->FromTo({0, kSlideFrom, 0}, {0, 0, 0});
  }
  if (engine::GameObject* root = parent.get()) root->SetActive(value);
  if (world)
    if (EntityPtr g = world->GetGlobal(0))
      if (auto toucher = g->Get<Toucher>()) toucher->Enable = !value;
}

void RateUsUIAdapter::Add(const EntityPtr& entity) {
  if (!value) value = std::make_shared<RateUsUI>();
  // active() reaches the Toucher through this pointer, so it is set before the component joins the
  // entity.
  value->world = world;
  CmpAdapter<RateUsUI>::Add(entity);
}

}  // namespace drelmoor
