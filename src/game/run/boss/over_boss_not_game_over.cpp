/*
 * Winds the boss level down through a chain of delayed steps: Execute() waits out the burst,
 * shakes the stage, waits again, and Leave() fades to black and changes the music. At full black
 * OnBlack() hides the boss screen, pays the counted gold and queues TouchToMove. The steps hold
 * global entity 0 weakly, so the chain stops if it goes away meanwhile.
 */
#include "game/run/boss/over_boss_not_game_over.h"

#include <memory>

#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/digsite/miner/touch_to_move.h"
#include "game/progression/anim_gold_ui.h"
#include "game/run/boss/boss_grounds.h"
#include "game/run/boss/boss_steps.h"
#include "game/run/boss/boss_ui.h"
#include "game/run/boss/show_boss_over_effect.h"
#include "game/screens/sound/sound_id.h"
#include "game/screens/sound/vibrator.h"
#include "game/setup/global_name.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

int Taps(const EntityPtr& g) {
  auto boss = g ? g->Get<BossGrounds>() : nullptr;
  return boss ? boss->clickCount : 0;
}

// The screen is black: the boss screen goes, its gold joins the run and digging resumes.
void OnBlack(World& w, const EntityPtr& g) {
  std::weak_ptr<Entity> weak = g;
  BossSteps::FadeToClear(g, 1, [weak] {
    if (EntityPtr e = weak.lock())
      if (auto fade = e->Get<FadeUI>()) fade->active(false);
  });
  if (EntityPtr bossLv = WorldEx::GetGlobal(w, GlobalName::BossLv)) {
    if (auto ui = bossLv->Get<BossUI>())
      if (engine::GameObject* screen = ui->parent.get()) screen->SetActive(false);
    if (auto counter = bossLv->Get<AnimAddedValue>()) {
      // The total is taken before the counter is reset, and its fraction is dropped: 57.9 pays 57,
      // and anything under 1 makes no label.
      const float total = counter->value;
      counter->Reset();
      if (int(total) > 0) AnimGoldUI::Run(w, {0, 0, 0}, int(total), ItemType::Boss);
    }
  }
  w.AddCommand<TouchToMove>();
}

// Half a second after the burst: the fade to black and the change of music.
void Leave(World& w, const EntityPtr& g) {
  // The overlay must be active before the fade can show; OnBlack() has it switched off once the
  // screen is clear again.
  if (auto fade = g->Get<FadeUI>()) fade->active(true);
  World* wp = &w;
  std::weak_ptr<Entity> weak = g;
  BossSteps::FadeToBlack(g, 1, [wp, weak] {
    if (EntityPtr e = weak.lock()) OnBlack(*wp, e);
  });
  BossSteps::ChangeMusic(w, SoundId::bgm, OverBossNotGameOver::kMusicVolume,
                         OverBossNotGameOver::kMusicFadeIn);
}

}  // namespace

void OverBossNotGameOver::Execute() {
  World* w = world();
  const EntityPtr& g = global();
  Vibrator::Vibrate(kVibration);
  if (auto toucher = g->Get<Toucher>()) toucher->ClearEvent();

  // With taps the fade starts after 0.5 + 0.5 = 1 second; without any, burst and shake are skipped
  // and only the second wait remains.
  float d = 0;
  if (Taps(g) != 0) {
    w->AddCommand<ShowBossOverEffect>();
    d = kBurstTime;
  }
  std::weak_ptr<Entity> weak = g;
  WorldEx::Wait(*w, d, [w, weak] {
    EntityPtr global = weak.lock();
    if (!global) return;
    if (Taps(global) != 0) {
      Vibrator::Vibrate(kVibration);
      if (EntityPtr bossLv = WorldEx::GetGlobal(*w, GlobalName::BossLv))
        if (auto ui = bossLv->Get<BossUI>())
          if (auto shake = ui->shake ? ui->shake->Get<CountShake>() : nullptr) shake->isRun = true;
    }
    WorldEx::Wait(*w, kBeforeFade, [w, weak] {
      if (EntityPtr e = weak.lock()) Leave(*w, e);
    });
  });
}

}  // namespace drelmoor
