#include "game/setup/bootstrap/game_awake.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/grid_layout_group.h"
#include "framework/runner.h"
#include "framework/scene_camera.h"
#include "framework/world.h"
#include "game/digsite/auto_dig_limit.h"
#include "game/digsite/backdrop.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/energy.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/digsite/miner/auto_dig_button.h"
#include "game/digsite/move_digged_count.h"
#include "game/digsite/player.h"
#include "game/ports/ad_components.h"
#include "game/progression/caculate_cast.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"
#include "game/run/boss/boss_grounds.h"
#include "game/run/fade_ui.h"
#include "game/run/finish/over_buttons.h"
#include "game/run/over_head_ui.h"
#include "game/run/over_line_ui.h"
#include "game/screens/collection/discovered_items.h"
#include "game/screens/sound/simple_audio.h"
#include "game/screens/sound/sound_id.h"
#include "game/setup/global_name.h"
#include "game/setup/offline/offline.h"
#include "game/setup/progress/lv_data.h"
#include "game/setup/tables/hole_config.h"
#include "game/setup/tables/item_config.h"
#include "game/setup/tables/map_config.h"
#include "game/setup/tables/over_config.h"
#include "game/setup/tables/prop_config.h"
#include "game/setup/tables/resouse_config.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/touch/toucher.h"
#include "toolkit/tweens/move_to.h"

namespace drelmoor {

void GameAwake::AddAnim(const EntityPtr& entity) {
  if (!entity || entity->Has<ScaleAnim>()) return;
  auto anim = entity->Add<ScaleAnim>();
  anim->startScale = {0.7f, 0.7f, 0.7f};
  anim->adjust = 1;
  // The callback lives on the entity itself, so it holds the entity weakly (no cycle).
  std::weak_ptr<Entity> weak = entity;
  anim->action = [weak] {
    engine::Engine::Get().Delay(kPulsePause, [weak] {
      if (auto e = weak.lock()) AddAnim(e);
    });
  };
}

void GameAwake::Execute() {
  World& w = *world();
  const EntityPtr& g = global();
  auto& refs = g->Need<GObjectRef>();
  engine::Resources& resources = engine::Engine::Get().resources();
  CaculateCast::global = g;

  // The shared state, in the order the game composes it. Components of screens and systems
  // still to be built join this list when they land.
  g->Add<Toucher>();
  g->Add<Grounds>();
  g->Add<SceneCamera>()->main = engine::Camera::main();
  g->Add<FirstDigging>();
  g->Add<MapConfig>();
  g->Add<ItemConfig>()->goldPrefab = resources.LoadTemplate("Prefabs/goldUI");
  g->Add<Level>();
  g->Add<Gold>();
  g->Add<ItemCollection>();
  g->Add<Offline>();
  g->Add<PropCount>();
  g->Add<ExtraIncome>();
  g->Add<PropConfig>();
  g->Add<ResouseConfig>();
  g->Add<DiscoveredItems>();
  g->Add<BossGrounds>();
  g->Add<MoveDiggedCount>();
  g->Add<HoleConfig>();
  g->Add<Energy>();
  g->Add<AutoDigLimit>();
  g->Add<InterstitialLimit>();
  g->Add<LvData>();
  g->Add<OverConfig>();
  // Global entity 0 is also the miner: its Position, RenderdObject and MoveTo move and show it.
  // It starts where the scene placed the miner, so the first sync does not move it.
  auto position = g->Add<Position>();
  g->Add<Player>();
  auto miner = g->Add<RenderdObject>();
  miner->value = refs.Get("player");
  miner->useLocal = false;
  if (engine::GameObject* player = miner->value.get()) position->value = player->position();
  g->Add<MoveTo>();
  g->Add<DigCount>();
  auto line = g->Add<OverLineUI>();
  line->Fill(refs.Get("OverLine"));
  line->Hide();
  auto fade = g->Add<FadeUI>();
  fade->img = refs.Get<engine::Image>("FadeUI");
  fade->active(false);
  g->Add<Alpha>();  // the full-screen fade's opacity
  OverButtons::Bind(w, refs);
  auto resultList = g->Add<OverHeadUI>();
  resultList->headPrefab = resources.LoadTemplate("Prefabs/overHeadPrefab");
  if (engine::GameObject* overUI = refs.Get("OverUI"))
    if (engine::GameObject* grid = overUI->GetChild(0))
      resultList->layoutGroup = grid->GetComponent<engine::GridLayoutGroup>();
  g->Add<BackGrounds>()->prefab = resources.LoadTemplate("Prefabs/bg");
  g->Add<MeterMarks>()->prefab = resources.LoadTemplate("Prefabs/meter");

  if (EntityPtr bgm = WorldEx::GetGlobal(w, GlobalName::BGM))
    if (auto music = bgm->Get<SimpleAudio>()) music->Play(SoundId::bgm);

  if (auto* autoDig = refs.Get<engine::Button>("autoDig"))
    autoDig->onClick.AddListener([] {
      if (Runner::world) AutoDigButton::OnPress(*Runner::world);
    });

  AddAnim(WorldEx::GetGlobal(w, GlobalName::AutoDigAnimator));
  // The result screen's multiply button pulses through an entity of its own.
  auto doubleBtn = w.AddEntity();
  doubleBtn->Add<RenderdObject>()->value = refs.Get("overDouble");
  AddAnim(doubleBtn);
}

}  // namespace drelmoor
