// The level display: the sky, view, grass and cell pictures of the current map.

#include "game/run/start/show_level.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/world.h"
#include "game/digsite/grounds.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;

class ShowLevelTest : public testing::WorldFixture {
 protected:
  ShowLevelTest() {
    level = g->Add<Level>();
    grounds = g->Add<Grounds>();
    auto bg = g->Add<BGUI>();
    sky = Renderer("sky");
    bg->sky = sky;
    for (int i = 0; i < 2; ++i) {
      // The raw pointer kept in views and the reference given to the component name the same
      // renderer, so the test sees what the command writes.
      views.push_back(Renderer("view" + std::to_string(i)));
      bg->bg.emplace_back(views.back());
    }
    auto grass = g->Add<GrassUI>();
    for (int i = 0; i < 3; ++i) {
      grasses.push_back(Renderer("grass" + std::to_string(i)));
      grass->alls.emplace_back(grasses.back());
    }
    for (int k = 1; k <= Level::MAX; ++k)
      for (const char* stem : {"Sky", "view", "grass", "cell"}) {
        // Each picture is registered under its path and also named by it, so a name in an
        // assertion tells both the kind and the map number.
        const std::string path = "Texture/Bgs/" + std::string(stem) + std::to_string(k);
        e.resources().AddSprite(path, engine::Sprite::Solid(path, 4, 4, engine::Color{}));
      }
  }

  SpriteRenderer* Renderer(const std::string& name) {
    return GameObject::Create(name)->AddComponent<SpriteRenderer>();
  }
  // Without a sprite the name is empty, so a picture the command missed fails the comparison
  // instead of crashing.
  static std::string Name(const SpriteRenderer* r) { return r->sprite ? r->sprite->name() : ""; }

  std::shared_ptr<Level> level;
  std::shared_ptr<Grounds> grounds;
  SpriteRenderer* sky = nullptr;
  std::vector<SpriteRenderer*> views;
  std::vector<SpriteRenderer*> grasses;
};

TEST_F(ShowLevelTest, DressesEveryPictureForTheCurrentMap) {
  struct Case {
    int level;
    // Levels count from 0 and pictures from 1: level 2 shows set 3 and level 6 shows set 7. Level
    // 9 would ask for set 10, and is held at 7.
    int k;
  } cases[] = {{0, 1}, {2, 3}, {6, 7}, {9, 7}};
  // The cases share one fixture, so each one has to replace the pictures left by the case before.
  for (const Case& c : cases) {
    level->value = c.level;
    world.AddCommand<ShowLevel>();
    // The command waits in the queue until the world is updated; checked before this line, the old
    // pictures would still be there.
    world.Update(0.02f);
    const std::string k = std::to_string(c.k);
    EXPECT_EQ(Name(sky), "Texture/Bgs/Sky" + k) << c.level;
    for (const auto* v : views) EXPECT_EQ(Name(v), "Texture/Bgs/view" + k) << c.level;
    for (const auto* gr : grasses) EXPECT_EQ(Name(gr), "Texture/Bgs/grass" + k) << c.level;
    ASSERT_TRUE(grounds->groundUI);
    EXPECT_EQ(grounds->groundUI->name(), "Texture/Bgs/cell" + k) << c.level;
  }
}

}  // namespace
}  // namespace drelmoor
