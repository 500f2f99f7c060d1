#include "game/run/end/game_over.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/digsite/dig/dig_the_hole.h"
#include "game/digsite/energy.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/ground/adjust_ground_depth.h"
#include "game/digsite/ground/genrate_a_ground.h"
#include "game/digsite/ground/genrate_ground.h"
#include "game/progression/run_earnings.h"
#include "game/run/boss/boss_grounds.h"
#include "game/run/boss/boss_ui.h"
#include "game/run/end/post_infos.h"
#include "game/run/end/run_over_animate.h"
#include "game/run/fade_ui.h"
#include "game/run/over_ui.h"
#include "game/screens/skins/charater_ui.h"
#include "game/setup/global_name.h"
#include "game/setup/progress/reset_values.h"
#include "toolkit/animators/animator_components.h"

namespace drelmoor {
namespace {

void SetActive(const engine::ObjectRef& o, bool active) {
  if (engine::GameObject* obj = o.get()) obj->SetActive(active);
}

// Puts `fade` on `g`, in place of one still running there (a second one would be refused).
template <class Fade>
void StartFade(const EntityPtr& g, std::shared_ptr<Fade> fade) {
  g->Remove<Fade>();
  g->Add(std::move(fade));
}

// The screen is black: the dig site is rebuilt for the surface and the result screen comes up
// behind the fade, which then clears.
void OnBlack(World& w, const EntityPtr& g) {
  // Ground generated from now on holds no finds.
  GenrateAGround::idx = 0;
  if (auto player = g->Get<Player>())
    if (player->depth > player->bestDepth) player->bestDepth = player->depth + 1;
  if (auto miner = g->Get<CharaterUI>()) miner->dir(-1);
  if (auto line = g->Get<OverLineUI>()) line->Hide();
  if (auto first = g->Get<FirstDigging>()) {
    const int parity = first->depth % 2 != 0 ? 1 : 0;
    first->depth = parity + GameOver::kSurfaceHole;
    engine::LogDebug("FirstDigging.depth " + std::to_string(first->depth));
  }

  w.AddCommand<ResetValues>();
  w.AddCommand<GenrateGround>();
  w.AddCommand<AdjustGroundDepth>();
  w.AddCommand<DigTheHole>();
  w.AddCommand<RunOverAnimate>();

  if (EntityPtr boss = WorldEx::GetGlobal(w, GlobalName::BossLv)) {
    if (auto ui = boss->Get<BossUI>()) SetActive(ui->parent, false);
    if (auto counter = boss->Get<AnimAddedValue>()) counter->Reset();
  }

  if (auto refs = g->Get<GObjectRef>()) {
    if (engine::GameObject* hud = refs->Get("GameUI")) hud->SetActive(false);
    if (engine::GameObject* lift = refs->Get("Elevator"))
      if (engine::GameObject* first = lift->GetChild(0)) first->SetActive(true);
  }
  if (auto over = g->Get<OverUI>()) {
    SetActive(over->owener, true);
    SetActive(over->FadeUI, false);
    SetActive(over->collectTxt, false);
    SetActive(over->interalOverUI, false);
  }

  std::weak_ptr<Entity> weak = g;
  WorldEx::Wait(w, GameOver::kBlackHold, [weak] {
    EntityPtr global = weak.lock();
    if (!global) return;
    auto clear = std::make_shared<FadeOut>();
    clear->speed = 1;
    // The action lives on the entity itself, so it holds the entity weakly.
    clear->action = [weak] {
      if (EntityPtr e = weak.lock())
        if (auto fade = e->Get<FadeUI>()) fade->active(false);
    };
    StartFade(global, clear);
  });
}

// Half a second after the run's end: the line starts to show and the fade image comes up
// transparent; half a second later the screen starts to darken, over one second.
void RevealLine(World& w, const EntityPtr& g) {
  engine::LogDebug("addShowLine");
  if (!g->Has<ShowLine>()) g->Add<ShowLine>();
  auto alpha = g->Get<Alpha>();
  if (!alpha) alpha = g->Add<Alpha>();
  alpha->value = 0;
  if (auto fade = g->Get<FadeUI>()) fade->active(true);

  World* wp = &w;
  std::weak_ptr<Entity> weak = g;
  WorldEx::Wait(w, GameOver::kFadeDelay, [wp, weak] {
    EntityPtr global = weak.lock();
    if (!global) return;
    auto dark = std::make_shared<FadeIn>();
    dark->speed = 1;
    dark->dest = 1;
    dark->action = [wp, weak] {
      if (EntityPtr e = weak.lock()) OnBlack(*wp, e);
    };
    StartFade(global, dark);
  });
}

}  // namespace

void GameOver::Execute() {
  engine::LogDebug("GameOver");
  const EntityPtr& g = global();
  g->Remove<AutoDig>();
  auto& toucher = g->Need<Toucher>();
  // No run in progress, or its end has already begun.
  if (!toucher.onStart) return;
  // One more finished run, saved at once: it decides when the first boss level comes.
  if (auto boss = g->Get<BossGrounds>()) boss->noCount(boss->noCount() + 1);
  world()->AddCommand<PostInfos>();
  // From here the run's earnings survive a close or a kill, until the finish screen books them.
  RunEarnings::Keep(*g);
  toucher.onStart = nullptr;
  g->Need<OverLineUI>().Hide();

  World* w = world();
  std::weak_ptr<Entity> weak = g;
  WorldEx::Wait(*w, kLineDelay, [w, weak] {
    if (EntityPtr global = weak.lock()) RevealLine(*w, global);
  });
}

}  // namespace drelmoor
