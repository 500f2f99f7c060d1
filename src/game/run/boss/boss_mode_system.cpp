/*
 * Each update turns the countdown into the two labels, and once the time has run out it closes the
 * level by queueing OverBossNotGameOver.
 */
#include "game/run/boss/boss_mode_system.h"

#include <cstdio>

#include "framework/world.h"
#include "game/run/boss/over_boss_not_game_over.h"
#include "game/setup/global_name.h"

namespace drelmoor {

float BossModeSystem::SecondsLeft(const TimeCount& count) {
  const float r = count.time - count.add;
  return r < 0.05f ? 0 : r;
}

std::string BossModeSystem::TimeText(float left) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fs", double(left < 0.05f ? 0 : left));
  return text;
}

void BossModeSystem::update(float) {
  const EntityPtr& bossLv = global();
  auto count = bossLv->Get<TimeCount>();
  auto& counter = bossLv->Need<AnimAddedValue>();
  float left = SecondsLeft(*count);
  if (count->add > count->time) {
    // Without TimeCount the filter no longer matches, so the end is queued just once.
    bossLv->Remove<TimeCount>();
    world()->AddCommand<OverBossNotGameOver>();
    // Gold still being counted up is added at once, since OverBossNotGameOver pays out `value`
    // alone.
    counter.value += counter.add;
    counter.add = 0;
    left = 0;
  }
  const BossUI& ui = bossLv->Need<BossUI>();
  if (engine::Text* time = ui.time.get()) time->text = TimeText(left);
  if (engine::Text* gold = ui.gold.get()) gold->text = WorldEx::ToGoldStr(int(counter.value));
}

}  // namespace drelmoor
