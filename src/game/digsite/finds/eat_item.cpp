#include "game/digsite/finds/eat_item.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "framework/errors.h"
#include "framework/scene_camera.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/digsite/dig/genrate_effect.h"
#include "game/digsite/ground.h"
#include "game/progression/anim_gold_ui.h"
#include "game/progression/gold.h"
#include "game/progression/item_gold_ui.h"
#include "game/screens/sound/sound_id.h"
#include "game/screens/sound/sound_utility.h"
#include "game/screens/sound/vibrator.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {
namespace {

// Vibration lengths in milliseconds.
constexpr int64_t kVibrateEmpty = 30;
constexpr int64_t kVibrateFlashing = 30;
constexpr int64_t kVibratePlain = 80;
constexpr int64_t kVibrateTnt = 100;

// Where the gold label starts beside the find, in logical pixels, by the side the miner digs.
constexpr engine::Vec2 kLabelOffsetRight{20, 0};
constexpr engine::Vec2 kLabelOffsetLeft{-15, 0};

constexpr const char* kBlastEffect = "Prefabs/Effect/bone";

// The cell's scene object, or null when it has none (any more).
engine::GameObject* CellObject(const EntityPtr& cell) {
  auto renderd = cell->Get<RenderdObject>();
  return renderd ? renderd->value.get() : nullptr;
}

// A grid entry the blast can open: present and not yet handed back to the pool.
bool Usable(const EntityPtr& cell) {
  if (!cell) return false;
  auto active = cell->Get<Active>();
  return !active || active->value;
}

// Takes the find out of the cell: its object (the first child of the cell's object that is not
// already on its way out) and its Item.
void RemoveFind(const EntityPtr& cell) {
  if (engine::GameObject* obj = CellObject(cell)) {
    for (const auto& child : obj->children()) {
      if (child->destroyRequested()) continue;
      child->Destroy();
      break;
    }
  }
  cell->Remove<Item>();
}

// Runs an effect maker; an effect whose template is missing is skipped with a log line, so the
// pickup goes on without it.
template <class Fn>
void Effect(const char* what, Fn&& make) {
  try {
    make();
  } catch (const NotFoundEntitiyPrefabException& e) {
    engine::LogOnce(std::string("effect:") + what, std::string("effect skipped: ") + e.what());
  }
}

}  // namespace

void EatItem::Execute() {
  const auto& player = global()->Need<Player>();
  Eat(global()->Need<Grounds>().Get(player.curPos), false);
}

void EatItem::Eat(const EntityPtr& cell, bool special) {
  if (!cell) return;
  auto found = cell->Get<Item>();
  if (!found) {
    Vibrator::Vibrate(kVibrateEmpty);
    return;
  }
  // A cell whose object went back to the pool has nothing to show a pickup at.
  if (!CellObject(cell)) return;
  SoundUtility::Stop(SoundId::digGround);

  if (found->itemType == ItemType::Tnt) {
    Vibrator::Vibrate(kVibrateTnt);
    SoundUtility::Play(SoundId::TNT, false, 1);
    Blast(cell);
    return;
  }

  const int gold = found->gold;
  const ItemType type = found->itemType;
  EatNormal(cell, special);
  if (special) return;
  const bool flashing = gold == 2 * global()->Need<ItemConfig>().GetGold(type);
  Vibrator::Vibrate(flashing ? kVibrateFlashing : kVibratePlain);
}

void EatItem::Dig(const EntityPtr& cell) {
  if (cell->Has<Digged>()) return;
  if (auto id = cell->Get<Id>())
    Effect("dig", [&] { GenrateEffect::GenrateDigGround(*world(), id->x, id->y); });
  cell->Add<Digged>();
}

void EatItem::Blast(const EntityPtr& cell) {
  World& w = *world();
  const engine::Vec3 at = CellObject(cell)->position();
  if (const engine::Template* prefab =
          engine::Engine::Get().resources().LoadTemplate(kBlastEffect)) {
    Effect("blast", [&] {
      EntityPtr effect = WorldEx::AddEntity(w, *prefab);
      if (auto renderd = effect->Get<RenderdObject>())
        if (engine::GameObject* o = renderd->value.get()) o->position(at);
      if (auto pos = effect->Get<Position>()) pos->value = at;
    });
  }

  Dig(cell);
  RemoveFind(cell);

  auto id = cell->Get<Id>();
  if (!id) return;
  const int x = id->x, y = id->y;
  const Grounds& grounds = global()->Need<Grounds>();
  for (int i = 0; i <= 2; ++i) {
    for (int j = 0; j <= 2; ++j) {
      if (i == 0 && j == 0) continue;
      EntityPtr other = grounds.Get(x + i, y + j);
      if (!Usable(other)) continue;
      Dig(other);
      Eat(other, true);
    }
  }
}

void EatItem::EatNormal(const EntityPtr& cell, bool special) {
  World& w = *world();
  const EntityPtr& g = global();
  const Item found = *cell->Get<Item>();
  if (!special) SoundUtility::Play(SoundId::digMenual1, false, 1);

  // The label starts beside the find, in the canvas' space (origin at the screen's centre).
  engine::Engine& e = engine::Engine::Get();
  const engine::Vec2 half = e.screenSize() * 0.5f;
  engine::Vec2 screen = half;
  auto cam = g->Get<SceneCamera>();
  engine::Camera* camera = cam && cam->main ? cam->main.get() : engine::Camera::main();
  if (camera) screen = camera->WorldToScreenPoint(CellObject(cell)->position());
  const engine::Vec2 start =
      screen - half + (g->Need<Player>().sign > 0 ? kLabelOffsetRight : kLabelOffsetLeft);

  auto income = g->Get<ExtraIncome>();
  const int mutl = income ? income->Mutl : 1;
  if (EntityPtr label =
          AnimGoldUI::Run(w, {start.x, start.y, 0}, found.gold * mutl, found.itemType)) {
    if (auto ui = label->Get<ItemGoldUI>()) ui->ShowOutline(special);
  }
  Effect("eat", [&] { GenrateEffect::GenrateEatItem(w, cell); });
  RemoveFind(cell);
}

}  // namespace drelmoor
