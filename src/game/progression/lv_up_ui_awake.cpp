#include "game/progression/lv_up_ui_awake.h"

#include <memory>

#include "framework/world.h"
#include "game/run/restart/re_start_game.h"

namespace drelmoor {

void LvUpUIAwake::Execute() {
  std::shared_ptr<LvUpUI> ui = global()->Get<LvUpUI>();
  if (engine::Button* button = ui->continueBtn.get()) {
    // The button lives in the scene and the screen's component on global entity 0; the handle
    // to the button is weak, so holding the component here makes no cycle. The world outlives
    // the scene's buttons.
    World* w = world();
    button->onClick.AddListener([ui, w] {
      ui->active(false);
      w->AddCommand<ReStartGame>();
    });
  }
  ui->active(false);
}

}  // namespace drelmoor
