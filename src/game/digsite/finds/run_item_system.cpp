#include "game/digsite/finds/run_item_system.h"

#include "game/run/finish/show_last_ui.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/platform/store.h"
#include "engine/ui/grid_layout_group.h"
#include "framework/world.h"
#include "game/progression/gold.h"
#include "game/screens/collection/discovered_items.h"
#include "game/screens/sound/sound_id.h"
#include "game/screens/sound/sound_utility.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_store.h"
#include "game/setup/tables/item_config.h"
#include "game/setup/tables/resouse_config.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/move_to.h"
#include "toolkit/tweens/scale_to.h"

namespace drelmoor {
namespace {

// Where a label starts and where it flies to, in its parent's space (logical pixels).
constexpr engine::Vec3 kFlightStart{0, -121, 0};
constexpr engine::Vec3 kFlightEnd{0, 600, 0};
constexpr float kFlightTime = 0.5f;
// The label swells to twice its size, then shrinks away.
constexpr engine::Vec3 kSwell{2, 2, 2};
constexpr float kSwellTime = 0.35f;
constexpr float kShrinkTime = 0.15f;
constexpr float kFadeFrom = 0.2f;
constexpr float kFadeSpeed = 2;
// From this many entries on, the list fills from the left.
constexpr int kCentredEntries = 6;

template <Component T>
std::shared_ptr<T> GetOrAdd(const EntityPtr& e) {
  if (auto c = e->Get<T>()) return c;
  return e->Add<T>();
}

std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) {
  return engine::Engine::Get().resources().LoadSprite(path);
}

}  // namespace

void RunItemSystem::update(float) {
  const EntityPtr& g = global();
  auto& run = g->Need<ItemRun>();
  auto& count = g->Need<TimeCount>();
  if (run.idx >= static_cast<int>(run.items.size())) {
    g->Remove<ItemRun>();
    g->Remove<TimeCount>();
    world()->AddCommand<ShowLastUI>();
    return;
  }
  if (count.add < count.time) return;
  count.add -= count.time;
  EntityPtr label = run.items[run.idx++];
  if (label) Fly(label);
}

void RunItemSystem::Fly(const EntityPtr& label) {
  const EntityPtr& g = global();
  // A label that landed during the run left the world; it flies in it again.
  world()->ReturnEntity(label);
  GetOrAdd<Position>(label)->value = kFlightStart;
  auto renderd = GetOrAdd<RenderdObject>(label);
  if (engine::GameObject* obj = renderd->value.get()) obj->SetActive(true);
  renderd->useLocal = true;

  // What the label's own flight during the run left behind (its hide at the end) is dropped.
  auto move = GetOrAdd<MoveTo>(label);
  move->Clear();
  // The callback lives on the label, so it holds the label weakly.
  std::weak_ptr<Entity> weak = label;
  auto gold = g->Get<Gold>();
  auto income = g->Get<ExtraIncome>();
  move->To(kFlightEnd, kFlightTime, [weak, gold, income] {
    SoundUtility::Play(SoundId::goldLast, false, 1);
    EntityPtr self = weak.lock();
    if (!self) return;
    auto found = self->Get<Item>();
    if (gold && found) {
      gold->add = engine::SaturatingAdd(gold->add,
                                        income ? income->Earnings(found->gold) : found->gold);
    }
    GetOrAdd<Active>(self)->value = false;
  });

  GetOrAdd<Alpha>(label)->value = kFadeFrom;
  auto fade = GetOrAdd<FadeIn>(label);
  fade->speed = kFadeSpeed;

  GetOrAdd<Scale>(label)->value = engine::Vec3::One();
  auto scale = GetOrAdd<ScaleTo>(label);
  scale->Clear();
  scale->To(kSwell, kSwellTime, nullptr, Ease::Square)
      .To({0, 0, 0}, kShrinkTime, nullptr, Ease::Square);

  ShowOverHead(label);
}

void RunItemSystem::ShowOverHead(const EntityPtr& label) {
  const EntityPtr& g = global();
  auto& list = g->Need<OverHeadUI>();
  auto found = label->Get<Item>();
  if (!found) return;
  const ItemType type = found->itemType;

  if (auto it = list.Nums.find(type); it != list.Nums.end()) {
    if (it->second) GetOrAdd<HeadInfo>(it->second)->value++;
    return;
  }

  auto config = g->Get<ItemConfig>();
  auto names = g->Get<ResouseConfig>();
  const std::string base = names ? names->baseTexPath : ResouseConfig().baseTexPath;

  EntityPtr entry = world()->AddEntity();
  auto ui = entry->Add<OverHeadPrefabUI>();
  engine::GridLayoutGroup* grid = list.layoutGroup.get();
  if (grid && list.headPrefab) {
    engine::GameObject* parent = grid->gameObject();
    int entries = 0;
    for (const auto& child : parent->children()) entries += !child->destroyRequested();
    grid->childAlignment = entries >= kCentredEntries ? engine::TextAnchor::MiddleLeft
                                                      : engine::TextAnchor::MiddleCenter;
    if (engine::GameObject* obj = list.headPrefab->Instantiate(parent)) {
      obj->SetSiblingIndex(0);
      obj->localScale(engine::Vec3::One());
      if (engine::GameObject* c = obj->GetChild(0))
        ui->itemImage = c->GetComponent<engine::Image>();
      if (engine::GameObject* c = obj->GetChild(1)) ui->num = c->GetComponent<engine::Text>();
      if (engine::GameObject* c = obj->GetChild(2))
        ui->headImage = c->GetComponent<engine::Image>();
    }
  }
  // A kind without a texture name keeps the template's picture.
  engine::Image* image = ui->itemImage.get();
  if (image && names) {
    if (auto name = names->itemName.find(type); name != names->itemName.end()) {
      image->sprite = LoadSprite(base + "/items/" + name->second + "_ui");
      image->SetNativeSize();
    }
  }

  auto info = entry->Add<HeadInfo>();
  info->value = 1;
  info->isRare = config && config->isRare(type);
  list.Nums[type] = entry;

  // A kind with a gold value seen for the first time ever is a discovery: it is presented after
  // the result list and marked in the saved progress at once. Without the discovery list the
  // mark waits for a run that can present it.
  auto discovered = g->Get<DiscoveredItems>();
  engine::Store* store = discovered && config && config->Has(type) ? SavedStore() : nullptr;
  if (store && !store->HasKey(Keys::Disover(type))) {
    discovered->discovers.push_back(type);
    info->isNew = true;
    store->SetInt(Keys::Disover(type), Keys::kMarkerValue);
  }

  if (engine::Image* tag = ui->headImage.get()) {
    if (info->isRare)
      tag->sprite = LoadSprite(base + "/rare_tag");
    else if (info->isNew)
      tag->sprite = LoadSprite(base + "/new_tag");
  }
}

}  // namespace drelmoor
