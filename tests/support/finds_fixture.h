#pragma once
// A bare dig site for the finds: an engine without an audio device, an in-memory store, a
// camera at the origin, the canvas, the scene's own templates (the gold label among them), and
// global entity 0 with the grid, the miner, the tables and the run's collection. Vibrations are
// recorded.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "content/main_scene/templates.h"
#include "engine/core/engine.h"
#include "engine/media/audio_source.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/gobject_ref.h"
#include "framework/scene_camera.h"
#include "framework/scene_entity.h"
#include "framework/world.h"
#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/digsite/player.h"
#include "game/progression/gold.h"
#include "game/progression/item_gold_ui.h"
#include "game/screens/sound/sound_utility.h"
#include "game/screens/sound/vibrator.h"
#include "game/setup/tables/item_config.h"
#include "game/setup/tables/resouse_config.h"
#include "support/world_fixture.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/sync/sync_adapters.h"
#include "toolkit/tweens/tween_adapters.h"

namespace drelmoor {

class FindsFixture : public testing::WorldFixture {
 protected:
  FindsFixture() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    UseStore();
    e.screenSize({1080, 1920});
    SoundUtility::clips.clear();
    SoundUtility::sources.clear();
    SoundUtility::parent = nullptr;
    SoundUtility::isMule = false;
    Vibrator::canRun = true;
    Vibrator::bridge = [this](int64_t ms) { vibrations.push_back(ms); };

    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->localPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    canvas = engine::GameObject::Create("Canvas");
    content::RegisterTemplates(e.resources());

    g->Add<GObjectRef>()->objs["Canvas"] = canvas;
    g->Add<SceneCamera>()->main = camera;
    grounds = g->Add<Grounds>();
    player = g->Add<Player>();
    player->sign = 1;
    config = g->Add<ItemConfig>();
    config->goldPrefab = e.resources().LoadTemplate(content::kGoldLabelTemplate);
    names = g->Add<ResouseConfig>();
    collection = g->Add<ItemCollection>();
    income = g->Add<ExtraIncome>();
    gold = g->Add<Gold>();
  }
  ~FindsFixture() override {
    Vibrator::bridge = nullptr;
    SoundUtility::parent = nullptr;
    SoundUtility::sources.clear();
  }

  // A cell at (x, y) with its object where the grid puts it; with a find of `type` worth
  // `worth` coins unless `type` is null.
  EntityPtr Cell(int x, int y, std::optional<ItemType> type = std::nullopt, int worth = 0) {
    EntityPtr cell = world.AddEntity();
    auto id = cell->Add<Id>();
    id->x = x;
    id->y = y;
    cell->Add<Active>();
    engine::GameObject* obj = engine::GameObject::Create("cell", nullptr);
    const engine::Vec2 at = grounds->GetWPos(x, y);
    obj->position({at.x, at.y, 0});
    cell->Add<RenderdObject>()->value = obj;
    if (type) {
      auto find = cell->Add<Item>();
      find->itemType = *type;
      find->gold = worth;
      engine::GameObject::Create("item", obj);
    }
    grounds->Set(x, y, cell);
    return cell;
  }
  static engine::GameObject* FindObject(const EntityPtr& cell) {
    return cell->Get<RenderdObject>()->value->GetChild(0);
  }
  // The labels collected so far, kind after kind.
  std::vector<EntityPtr> Labels() const {
    std::vector<EntityPtr> out;
    for (auto& [type, list] : collection->values) out.insert(out.end(), list.begin(), list.end());
    return out;
  }
  static int Playing(const std::string& sid) {
    int n = 0;
    for (auto& s : SoundUtility::sources[sid]) n += s && s->isPlaying();
    return n;
  }

  engine::Camera* camera = nullptr;
  engine::GameObject* canvas = nullptr;
  std::shared_ptr<Grounds> grounds;
  std::shared_ptr<Player> player;
  std::shared_ptr<ItemConfig> config;
  std::shared_ptr<ResouseConfig> names;
  std::shared_ptr<ItemCollection> collection;
  std::shared_ptr<ExtraIncome> income;
  std::shared_ptr<Gold> gold;
  std::vector<int64_t> vibrations;
};

}  // namespace drelmoor
