#include "game/digsite/dig/add_other_info.h"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite_renderer.h"
#include "framework/world.h"
#include "game/digsite/dig/cell_clean.h"
#include "game/digsite/dig/item_helper.h"
#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/progression/level.h"
#include "game/setup/tables/hole_config.h"
#include "game/setup/tables/item_config.h"
#include "game/setup/tables/map_config.h"
#include "toolkit/helpers/random_help.h"

namespace drelmoor {
namespace {

// The first rows below the surface are plain ground.
constexpr int kPlainRows = 3;
// Cavities lie only this close to the map's bottom, in rows.
constexpr int kCavityRows = 40;
// A find beside an explosive: the chance (out of 100) that one is placed, and its flash chance.
constexpr int kBesideTntChance = 59;
constexpr float kBesideTntFlashRate = 70;
// Flash chance of the finds of the bonus layout.
constexpr float kDoubleFlashRate = 30;

int RandomInt(int min, int max) {
  return engine::Engine::Get().random().Range(min, max);
}

template <Component T>
void Mark(const EntityPtr& cell) {
  if (!cell->Has<T>()) cell->Add<T>();
}

// The map in play, or null (logged once) when the level lies outside the maps.
const MapData* CurrentMap(const MapConfig& maps, const Entity& g, int* levelOut) {
  auto level = g.Get<Level>();
  const int lv = level ? level->value : 0;
  *levelOut = lv;
  if (lv < 0 || lv >= static_cast<int>(maps.datas.size())) {
    engine::LogOnce("finds.level" + std::to_string(lv),
                    "finds: level " + std::to_string(lv) + " has no map; the ground stays empty");
    return nullptr;
  }
  return &maps.datas[lv];
}

void LogBadIndex(const char* what, int index, int x, int y) {
  engine::Log(std::string("finds: ") + what + " " + std::to_string(index) + " at (" +
              std::to_string(x) + ", " + std::to_string(y) + ") is past its table; nothing placed");
}

// The bottom of the map: the last band's last row is dug out, the next two rows are floors and
// everything deeper is solid (the floors' shapes follow BtmDepth every frame). `v` is the rows
// left to the map's bottom.
void MakeBottom(const Entity& g, const EntityPtr& cell, int v) {
  Mark<Digged>(cell);
  if (!cell->Has<BtmDepth>()) cell->Add<BtmDepth>()->value = v;
  auto grounds = g.Get<Grounds>();
  if (v <= 1 && grounds && grounds->bottomUI)
    if (engine::GameObject* obj = CellClean::ObjectOf(cell))
      if (auto* r = obj->GetComponent<engine::SpriteRenderer>()) r->sprite = grounds->bottomUI;
}

// A find of the band, or on an odd row left to the bottom an explosive when `explosive`. The
// band's first kind only fills the bounds: a draw that lands there places nothing.
void PlaceFind(const EntityPtr& g, const EntityPtr& cell, const SubMapData& band, int v,
               bool explosive, int x, int y) {
  if (v % 2 != 0 && explosive) {
    ItemHelper::AddItem(g, cell, ItemType::Tnt, 0);
    return;
  }
  const int k = RandomHelp::RandomTake(band.rates);
  if (k <= 0) return;
  if (k >= static_cast<int>(band.types.size())) {
    LogBadIndex("kind", k, x, y);
    return;
  }
  ItemHelper::AddItem(g, cell, band.types[k], 0);
}

// A cavity of a random basic shape, unless the cell has one; the hole table keeps its cells.
void PlaceCavity(const Entity& g, const EntityPtr& cell) {
  auto holes = g.Get<HoleConfig>();
  if (!holes || holes->basicTypes.empty()) return;
  if (cell->Has<HoleType>()) return;
  cell->Add<HoleType>()->type = RandomInt(0, static_cast<int>(holes->basicTypes.size()));
  holes->entities.push_back(cell);
}

// Next to an explosive there may be one more find; the walk ends at the first neighbour that is
// missing or empty.
void MaybePlaceBesideExplosive(const EntityPtr& g, const EntityPtr& cell, const SubMapData& band,
                               int x, int y) {
  auto grounds = g->Get<Grounds>();
  if (!grounds) return;
  for (const engine::Vec2i& side : AddNormal::sides) {
    EntityPtr other = grounds->Get(x + side.x, y + side.y);
    auto item = other ? other->Get<Item>() : nullptr;
    if (!item) return;
    if (item->itemType != ItemType::Tnt) continue;
    if (RandomInt(0, 100) <= kBesideTntChance) {
      const int j = RandomInt(0, static_cast<int>(band.types.size()));
      ItemHelper::AddItem(g, cell, band.types[j], kBesideTntFlashRate);
    }
    return;
  }
}

}  // namespace

void NullAddInfo::Add(World&, const EntityPtr&, int, int) {}

void AddNormal::Add(World& world, const EntityPtr& cell, int x, int y) {
  const int d = x + y;
  if (d < kPlainRows || !cell) return;
  EntityPtr g = world.GetGlobal(0);
  auto maps = g ? g->Get<MapConfig>() : nullptr;
  if (!maps) return;
  int lv = 0;
  const MapData* map = CurrentMap(*maps, *g, &lv);
  if (!map) return;

  // Rows left to the map's bottom.
  const int v = map->max() - d - 1;
  if (!map->GetSub(d + 1)) {
    MakeBottom(*g, cell, v);
    return;
  }
  const SubMapData* band = map->GetSub(d);
  if (!band) return;
  if (band->types.empty()) {
    // The passages between the bands are dug out from the start.
    Mark<Digged>(cell);
    return;
  }
  if (lv >= static_cast<int>(maps->mineralProbability.size())) {
    LogBadIndex("map", lv, x, y);
    return;
  }

  const float p = maps->mineralProbability[lv] * 100;
  // 0: a find of the band, 1: an explosive, 2: a cavity, 3 (or none): maybe a find beside an
  // explosive.
  const int r = RandomHelp::RandomTake({p, p + 3, p + 3.5f, 100});
  if (r <= 1)
    PlaceFind(g, cell, *band, v, r == 1, x, y);
  else if (r == 2 && v < kCavityRows)
    PlaceCavity(*g, cell);
  else
    MaybePlaceBesideExplosive(g, cell, *band, x, y);
}

void AddDoubleEarning::Add(World& world, const EntityPtr& cell, int x, int y) {
  const int d = x + y;
  // Three rows with finds, three without, below the plain rows.
  if (d < kPlainRows || d % 6 <= 2 || !cell) return;
  try {
    EntityPtr g = world.GetGlobal(0);
    auto maps = g ? g->Get<MapConfig>() : nullptr;
    auto items = g ? g->Get<ItemConfig>() : nullptr;
    if (!maps || !items) throw std::runtime_error("no map or find tables on the global entity");
    auto level = g->Get<Level>();
    const int lv = level ? level->value : 0;
    if (lv < 0 || lv >= static_cast<int>(maps->datas.size()))
      throw std::out_of_range("level " + std::to_string(lv) + " has no map");
    const std::vector<ItemType>& kinds = maps->datas[lv].GetTotalTypes(*items);
    if (kinds.empty()) throw std::out_of_range("the map has no kinds to place");
    ItemHelper::AddItem(g, cell, kinds[RandomInt(0, static_cast<int>(kinds.size()))],
                        kDoubleFlashRate);
  } catch (const std::exception& e) {
    engine::LogOnce(std::string("finds.double:") + e.what(),
                    std::string("error: bonus finds at (") + std::to_string(x) + ", " +
                        std::to_string(y) + ") not placed: " + e.what());
  }
}

}  // namespace drelmoor
