#pragma once
// A live engine with a bare world laid out as the game's: global entity 0 with what the boss
// level reads, the BossLv global (index 6) with the boss screen's parts as plain objects and its
// gold counter, and the BGM global (index 7) with a music volume. The gold label template is a
// scene entity with the parts the game writes. The boss level's draws come from `draws`, in
// order (50, no double, once they run out).

#include <SDL.h>
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene_entity.h"
#include "framework/wait.h"
#include "framework/world.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/digsite/player.h"
#include "game/progression/gold.h"
#include "game/progression/item_gold_ui.h"
#include "game/progression/level.h"
#include "game/run/boss/boss_grounds.h"
#include "game/run/boss/boss_mode_system.h"
#include "game/run/boss/boss_random.h"
#include "game/run/boss/boss_ui.h"
#include "game/run/fade_ui.h"
#include "game/setup/tables/item_config.h"
#include "game/setup/tables/map_config.h"
#include "game/setup/tables/resouse_config.h"
#include "support/world_fixture.h"
#include "toolkit/animators/added_value_system.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/animators/fade_in_system.h"
#include "toolkit/animators/fade_out_system.h"
#include "toolkit/animators/time_count_system.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/sync/sync_adapters.h"
#include "toolkit/touch/toucher.h"
#include "toolkit/tweens/move_to_system.h"
#include "toolkit/tweens/scale_to_system.h"
#include "toolkit/tweens/tween_adapters.h"

namespace drelmoor::testing {

class BossFixture : public WorldFixture {
 protected:
  static constexpr const char* kLabel = "Prefabs/goldUI";

  BossFixture() {
    // The taps' sounds play on no device.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    BossRandom::percent = [this] {
      if (draws.empty()) return 50.0f;
      const float f = draws.front();
      draws.pop_front();
      return f;
    };
    e.resources().RegisterTemplate(kLabel, [](engine::GameObject* parent) {
      auto* root = engine::GameObject::Create("goldUI", parent);
      root->AddComponent<SceneEntity>();
      root->AddComponent<PositionAdapter>();
      root->AddComponent<ScaleAdapter>();
      root->AddComponent<RenderdObjectAdapter>();
      root->AddComponent<MoveToAdapter>();
      root->AddComponent<ScaleToAdapter>();
      auto parts = std::make_shared<ItemGoldUI>();
      parts->gold = engine::GameObject::Create("gold", root)->AddComponent<engine::Text>();
      parts->gold_outline =
          engine::GameObject::Create("outline", root)->AddComponent<engine::Text>();
      parts->extra = engine::GameObject::Create("extra", root);
      parts->image = engine::GameObject::Create("image", root)->AddComponent<engine::Image>();
      root->AddComponent<ItemGoldUIAdapter>()->value = parts;
      return root;
    });

    toucher = g->Add<Toucher>();
    toucher->onStart = [](engine::Vec2) {};
    player = g->Add<Player>();
    grounds = g->Add<Grounds>();
    boss = g->Add<BossGrounds>();
    boss->_noCount = 3;
    digs = g->Add<DigCount>();
    level = g->Add<Level>();
    g->Add<MapConfig>();
    g->Add<ExtraIncome>();
    g->Add<ResouseConfig>();
    g->Add<ItemCollection>();
    g->Add<ItemConfig>()->goldPrefab = e.resources().LoadTemplate(kLabel);
    g->Add<Alpha>();
    fade = g->Add<FadeUI>();
    auto* fadeObj = engine::GameObject::Create("FadeUI");
    fade->img = fadeObj->AddComponent<engine::Image>();
    fadeObj->SetActive(false);

    // Globals 1 to 5 are not read; 6 is BossLv, 7 is BGM.
    for (int i = 1; i <= 5; ++i) world.globals.push_back(world.AddEntity()->Id);
    bossLv = world.AddEntity();
    world.globals.push_back(bossLv->Id);
    ui = bossLv->Add<BossUI>();
    ui->parent = engine::GameObject::Create("bossScreen");
    ui->parent->SetActive(false);
    ui->tip = engine::GameObject::Create("bossTip");
    ui->tip->SetActive(false);
    ui->time = engine::GameObject::Create("bossTime")->AddComponent<engine::Text>();
    ui->gold = engine::GameObject::Create("bossGold")->AddComponent<engine::Text>();
    ui->flish = engine::GameObject::Create("bossFlash");
    ui->flish->SetActive(false);
    ui->goldAnim = engine::GameObject::Create("bossCoins");
    ui->goldAnim->SetActive(false);
    ui->stone = world.AddEntity();
    ui->stone->Add<ObjScale>();
    ui->stone->Add<Scale>()->value = {1, 1, 1};
    ui->stone->Add<RenderdObject>()->value = engine::GameObject::Create("bossStone");
    ui->shake = world.AddEntity();
    ui->shake->Add<CountShake>();
    ui->shake->Add<Position>();
    counter = bossLv->Add<AnimAddedValue>();
    bgm = world.AddEntity();
    world.globals.push_back(bgm->Id);
    bgm->Add<Alpha>()->value = 1;
  }
  ~BossFixture() override { BossRandom::percent = nullptr; }

  // The per-frame systems the boss level's sequence runs on.
  void AddFrameSystems() {
    world.AddUpdate<ScaleToSystem>();
    world.AddUpdate<MoveToSystem>();
    world.AddUpdate<WaitSystem>();
    world.AddUpdate<FadeInSystem>();
    world.AddUpdate<FadeOutSystem>();
    world.AddUpdate<TimeCountSystem>();
    world.AddUpdate<BossModeSystem>();
    world.AddUpdate<AddedValueSystem>();
  }

  // An empty, undug cell at (x, y) where the miner stands.
  EntityPtr StandOnCell(int x, int y) {
    EntityPtr cell = world.AddEntity();
    cell->Add<Ground>();
    grounds->Set(x, y, cell);
    player->curPos = {x, y};
    return cell;
  }

  // The gold of every collected label of `type`.
  std::vector<int> Collected(ItemType type) const {
    std::vector<int> out;
    for (const auto& [kind, labels] : g->Need<ItemCollection>().values)
      if (kind == type)
        for (const EntityPtr& label : labels) out.push_back(label->Need<Item>().gold);
    return out;
  }

  std::deque<float> draws;
  EntityPtr bossLv, bgm;
  std::shared_ptr<Toucher> toucher;
  std::shared_ptr<Player> player;
  std::shared_ptr<Grounds> grounds;
  std::shared_ptr<BossGrounds> boss;
  std::shared_ptr<DigCount> digs;
  std::shared_ptr<Level> level;
  std::shared_ptr<FadeUI> fade;
  std::shared_ptr<BossUI> ui;
  std::shared_ptr<AnimAddedValue> counter;
};

}  // namespace drelmoor::testing
