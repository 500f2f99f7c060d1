#pragma once
// A live engine with a bare world whose global entity 0 carries what the dig site reads: the
// grid, the shaft, the miner, the dig allowance, the level and the content tables. Cells are made
// by hand (Active, Ground, Id and a plain object with a sprite renderer), so each test builds
// exactly the ground it needs. The find template is an object with a picture child and an
// inactive flash child; the fillet template is an object with a sprite renderer.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/media/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scene_entity.h"
#include "framework/world.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/digsite/move_digged_count.h"
#include "game/digsite/player.h"
#include "game/progression/level.h"
#include "game/setup/tables/hole_config.h"
#include "game/setup/tables/item_config.h"
#include "game/setup/tables/map_config.h"
#include "game/setup/tables/resouse_config.h"
#include "support/world_fixture.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/sync/sync_adapters.h"

namespace drelmoor::testing {

class DigFixture : public WorldFixture {
 protected:
  static constexpr const char* kItemTemplate = "Prefabs/item";
  static constexpr const char* kConnerTemplate = "Prefabs/conner";

  DigFixture() {
    e.random().InitState(20240611);
    auto& res = e.resources();
    res.RegisterTemplate(kItemTemplate, [](engine::GameObject* parent) {
      auto* root = engine::GameObject::Create("item", parent);
      engine::GameObject::Create("itemPicture", root)->AddComponent<engine::SpriteRenderer>();
      engine::GameObject::Create("itemFlash", root)->SetActive(false);
      return root;
    });
    res.RegisterTemplate(kConnerTemplate, [](engine::GameObject* parent) {
      auto* root = engine::GameObject::Create("conner", parent);
      root->AddComponent<engine::SpriteRenderer>();
      return root;
    });
    // Fillets of 60 by 40 pixels, one per map.
    for (int k = 1; k <= 7; ++k)
      res.AddSprite("Texture/Bgs/fillet" + std::to_string(k),
                    engine::Sprite::Solid("fillet" + std::to_string(k), 60, 40, {}));

    grounds = g->Add<Grounds>();
    grounds->itemPrefab = res.LoadTemplate(kItemTemplate);
    grounds->connerPrefab = res.LoadTemplate(kConnerTemplate);
    grounds->bottomUI = engine::Sprite::Solid("bottom", 20, 20, {});
    grounds->count = 7;
    grounds->halfCount = 4;
    digging = g->Add<FirstDigging>();
    player = g->Add<Player>();
    count = g->Add<DigCount>();
    perTap = g->Add<MoveDiggedCount>();
    level = g->Add<Level>();
    maps = g->Add<MapConfig>();
    items = g->Add<ItemConfig>();
    names = g->Add<ResouseConfig>();
    holes = g->Add<HoleConfig>();
  }

  // A cell as the ground generator makes it, stored in the grid.
  EntityPtr MakeCell(int x, int y) {
    EntityPtr cell = world.AddEntity();
    cell->Add<Active>();
    cell->Add<Ground>();
    auto id = cell->Add<Id>();
    id->x = x;
    id->y = y;
    auto* obj = engine::GameObject::Create("cell");
    obj->AddComponent<engine::SpriteRenderer>();
    obj->position(engine::Vec3(grounds->GetWPos(x, y)));
    cell->Add<RenderdObject>()->value = obj;
    grounds->Set(x, y, cell);
    return cell;
  }
  // Every cell with x0 <= x <= x1 and y0 <= y <= y1.
  void MakeSquare(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) MakeCell(x, y);
  }
  // A cell that is not in the grid and has no object: enough for the placement rules.
  EntityPtr LooseCell(int x, int y) {
    EntityPtr cell = world.AddEntity();
    cell->Add<Active>();
    cell->Add<Ground>();
    auto id = cell->Add<Id>();
    id->x = x;
    id->y = y;
    return cell;
  }

  EntityPtr At(int x, int y) const { return grounds->Get(x, y); }
  static engine::GameObject* ObjectOf(const EntityPtr& cell) {
    auto r = cell ? cell->Get<RenderdObject>() : nullptr;
    return r ? r->value.get() : nullptr;
  }
  // The find picture of a cell: the first child of its object not on its way out.
  static engine::GameObject* FindObjectOf(const EntityPtr& cell) {
    engine::GameObject* obj = ObjectOf(cell);
    if (!obj) return nullptr;
    for (const auto& child : obj->children())
      if (!child->destroyRequested()) return child.get();
    return nullptr;
  }
  // Gives `cell` a find with a picture, as if the placement had put one there.
  static void GiveFind(const EntityPtr& cell, ItemType type) {
    auto item = cell->Add<Item>();
    item->itemType = type;
    item->gold = 10;
    if (engine::GameObject* obj = ObjectOf(cell)) engine::GameObject::Create("find", obj);
  }

  // Registers an effect template at `path`: a scene entity with its object and position, a sprite
  // renderer and a particle child, both drawing with `effectMaterial`, shared by every copy.
  void RegisterEffect(const std::string& path) {
    e.resources().RegisterTemplate(path, [this](engine::GameObject* parent) {
      ++effectsMade;
      auto* root = engine::GameObject::Create("effect", parent);
      root->AddComponent<SceneEntity>();
      root->AddComponent<RenderdObjectAdapter>();
      root->AddComponent<PositionAdapter>();
      root->AddComponent<engine::SpriteRenderer>()->material = effectMaterial;
      auto* burst = engine::GameObject::Create("burst", root);
      burst->AddComponent<engine::ParticleSystem>()->material = effectMaterial;
      return root;
    });
  }

  std::shared_ptr<Grounds> grounds;
  std::shared_ptr<FirstDigging> digging;
  std::shared_ptr<Player> player;
  std::shared_ptr<DigCount> count;
  std::shared_ptr<MoveDiggedCount> perTap;
  std::shared_ptr<Level> level;
  std::shared_ptr<MapConfig> maps;
  std::shared_ptr<ItemConfig> items;
  std::shared_ptr<ResouseConfig> names;
  std::shared_ptr<HoleConfig> holes;
  std::shared_ptr<engine::Material> effectMaterial = std::make_shared<engine::Material>();
  int effectsMade = 0;
};

}  // namespace drelmoor::testing
