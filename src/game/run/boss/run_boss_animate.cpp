/*
 * Chains the entrance by callbacks: the delay ends in a fade to black, and that fade's end queues
 * RunBossLv and starts the clearing fade, so the switch happens behind a black screen.
 */
#include "game/run/boss/run_boss_animate.h"

#include <memory>

#include "engine/core/engine.h"
#include "framework/world.h"
#include "game/run/boss/boss_steps.h"
#include "game/run/boss/run_boss_lv.h"
#include "game/run/fade_ui.h"
#include "game/screens/sound/sound_id.h"

namespace drelmoor {

void RunBossAnimate::Execute() {
  World* w = world();
  auto ui = global()->Get<BossUI>();
  if (engine::GameObject* banner = ui->tip.get()) banner->SetActive(true);

  std::weak_ptr<BossUI> weakUI = ui;
  engine::Engine::Get().Delay(kBannerTime, [w, weakUI] {
    // `global()` here is BossLv, while the fade sits on global entity 0.
    EntityPtr g = w->GetGlobal(0);
    if (!g) return;
    if (auto fade = g->Get<FadeUI>()) fade->active(true);
    std::weak_ptr<Entity> weak = g;
    BossSteps::FadeToBlack(g, kToBlack, [w, weak, weakUI] {
      w->AddCommand<RunBossLv>();
      BossSteps::FadeToClear(weak.lock(), kToClear, [weak, weakUI] {
        // The banner goes last, which keeps BossUI::showing() true until the screen is clear.
        if (auto ui = weakUI.lock())
          if (engine::GameObject* banner = ui->tip.get()) banner->SetActive(false);
        if (EntityPtr e = weak.lock())
          if (auto fade = e->Get<FadeUI>()) fade->active(false);
      });
    });
    BossSteps::ChangeMusic(*w, SoundId::boss, kBossVolume, kBossFadeIn);
  });
}

}  // namespace drelmoor
