/*
 * Runs a chain of tests that each end the command early, from the kind of run through the cell,
 * the digs and the depth to the scene's parts and the saved run count. Once all pass, it marks the
 * run, clears the touches and queues RunBossAnimate, which plays the way in.
 */
#include "game/run/boss/check_entry_boss_lv.h"

#include "engine/core/log.h"
#include "framework/world.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/energy.h"
#include "game/digsite/ground.h"
#include "game/digsite/item.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/run/boss/boss_random.h"
#include "game/run/boss/boss_ui.h"
#include "game/run/boss/run_boss_animate.h"
#include "game/run/fade_ui.h"
#include "game/screens/popups/rate_us_ui.h"
#include "game/setup/global_name.h"
#include "game/setup/tables/map_config.h"

namespace drelmoor {

void CheckEntryBossLv::Execute() {
  const EntityPtr& g = global();
  auto income = g->Get<ExtraIncome>();
  if ((income && income->Mutl == 2) || g->Has<AutoDig>()) return;

  const Player& player = g->Need<Player>();
  const engine::Vec2i c = player.curPos;
  EntityPtr cell = g->Need<Grounds>().Get(c);
  if (!cell || cell->Has<Item>() || cell->Has<BtmDepth>() || cell->Has<Digged>()) return;

  auto digs = g->Get<DigCount>();
  if (!digs || digs->cur >= digs->max) return;

  auto maps = g->Get<MapConfig>();
  auto level = g->Get<Level>();
  if (!maps || maps->datas.empty()) return;
  const int bottom = maps->GetMap(level ? level->value : 0).max();
  // A cell's row is x + y. With a bottom of 20, row 16 leaves 20 - 16 - 1 = 3 rows and passes; row
  // 17 leaves 2 and does not.
  if (bottom - c.x - c.y - 1 < kRowsLeft) return;

  // Without the boss screen or the fade the boss level could not run to its end, and the run
  // would be left with its touches cleared.
  EntityPtr bossLv = WorldEx::GetGlobal(*world(), GlobalName::BossLv);
  if (!bossLv || !bossLv->Has<BossUI>() || !g->Has<FadeUI>()) {
    engine::LogOnce("boss:missing", "boss level: no boss screen or fade in the scene; none starts");
    return;
  }

  BossGrounds& boss = g->Need<BossGrounds>();
  const int runs = boss.noCount();
  if (runs == 0) return;
  int next = kAfterSure;
  if (runs != kSureRun) {
    const float f = BossRandom::Percent();
    // With 40 digs the limit is 20 / 40 = 0.5 percent, so a draw of 0.5 passes and 0.6 does not;
    // more digs mean a lower chance per cell.
    if (f > kChance / float(digs->max)) return;
    next = kAfterDrawn;
  }
  boss.noCount(next);
  if (boss.runned) return;

  boss.runned = true;
  g->Need<Toucher>().ClearEvent();
  engine::Log("boss level at cell (" + std::to_string(c.x) + ", " + std::to_string(c.y) + ")");
  world()->AddCommand<RunBossAnimate>();
  if (auto rate = g->Get<RateUsUI>()) rate->SetBoss();
}

}  // namespace drelmoor
