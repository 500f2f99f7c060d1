/*
 * Draws one cell of the collection book in two steps. Init finds the child objects, picks the
 * pictures and records whether the cell is a needed slot; isCollected(bool) then relies on that
 * record to choose between a mark and a silhouette, so Init has to come first.
 */
#include "game/screens/collection/collect_item.h"

#include <string>

#include "engine/core/engine.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/setup/tables/resouse_config.h"

namespace drelmoor {

void CollectItem::Init(ItemType item, bool needType) {
  isNeedType = needType;
  engine::GameObject* obj = gameObject();
  // The children are looked up once; later calls reuse them and change only the pictures.
  if (!resolved_ && obj) {
    resolved_ = true;
    auto image = [obj](int i) {
      engine::GameObject* c = obj->GetChild(i);
      return engine::Ref<engine::Image>(c ? c->GetComponent<engine::Image>() : nullptr);
    };
    bg = image(0);
    getBG = engine::ObjectRef(obj->GetChild(1));
    itemImg = image(2);
    world = Runner::world.get();
  }
  engine::Resources& resources = engine::Engine::Get().resources();
  // The texture names are the global entity's; without a world the table's own are used.
  const EntityPtr g = world ? world->GetGlobal(0) : nullptr;
  auto names = g ? g->Get<ResouseConfig>() : nullptr;
  const ResouseConfig fallback;
  const ResouseConfig& config = names ? *names : fallback;
  if (engine::Image* image = itemImg.get()) {
    auto it = config.itemName.find(item);
    if (it != config.itemName.end() && !it->second.empty()) {
      if (auto sprite = resources.LoadSprite("Texture/items/" + it->second)) image->sprite = sprite;
    }
  }
  if (engine::Image* back = bg.get()) {
    if (auto sprite = resources.LoadSprite(isNeedType ? kNeedBG : kCellBG)) {
      back->sprite = sprite;
      // Sizes the image from its sprite, so it must follow the assignment above.
      back->SetNativeSize();
    }
  }
}

void CollectItem::isCollected(bool v) {
  isCollected_ = v;
  engine::GameObject* mark = getBG.get();
  if (isNeedType) {
    if (mark) mark->SetActive(v);
    return;
  }
  // A grid cell tells its state by the picture alone, so its mark stays off either way.
  if (mark) mark->SetActive(false);
  engine::Image* image = itemImg.get();
  if (!image) return;
  if (v) {
    // Without a material of its own the picture is drawn in its normal colours.
    image->material = nullptr;
    return;
  }
  // Made only when the scene set none, then kept for later calls.
  if (!material) material = std::make_shared<engine::Material>("Silhouette");
  material->color = {kSilhouette, kSilhouette, kSilhouette, 1};
  image->material = material;
}

}  // namespace drelmoor
