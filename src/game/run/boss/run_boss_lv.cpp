/*
 * Runs the tapping part of the boss level. Execute shows the screen, starts the clock, zeroes the
 * click count and hangs two handlers on the Toucher of global entity 0. Each touch then reaches
 * Tap, which takes the gold from the map's table, adds it to the AnimAddedValue counter and spawns
 * the effect and the label; the touch's end reaches Release. State is split over two entities:
 * entity 0 holds the grounds, level and label template, the BossLv global the screen, clock and
 * counter. Until Execute has added the clock, Tap ignores touches.
 */
#include "game/run/boss/run_boss_lv.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "framework/errors.h"
#include "framework/scene_camera.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/progression/item_gold_ui.h"
#include "game/progression/level.h"
#include "game/run/boss/boss_grounds.h"
#include "game/run/boss/boss_random.h"
#include "game/run/boss/boss_steps.h"
#include "game/screens/sound/sound_id.h"
#include "game/screens/sound/sound_utility.h"
#include "game/screens/sound/vibrator.h"
#include "game/setup/tables/item_config.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/touch/toucher.h"
#include "toolkit/tweens/move_to.h"
#include "toolkit/tweens/scale_to.h"

namespace drelmoor {
namespace {

template <Component T>
std::shared_ptr<T> GetOrAdd(const EntityPtr& e) {
  if (auto c = e->Get<T>()) return c;
  return e->Add<T>();
}

engine::Vec3 Flat(float s) {
  return {s, s, s};
}

// The tap's effect where the finger is, in the world.
void TapEffect(World& world, const EntityPtr& g, engine::Vec2 p) {
  auto cam = g ? g->Get<SceneCamera>() : nullptr;
  // The engine's main camera stands in only when the SceneCamera component is missing; a component
  // whose reference is empty leaves the tap without an effect.
  engine::Camera* camera = cam ? cam->main.get() : engine::Camera::main();
  if (!camera) return;
  const engine::Vec3 w = camera->ScreenToWorldPoint({p.x, p.y, RunBossLv::kEffectDistance});
  BossSteps::Effect(world, "Prefabs/Effect/BossGoldEffect",
                    {w.x, w.y - RunBossLv::kEffectDrop, w.z});
}

// The tap's gold rising from the finger on the boss screen; the label ends itself after its
// flight.
void TapLabel(World& world, const EntityPtr& g, const BossUI& ui, engine::Vec2 p, int gold,
              bool doubled) {
  auto config = g ? g->Get<ItemConfig>() : nullptr;
  if (!config || !config->goldPrefab) {
    engine::LogOnce("boss:goldui", "boss level: no gold label template, taps show no gold");
    return;
  }
  EntityPtr label;
  try {
    label = WorldEx::AddEntity(world, *config->goldPrefab);
  } catch (const NotFoundEntitiyPrefabException& e) {
    engine::LogOnce("boss:goldui", std::string("boss level: ") + e.what());
    return;
  }
  auto shown = GetOrAdd<RenderdObject>(label);
  shown->useLocal = true;
  const engine::Vec2 half = engine::Engine::Get().screenSize() * 0.5f;
  // Moves the origin from the screen's corner to its centre: on a 1080 by 1920 screen a tap at
  // (540, 1160) becomes (0, 200).
  const engine::Vec3 c{p.x - half.x, p.y - half.y, 0};
  if (engine::GameObject* o = shown->value.get()) {
    if (engine::GameObject* screen = ui.parent.get()) o->SetParent(screen, false);
    o->localScale({RunBossLv::kLabelScale, RunBossLv::kLabelScale, 1});
    o->localPosition(c);
  }
  GetOrAdd<Position>(label)->value = c;
  GetOrAdd<Scale>(label)->value = Flat(0);
  if (auto parts = label->Get<ItemGoldUI>()) {
    parts->SetGold(std::to_string(gold));
    parts->ShowOutline(true);
    if (engine::GameObject* extra = parts->extra.get()) extra->SetActive(doubled);
    // The stone's gold has no picture of a find.
    if (engine::Image* image = parts->image.get()) image->gameObject()->SetActive(false);
  }

  // The callbacks are stored in tweens on the label itself, so a strong pointer here would make
  // the label keep itself alive.
  std::weak_ptr<Entity> weak = label;
  const float height = engine::Engine::Get().screenSize().y;
  // The scale goes from 0 to 1.8 to 1.5 in 0.3 s, and the flight starts only from the second
  // step's callback, so the label is switched off about 1.1 s after the tap.
  GetOrAdd<ScaleTo>(label)
      ->To(Flat(RunBossLv::kLabelPop), RunBossLv::kPopTime, nullptr, Ease::Square1)
      .To(
          Flat(RunBossLv::kLabelScale), RunBossLv::kSettleTime,
          [weak, c, height] {
            EntityPtr self = weak.lock();
            if (!self) return;
            GetOrAdd<MoveTo>(self)->To(
                c + engine::Vec3{0, height, 0}, RunBossLv::kFlightTime,
                [weak] {
                  if (EntityPtr e = weak.lock()) GetOrAdd<Active>(e)->value = false;
                },
                Ease::Square);
          },
          Ease::Square1);
}

}  // namespace

void RunBossLv::Tap(World& world, const EntityPtr& bossLv, engine::Vec2 p) {
  auto clock = bossLv ? bossLv->Get<TimeCount>() : nullptr;
  // A missing clock and one that has run out both end the tap before anything is counted; with a
  // limit of 7, a tap at exactly 7 still counts.
  if (!clock || clock->add > clock->time) return;
  auto ui = bossLv->Get<BossUI>();
  auto counter = bossLv->Get<AnimAddedValue>();
  EntityPtr g = world.GetGlobal(0);
  auto boss = g ? g->Get<BossGrounds>() : nullptr;
  if (!ui || !counter || !boss) return;

  boss->clickCount += 1;
  Vibrator::Vibrate(kTapVibration);
  SoundUtility::Play(SoundId::digMenual, false, 1);
  TapEffect(world, g, p);

  auto level = g->Get<Level>();
  int gold = boss->goldConfg[size_t(BossGrounds::MapIndex(level ? level->value : 0))];
  const bool doubled = BossRandom::Percent() < kDoubleChance;
  if (doubled) gold *= 2;
  // The added amount accumulates from tap to tap, while the speed is overwritten by the latest
  // one: a base of 10, doubled, adds 20 and sets the speed to 160.
  counter->add += float(gold);
  counter->speed = float(gold) * 8;
  TapLabel(world, g, *ui, p, gold, doubled);

  if (doubled) {
    if (engine::GameObject* flash = ui->flish.get()) {
      flash->SetActive(true);
      engine::ObjectRef shown = flash;
      // The wait keeps a reference and resolves it again at the end, since the flash object may be
      // gone by then.
      WorldEx::Wait(world, kFlashTime, [shown] {
        if (engine::GameObject* o = shown.get()) o->SetActive(false);
      });
    }
    if (auto shake = ui->shake ? ui->shake->Get<CountShake>() : nullptr) shake->isRun = true;
  }
  if (auto pulse = ui->stone ? ui->stone->Get<ObjScale>() : nullptr) pulse->isRun = true;
}

void RunBossLv::Release(const EntityPtr& bossLv) {
  auto ui = bossLv ? bossLv->Get<BossUI>() : nullptr;
  if (auto pulse = ui && ui->stone ? ui->stone->Get<ObjScale>() : nullptr) pulse->isRun = false;
}

void RunBossLv::Execute() {
  World* w = world();
  const EntityPtr& bossLv = global();
  auto ui = bossLv->Get<BossUI>();
  if (engine::GameObject* screen = ui->parent.get()) screen->SetActive(true);

  EntityPtr g = w->GetGlobal(0);
  auto boss = g ? g->Get<BossGrounds>() : nullptr;
  auto level = g ? g->Get<Level>() : nullptr;
  // A new clock replaces any earlier one, so no old count carries over. Without BossGrounds it
  // gets the first table entry, 7 s; a missing Level reads as map 0.
  bossLv->Remove<TimeCount>();
  auto count = bossLv->Add<TimeCount>();
  count->time = boss ? boss->timeConfg[size_t(BossGrounds::MapIndex(level ? level->value : 0))]
                     : kBossTimeConfg[0];
  count->speed = 1;
  count->add = 0;
  if (boss) boss->clickCount = 0;

  auto toucher = g ? g->Get<Toucher>() : nullptr;
  if (!toucher) return;
  // The handlers live on global entity 0, so they hold the BossLv global weakly.
  std::weak_ptr<Entity> weak = bossLv;
  // The world is captured as a plain pointer, so it must outlive these handlers.
  toucher->onStart = [w, weak](engine::Vec2 p) {
    if (EntityPtr e = weak.lock()) Tap(*w, e, p);
  };
  toucher->onEnd = [weak](engine::Vec2) { Release(weak.lock()); };
}

}  // namespace drelmoor
