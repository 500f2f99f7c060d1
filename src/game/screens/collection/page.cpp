/*
 * Builds one page of the book from the tables and keeps it in step with the saved progress. Init
 * fills the slots and cells as not collected and binds the button; UpdateCollected then reads the
 * store's markers and decides whether the award can be claimed. A press leads to Claim, which
 * checks again, grants the award and writes the marker that later checks look for.
 */
#include "game/screens/collection/page.h"

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/platform/store.h"
#include "game/screens/collection/iawardable.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_store.h"
#include "game/setup/tables/collection_config.h"

namespace drelmoor {
namespace {

// The marker's presence alone counts, not its value; without a store nothing is discovered.
bool Discovered(engine::Store* store, const std::string& name) {
  return store && store->HasKey(Keys::Disover(name));
}

// A sprite that fails to load leaves the image as it was, size included.
void Picture(const engine::Ref<engine::Image>& image, const std::string& path, bool native) {
  engine::Image* i = image.get();
  if (!i) return;
  if (auto sprite = engine::Engine::Get().resources().LoadSprite(path)) {
    i->sprite = sprite;
    if (native) i->SetNativeSize();
  }
}

}  // namespace

// Runs once per page: each call appends cells to `collects` and adds another listener to the
// button.
void Page::Init(int level) {
  lv = level;
  const engine::Template* itemPrefab = engine::Engine::Get().resources().LoadTemplate(kItemPrefab);
  // Maps count from 0 but their textures from 1: map 0 loads "nameBG1".
  const std::string n = std::to_string(lv + 1);
  Picture(nameBG, "Texture/collection/nameBG" + n, false);
  Picture(collectBG, "Texture/collection/collectBG" + n, false);
  Picture(nameImg, "Texture/collection/name" + n, true);

  const auto& needed = CollectionConfig::NeededsOf(lv);
  // Slots and names pair by index, and the shorter list sets the end; a name unknown to the config
  // leaves its slot untouched.
  for (size_t i = 0; i < needs.size() && i < needed.size(); ++i) {
    CollectItem* slot = needs[i].get();
    auto type = CollectionConfig::GetByName(needed[i]);
    if (!slot || !type) continue;
    slot->Init(*type, true);
    slot->isCollected(false);
  }
  engine::GameObject* parent = collectParent.get();
  if (itemPrefab && parent) {
    for (const std::string& name : CollectionConfig::CollectedsOf(lv)) {
      auto type = CollectionConfig::GetByName(name);
      engine::GameObject* obj = type ? itemPrefab->Instantiate(parent) : nullptr;
      CollectItem* cell = obj ? obj->GetComponent<CollectItem>() : nullptr;
      if (!cell) continue;
      obj->localScale(engine::Vec3::One());
      cell->Init(*type, false);
      cell->isCollected(false);
      collects.emplace_back(cell);
    }
  }
  if (engine::Button* button = get.get()) {
    // The page outlives nothing it binds: the button is one of its own children.
    button->onClick.AddListener([this] { Claim(); });
  }
}

IAwardable* Page::Award() const {
  engine::GameObject* holder = award.get();
  engine::GameObject* first = holder ? holder->GetChild(0) : nullptr;
  if (!first) return nullptr;
  const std::vector<IAwardable*> all = first->GetComponents<IAwardable>();
  // The last award leads, because an award may stand beside one it pays through.
  return all.empty() ? nullptr : all.back();
}

// Reads the state kept in the slots, not the store, so it is only as fresh as the last
// UpdateCollected. An empty slot reference does not hold the page back.
bool Page::canUnlocked() const {
  for (const auto& slot : needs) {
    const CollectItem* s = slot.get();
    if (s && !s->isCollected()) return false;
  }
  return true;
}

void Page::UpdateCollected() {
  engine::Store* store = SavedStore();
  const auto& needed = CollectionConfig::NeededsOf(lv);
  // The slots are refreshed before `canUnlocked` is asked below, since it answers from them.
  for (size_t i = 0; i < needs.size() && i < needed.size(); ++i)
    if (CollectItem* slot = needs[i].get()) slot->isCollected(Discovered(store, needed[i]));
  const auto& names = CollectionConfig::CollectedsOf(lv);
  for (size_t j = 0; j < collects.size() && j < names.size(); ++j)
    if (CollectItem* cell = collects[j].get()) cell->isCollected(Discovered(store, names[j]));

  const bool claimed = store && store->HasKey(Keys::UnlockedItem(lv));
  IAwardable* prize = Award();
  // A page without its award has nothing to claim.
  const bool claimable = prize && canUnlocked() && !claimed;
  if (engine::Button* button = get.get()) button->gameObject()->SetActive(claimable);
  if (prize) prize->isUnLocked(claimed);
  if (engine::GameObject* l = light.get()) l->SetActive(claimable);
}

void Page::Claim() {
  engine::Store* store = SavedStore();
  IAwardable* prize = Award();
  // Once claimed, a page pays no more, whatever presses are still on their way.
  if (!store || !prize || store->HasKey(Keys::UnlockedItem(lv)) || !canUnlocked()) return;
  prize->isUnLocked(true);
  prize->Unlock();
  // This marker makes the check above refuse the next press and lets UpdateCollected show the
  // award as claimed.
  store->SetInt(Keys::UnlockedItem(lv), Keys::kMarkerValue);
  if (engine::GameObject* l = light.get()) l->SetActive(false);
  if (engine::Button* button = get.get()) button->gameObject()->SetActive(false);
}

}  // namespace drelmoor
