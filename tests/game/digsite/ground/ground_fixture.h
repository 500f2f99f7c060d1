#pragma once
// A live engine with a bare world whose global entity 0 carries the grid, the miner's displayed
// position and its movement state. The cell template "Prefabs/ground0" is an object with a
// sprite renderer and a material of its own; new cells place nothing (strategy 0 is replaced by
// one that records the cells it is handed).

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/world.h"
#include "game/digsite/dig/add_other_info.h"
#include "game/digsite/ground.h"
#include "game/digsite/ground/genrate_a_ground.h"
#include "game/digsite/grounds.h"
#include "game/digsite/player.h"
#include "support/world_fixture.h"
#include "toolkit/helpers/gobj_pool.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor::testing {

// Remembers the cells it is handed, in order.
struct RecordingStrategy final : IAddOtherInfo {
  std::vector<engine::Vec2i> cells;
  void Add(World&, const EntityPtr&, int x, int y) override { cells.push_back({x, y}); }
};

class GroundFixture : public WorldFixture {
 protected:
  static constexpr const char* kCellTemplate = "Prefabs/ground0";

  GroundFixture() {
    GOBJPool::queue.clear();
    savedFuncs = GenrateAGround::funcs;
    savedIdx = GenrateAGround::idx;
    GenrateAGround::funcs[0] = &recorder;
    GenrateAGround::idx = 0;

    e.resources().RegisterTemplate(kCellTemplate, [this](engine::GameObject* parent) {
      ++made;
      auto* obj = engine::GameObject::Create("cell", parent);
      auto* r = obj->AddComponent<engine::SpriteRenderer>();
      r->material = std::make_shared<engine::Material>("Ground");
      return obj;
    });

    grounds = g->Add<Grounds>();
    grounds->groundPrefab = e.resources().LoadTemplate(kCellTemplate);
    // 202 by 101 pixels: a cell object is scaled to (1.45, 2.9).
    grounds->groundUI = engine::Sprite::Solid("cell", 202, 101, engine::Color::Hex(0x8a5a2b));
    grounds->count = 7;
    grounds->halfCount = 4;
    position = g->Add<Position>();
    player = g->Add<Player>();
  }
  ~GroundFixture() override {
    GenrateAGround::funcs = savedFuncs;
    GenrateAGround::idx = savedIdx;
    GOBJPool::queue.clear();
  }

  EntityPtr Make(int x, int y) { return GenrateAGround::Genrate(world, *grounds, x, y); }
  // Every cell of the square from (x0, y0) to (x1, y1), both corners included.
  void MakeSquare(int x0, int y0, int x1, int y1) {
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) Make(x, y);
  }
  // Puts the miner's displayed position at the centre of cell (x, y).
  void StandIn(int x, int y) { position->value = engine::Vec3(grounds->GetWPos(x, y)); }

  static engine::GameObject* ObjectOf(const EntityPtr& cell) {
    auto r = cell->Get<RenderdObject>();
    return r ? r->value.get() : nullptr;
  }
  static engine::Material* MaterialOf(const EntityPtr& cell) {
    engine::GameObject* obj = ObjectOf(cell);
    auto* r = obj ? obj->GetComponent<engine::SpriteRenderer>() : nullptr;
    return r ? r->material.get() : nullptr;
  }

  std::shared_ptr<Grounds> grounds;
  std::shared_ptr<Position> position;
  std::shared_ptr<Player> player;
  RecordingStrategy recorder;
  int made = 0;
  // The strategies as the game has them.
  std::array<IAddOtherInfo*, 3> savedFuncs{};

 private:
  int savedIdx = 0;
};

}  // namespace drelmoor::testing
