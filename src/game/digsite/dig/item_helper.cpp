/*
 * Every check that can refuse a find runs before the cell is changed, so a false result leaves the
 * cell as it was. After that Item gets its gold, the picture is built under the cell's object, and
 * one random roll decides on doubling. The picture may be missing and the find still counts as
 * placed.
 */
#include "game/digsite/dig/item_helper.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "game/digsite/dig/cell_clean.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/progression/level.h"
#include "game/setup/tables/item_config.h"
#include "game/setup/tables/resouse_config.h"

namespace drelmoor {

bool ItemHelper::AddItem(const EntityPtr& global, const EntityPtr& cell, ItemType type,
                         float extraFlishRate) {
  if (!global || !cell) return false;
  auto names = global->Get<ResouseConfig>();
  if (!names) return false;
  auto name = names->itemName.find(type);
  if (name == names->itemName.end() || name->second.empty()) return false;
  // CellClean::RemoveFind destroys one picture per call, so a second find here would leave its
  // picture behind.
  if (cell->Has<Item>()) {
    engine::Log("find " + ItemTypeName(type) + " not placed: the cell already holds one");
    return false;
  }

  auto item = cell->Add<Item>();
  item->itemType = type;
  auto config = global->Get<ItemConfig>();
  // A kind without an entry in ItemConfig is still placed, worth 0 even when doubled.
  item->gold = config && config->Has(type) ? config->GetGold(type) : 0;

  // The picture: the find template inside the cell, its first child showing the find and its
  // second the flash highlight.
  engine::GameObject* find = nullptr;
  auto grounds = global->Get<Grounds>();
  engine::GameObject* holder = CellClean::ObjectOf(cell);
  if (grounds && grounds->itemPrefab && holder) {
    // Parented directly to the cell's object, since RemoveFind looks for the picture among that
    // object's children.
    find = grounds->itemPrefab->Instantiate(holder);
    if (find) {
      find->localPosition({0, 0, 0});
      if (find->childCount() > 0)
        if (auto* r = find->GetChild(0)->GetComponent<engine::SpriteRenderer>())
          r->sprite = engine::Engine::Get().resources().LoadSprite("Texture/items/" + name->second);
    }
  } else if (holder) {
    engine::LogOnce("finds.noprefab", "finds: no find template, finds are not shown");
  }

  float rate = extraFlishRate;
  // Zero means "use the default", and a missing Level counts as a later map.
  if (rate == 0) {
    auto level = global->Get<Level>();
    rate = level && level->value == 0 ? kFirstMapFlashRate : kFlashRate;
  }
  const float r = engine::Engine::Get().random().Range(0.0f, 100.0f);
  // With a rate of 15, a roll of 14.9 turns 40 gold into 80, while 15.0 leaves it at 40.
  if (r < rate) {
    item->gold *= 2;
    if (type != ItemType::Tnt && find && find->childCount() > 1) find->GetChild(1)->SetActive(true);
  }
  return true;
}

}  // namespace drelmoor
