#include "game/screens/start/map_awake.h"

#include <memory>

#include "framework/world.h"
#include "game/progression/level.h"
#include "game/run/restart/re_start_game.h"
#include "game/screens/sound/sound_utility.h"
#include "game/screens/start/show_map.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {

float MapAwake::ScrollFor(int level, int maps) {
  if (maps < 2) return 0;
  return float(level) / float(maps - 1) + 0.1f;
}

void MapAwake::Execute() {
  // The buttons live in the scene and the screen's component on global entity 0; the handles to
  // the buttons are weak, so holding the component here makes no cycle. The world outlives the
  // scene's buttons.
  World* w = world();
  std::shared_ptr<MapUI> ui = global()->Get<MapUI>();
  const int n = int(ui->btns.size());
  for (int i = 0; i < n; ++i) {
    engine::Button* button = ui->btns[size_t(i)].get();
    if (!button) continue;
    const int map = n - 1 - i;
    button->onClick.AddListener([w, map] {
      SoundUtility::Play(kClickSound, false, 1);
      if (EntityPtr g = w->GetGlobal(0))
        if (auto level = g->Get<Level>()) level->value = map;
      w->AddCommand<ShowMap>();
    });
  }
  // Playing and closing both leave for the start screen of the current map.
  auto leave = [w, ui] {
    if (EntityPtr g = w->GetGlobal(0))
      if (auto toucher = g->Get<Toucher>()) toucher->Enable = true;
    ui->active(false);
    w->AddCommand<ReStartGame>();
  };
  if (engine::Button* go = ui->go.get()) go->onClick.AddListener(leave);
  if (engine::Button* close = ui->close.get()) close->onClick.AddListener(leave);
  if (engine::Button* open = ui->open.get()) {
    open->onClick.AddListener([w, ui, n] {
      EntityPtr g = w->GetGlobal(0);
      auto level = g ? g->Get<Level>() : nullptr;
      if (engine::ScrollRect* scroll = ui->scroll.get())
        scroll->verticalNormalizedPosition(ScrollFor(level ? level->value : 0, n));
      w->AddCommand<ShowMap>();
    });
  }
}

}  // namespace drelmoor
