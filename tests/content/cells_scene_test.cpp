// The fixture scene "Cells": it builds, and its small dig site is shaped by the game's own cell
// systems (the open shaft not drawn, the fillets in its corners, a rounded solid corner, the
// standing miner's floor), with the game's effects playing over it.

#include "content/cells_scene.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/media/particle_system.h"
#include "engine/platform/store.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "framework/debug_log.h"
#include "framework/runner.h"
#include "framework/ui_entity.h"

namespace drelmoor::content {
namespace {

using engine::GameObject;

class CellsSceneTest : public ::testing::Test {
 protected:
  CellsSceneTest() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    e.store(std::make_unique<engine::Store>(""));
    Register(e);
  }
  ~CellsSceneTest() override {
    Runner::world.reset();
    UIEntity::action.clear();
    DebugLog::Clear();
  }
  // The material of the cell object whose centre is at world (x, y).
  const engine::Material* CellAt(float x, float y) {
    const engine::Material* found = nullptr;
    e.scene().ForEach([&](GameObject* o) {
      if (o->name() != "ground" || !o->activeInHierarchy()) return;
      const engine::Vec3 p = o->position();
      if (std::abs(p.x - x) > 0.01f || std::abs(p.y - y) > 0.01f) return;
      if (auto* r = o->GetComponent<engine::SpriteRenderer>()) found = r->material.get();
    });
    return found;
  }
  int Count(const std::string& name, bool active) {
    int n = 0;
    e.scene().ForEach(
        [&](GameObject* o) { n += o->name() == name && o->activeInHierarchy() == active; });
    return n;
  }

  engine::Engine e;
};

TEST_F(CellsSceneTest, TheDigSiteIsShapedByTheGame) {
  ASSERT_TRUE(e.LoadSceneNow(kCellsScene));
  for (int i = 0; i < 3; ++i) e.Step(1.0f / 60);

  // The four cells of the open shaft are not drawn; the left fillet shows, the right one went
  // with the first dig.
  EXPECT_EQ(Count("ground", false), 4);
  EXPECT_EQ(Count("conner", true), 1);
  EXPECT_EQ(Count("conner", false), 1);
  // The solid cell under the three dug ones rounds its top corner; the miner's cell has a floor.
  const engine::Material* solid = CellAt(-2.9f, -8.7f);
  ASSERT_NE(solid, nullptr);
  EXPECT_EQ(solid->GetInt("_Inverse"), 0);
  EXPECT_EQ(solid->GetVector("_Cut"), (engine::Vec4{1, 0, 0, 0}));
  const engine::Material* miner = CellAt(2.9f, -5.8f);
  ASSERT_NE(miner, nullptr);
  EXPECT_EQ(miner->GetInt("_Inverse"), 1);
  EXPECT_FLOAT_EQ(miner->GetVector("_HalfCut").w, 0.16f);
  // The shaft's right wall keeps its straight cut.
  const engine::Material* wall = CellAt(2.9f, -2.9f);
  ASSERT_NE(wall, nullptr);
  EXPECT_EQ(wall->GetVector("_HalfCut"), (engine::Vec4{0, 0.5f, 0, 1}));
}

TEST_F(CellsSceneTest, TheEffectsPlayAndEnd) {
  ASSERT_TRUE(e.LoadSceneNow(kCellsScene));
  auto effects = [&] {
    int n = 0;
    e.scene().ForEach([&](GameObject* o) { n += o->GetComponent<engine::ParticleSystem>() != 0; });
    return n;
  };
  EXPECT_EQ(effects(), 0);
  // The first round a second in, gone before the next.
  for (int i = 0; i < 66; ++i) e.Step(1.0f / 60);
  EXPECT_GT(effects(), 4);
  for (int i = 0; i < 84; ++i) e.Step(1.0f / 60);
  EXPECT_EQ(effects(), 0);
}

}  // namespace
}  // namespace drelmoor::content
