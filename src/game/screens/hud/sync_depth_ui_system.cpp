/*
 * Derives the player's depth from its position, stores it in Player, and then shows that fresh
 * value on the gauge and on the run-end line, if there is one.
 */
#include "game/screens/hud/sync_depth_ui_system.h"

#include <algorithm>
#include <string>

#include "game/digsite/first_digging.h"
#include "game/run/over_line_ui.h"

namespace drelmoor {

float SyncDepthUISystem::MarkerY(int depth, int final) {
  // With final 200, depth 50 gives 375, while depth 300 gives -1500 and is held at -750. The casts
  // matter: integer division would give 0 for depths short of the bottom.
  const float y = (0.5f - static_cast<float>(depth) / static_cast<float>(final)) * kGaugeLength;
  return std::max(y, -kGaugeLength / 2);
}

void SyncDepthUISystem::update(float) {
  Entity& g = *global();
  DepthUI& ui = g.Need<DepthUI>();
  Player& player = g.Need<Player>();
  // `max` is at least 2, so the bottom shows as 1 or deeper.
  const int final = g.Need<MapConfig>().GetMap(g.Need<Level>().value).max() - 1;

  // The remainder takes the sign of the starting depth.
  const auto first = g.Get<FirstDigging>();
  const int odd = first ? first->depth % 2 : 0;
  // Position (3, 4) with offset 10 and an odd positive start gives 18.
  player.depth = player.curPos.x + player.curPos.y + player.offset + odd;

  if (auto* t = ui.bestTxt.get()) t->text = std::to_string(player.bestDepth);
  if (auto* t = ui.movedTxt.get()) t->text = std::to_string(player.depth);
  if (auto* t = ui.finalTxt.get()) t->text = std::to_string(final);
  if (engine::GameObject* marker = ui.moved.get())
    marker->localPosition({0, MarkerY(player.depth, final), 0});
  if (auto line = g.Get<OverLineUI>())
    if (auto* t = line->text.get()) t->text = std::to_string(player.depth) + "M";
}

}  // namespace drelmoor
