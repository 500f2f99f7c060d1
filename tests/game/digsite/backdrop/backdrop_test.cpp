// The backdrop tiles around the camera, the depth marks beside the shaft, the grass over it and
// the adapters that fill the backdrop's components from the scene.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "framework/scene_camera.h"
#include "framework/world.h"
#include "game/digsite/backdrop.h"
#include "game/digsite/backdrop/back_ground_system.h"
#include "game/digsite/backdrop/backdrop_adapters.h"
#include "game/digsite/backdrop/genrate_meters.h"
#include "game/digsite/ground.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

// Registers the two templates the systems instantiate and gives the global entity a camera at
// height 3. The tests then add the components they need and drive the world by Update.
class BackdropFixture : public testing::WorldFixture {
 protected:
  BackdropFixture() {
    auto& res = e.resources();
    // A tile: a sprite renderer 1080x400 pixels with a material of its own.
    res.RegisterTemplate("Prefabs/bg", [this](engine::GameObject* parent) {
      // Counts the tiles really created, which tells a tile that was kept from one that was made
      // again.
      ++tilesMade;
      auto* root = engine::GameObject::Create("bg", parent);
      auto* r = root->AddComponent<engine::SpriteRenderer>();
      r->sprite = tileSprite;
      // A new material for each tile lets values set on one tile leave the others as they are.
      r->material = std::make_shared<engine::Material>("Backdrop");
      return root;
    });
    // A depth mark: the label, then the tick.
    res.RegisterTemplate("Prefabs/meter", [](engine::GameObject* parent) {
      auto* root = engine::GameObject::Create("meter", parent);
      engine::GameObject::Create("label", root)->AddComponent<engine::Text>();
      engine::GameObject::Create("tick", root);
      return root;
    });
    engine::GameObject* cam = engine::GameObject::Create("Main Camera");
    cam->localPosition({0, 3, -10});
    camera = cam->AddComponent<engine::Camera>();
    g->Add<SceneCamera>()->main = camera;
  }
  // Ground::max is static and outlives the world, so a value set by one test would otherwise carry
  // over into the next.
  ~BackdropFixture() override { Ground::max = 0; }

  engine::Camera* camera = nullptr;
  std::shared_ptr<engine::Sprite> tileSprite = engine::Sprite::Solid("tile", 1080, 400, {});
  int tilesMade = 0;
};

// The derived fixtures add nothing; they give each group of tests its own suite name over the same
// setup.
class BackGroundSystemTest : public BackdropFixture {};
class GenrateMetersTest : public BackdropFixture {};
class GrassUITest : public BackdropFixture {};
class BackdropAdaptersTest : public BackdropFixture {};

TEST_F(BackGroundSystemTest, TheTilesUnderTheCamerasSamplesAreMadeOnce) {
  auto tiles = g->Add<BackGrounds>();
  tiles->prefab = e.resources().LoadTemplate("Prefabs/bg");
  // Set before the first update, because a tile takes this value at the moment it is made.
  Ground::max = 43.5f;
  world.AddUpdate<BackGroundSystem>();
  world.Update(0.1f);
  // From (0, 3): the samples above fall in tile (0, -1), those below in (0, 0); x +-5.2 stays in
  // column 0.
  ASSERT_EQ(tiles->bgs.size(), 2u);
  ASSERT_TRUE(tiles->Has(0, 0));
  ASSERT_TRUE(tiles->Has(0, -1));
  // Rows count downwards while world y points up: row 0 is centred at -9.6 and row -1 at 9.6, so
  // the two meet at y = 0.
  EXPECT_EQ(tiles->bgs.at(tiles->Key(0, 0))->position(), (engine::Vec3{0, -9.6f, 0}));
  EXPECT_EQ(tiles->bgs.at(tiles->Key(0, -1))->position(), (engine::Vec3{0, 9.6f, 0}));
  auto* r = tiles->bgs.at(tiles->Key(0, 0))->GetComponent<engine::SpriteRenderer>();
  EXPECT_FLOAT_EQ(r->material->GetFloat("_Max"), 43.5f);
  // The sprite is 400 pixels high; at 100 pixels per unit that is 4 units, and half of it is 2.
  EXPECT_FLOAT_EQ(r->material->GetFloat("_HalfHight"), 2);

  // Nothing new while the camera stays; a tile keeps the depth scale it was made with.
  Ground::max = 10;
  world.Update(0.1f);
  EXPECT_EQ(tilesMade, 2);
  EXPECT_FLOAT_EQ(r->material->GetFloat("_Max"), 43.5f);

  // Further right, columns 1 and 2 come in (the view reaches 0.2 into column 2).
  camera->gameObject()->localPosition({11, 3, -10});
  world.Update(0.1f);
  // Two tiles from before plus two rows in each of the columns 1 and 2.
  EXPECT_EQ(tilesMade, 6);
  EXPECT_TRUE(tiles->Has(1, 0));
  EXPECT_TRUE(tiles->Has(1, -1));
  EXPECT_TRUE(tiles->Has(2, 0));
  // A tile made now takes the current Ground::max of 10, while the first ones still hold 43.5.
  EXPECT_FLOAT_EQ(tiles->bgs.at(tiles->Key(1, 0))
                      ->GetComponent<engine::SpriteRenderer>()
                      ->material->GetFloat("_Max"),
                  10);
}

// Hollow cells show the backdrop: wherever the camera is and whatever the screen's shape, every
// point of its view lies on a tile.
TEST_F(BackGroundSystemTest, TheTilesCoverTheWholeViewAnywhereOnAnyScreen) {
  auto tiles = g->Add<BackGrounds>();
  tiles->prefab = e.resources().LoadTemplate("Prefabs/bg");
  world.AddUpdate<BackGroundSystem>();
  // Half a tile, and a tenth of a pixel for rounding.
  const engine::Vec2 half = tiles->size * 0.5f + engine::Vec2{0.001f, 0.001f};
  // Tries every tile by its position in the scene and not by its key, so an error in the
  // arithmetic from camera to key cannot hide here.
  auto covered = [&](engine::Vec2 p) {
    for (const auto& [key, tile] : tiles->bgs) {
      const engine::Vec2 c = tile->position().xy();
      if (std::abs(p.x - c.x) <= half.x && std::abs(p.y - c.y) <= half.y) return true;
    }
    return false;
  };
  // Portrait phones from 9:16 to 9:21; cameras left of the shaft (column -1 between -1 and
  // -0.5 tiles), right of it, on tile edges and deep down.
  for (engine::Vec2 screen : {engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340},
                              engine::Vec2{1080, 2520}}) {
    e.screenSize(screen);
    // The orthographic size is half the view's height in units: 1920 pixels give 9.6 and 2520 give
    // 12.6. The tallest view is thus 25.2 units high, more than the 19.2 of a tile, and can touch
    // three rows.
    camera->orthographicSize = screen.y / 200;
    for (engine::Vec2 at : {engine::Vec2{0, 3}, engine::Vec2{-7.5f, -30}, engine::Vec2{-2, -9.6f},
                            engine::Vec2{5.3f, -100.1f}, engine::Vec2{-5.4f, 0},
                            engine::Vec2{12.3f, -250.7f}, engine::Vec2{1.5f, -19.2f}}) {
      camera->gameObject()->localPosition({at.x, at.y, -10});
      world.Update(0.1f);
      const engine::Rect view = camera->viewRect();
      // Gives 25 by 25 points with the view's edges included, 0.45 units apart across and at most
      // 1.05 apart in height.
      constexpr int kSteps = 24;
      for (int i = 0; i <= kSteps; ++i)
        for (int j = 0; j <= kSteps; ++j) {
          const engine::Vec2 p{view.x + view.w * i / kSteps, view.y + view.h * j / kSteps};
          // An expectation and not an assertion, so one run reports every bare point with its
          // screen and camera.
          EXPECT_TRUE(covered(p)) << "screen " << screen.y << ", camera " << at.x << "," << at.y
                                  << ": bare at " << p.x << "," << p.y;
        }
    }
  }
}

TEST_F(GenrateMetersTest, DepthMarksStandEveryTwoMetresUpFromTheShaftsBottom) {
  auto marks = g->Add<MeterMarks>();
  marks->prefab = e.resources().LoadTemplate("Prefabs/meter");
  auto grounds = g->Add<Grounds>();
  auto digging = g->Add<FirstDigging>();
  struct Mark {
    int m;
    bool isLong;
  };
  struct Case {
    int depth;
    std::vector<Mark> marks;
  };
  // An odd depth ends at 1 m, an even one at 2 m: the surface itself gets no mark, so depth 0
  // gives an empty list. Long and short marks alternate, beginning with a long one at the bottom.
  for (const Case& c : {Case{7, {{7, true}, {5, false}, {3, true}, {1, false}}}, Case{0, {}},
                        Case{2, {{2, true}}}}) {
    SCOPED_TRACE(c.depth);
    // Without this the marks of the previous case could be counted with the new ones.
    marks->marks.clear();
    digging->depth = c.depth;
    // The command is added anew for each case, once the depth is set; an update of zero length is
    // enough to get the marks.
    world.AddCommand<GenrateMeters>();
    world.Update(0);
    ASSERT_EQ(marks->marks.size(), c.marks.size());
    for (size_t i = 0; i < c.marks.size(); ++i) {
      const Mark& want = c.marks[i];
      engine::GameObject* mark = marks->marks[i].get();
      ASSERT_NE(mark, nullptr);
      const engine::Vec3 p = mark->position();
      EXPECT_FLOAT_EQ(p.x, want.isLong ? 3.35f : 3.2217498f) << want.m;
      // One metre is half a ground size, so marks two metres apart stand one full size apart. The
      // 7 m mark lies 3.5 sizes below zero.
      EXPECT_FLOAT_EQ(p.y, -grounds->size * want.m * 0.5f) << want.m;
      EXPECT_FLOAT_EQ(p.z, -1) << want.m;
      // Children are found by index, so the template has to create the label before the tick.
      engine::GameObject* label = mark->GetChild(0);
      EXPECT_EQ(label->activeSelf(), want.isLong) << want.m;
      // The text is expected on short marks too, although their label is inactive.
      EXPECT_EQ(label->GetComponent<engine::Text>()->text, std::to_string(want.m) + "m");
      const engine::Vec3 tick = mark->GetChild(1)->localScale();
      EXPECT_FLOAT_EQ(tick.x, want.isLong ? 90 : 45) << want.m;
      EXPECT_FLOAT_EQ(tick.y, 90) << want.m;
    }
  }
}

TEST_F(GrassUITest, TheGrassCoversTheShaftOrIsCutBackToIt) {
  auto grass = std::make_shared<GrassUI>();
  engine::GameObject* center = engine::GameObject::Create("grassCenter");
  grass->center = engine::ObjectRef(center);
  engine::SpriteRenderer* sides[2];
  for (int i = 0; i < 2; ++i) {
    sides[i] = engine::GameObject::Create("side")->AddComponent<engine::SpriteRenderer>();
    sides[i]->material = std::make_shared<engine::Material>("Grass");
  }
  grass->left = sides[0];
  grass->right = sides[1];
  // Ends with true, so both sides hold 0 in _Inverse when the last part of the test begins.
  for (bool v : {false, true}) {
    SCOPED_TRACE(v);
    grass->active(v);
    EXPECT_EQ(center->activeSelf(), v);
    // The fallback of -1 equals neither expected value, so a property that was never set fails the
    // check.
    for (auto* side : sides) EXPECT_EQ(side->material->GetInt("_Inverse", -1), v ? 0 : 1);
    // The cut is the same in both states but differs by side; switching the grass only changes
    // _Inverse.
    EXPECT_EQ(sides[0]->material->GetVector("_HalfCut"), (engine::Vec4{1, 0.415f, 0, 1}));
    EXPECT_EQ(sides[1]->material->GetVector("_HalfCut"), (engine::Vec4{0, 0.575f, 0, 1}));
  }
  // Pieces without a material, or gone, are left alone.
  sides[0]->material.reset();
  center->Destroy();
  // A step of zero length lets the requested destruction take effect, so the next call meets a
  // reference to an object that is gone.
  e.Step(0);
  grass->active(false);
  // The value was 0 before, so the 1 shows that the right side is still handled after the missing
  // centre and the left side without a material.
  EXPECT_EQ(sides[1]->material->GetInt("_Inverse"), 1);
}

TEST_F(BackdropAdaptersTest, TheAdaptersTakeTheSpriteRenderersOfTheirObjects) {
  auto sprite = [](const char* name) {
    engine::GameObject* o = engine::GameObject::Create(name);
    o->AddComponent<engine::SpriteRenderer>();
    return o;
  };
  engine::GameObject* sky = sprite("sky");
  engine::GameObject* view = sprite("view");
  engine::GameObject* left = sprite("grassLeft");
  engine::GameObject* center = sprite("grassCenter");
  engine::GameObject* right = sprite("grassRight");
  // Has no sprite renderer, to show what the adapter does with such an entry in a list.
  engine::GameObject* bare = engine::GameObject::Create("bare");

  auto* bgAdapter = engine::GameObject::Create("bgui")->AddComponent<BGUIAdapter>();
  bgAdapter->sky = sky;
  bgAdapter->bg = {engine::ObjectRef(view), engine::ObjectRef(bare)};
  auto* grassAdapter = engine::GameObject::Create("grass")->AddComponent<GrassUIAdapter>();
  grassAdapter->center = center;
  grassAdapter->left = left;
  grassAdapter->right = right;
  grassAdapter->alls = {engine::ObjectRef(left), engine::ObjectRef(center),
                        engine::ObjectRef(right)};
  // The scene references must be filled in before this, as Add turns them into a component on the
  // global entity.
  bgAdapter->Add(g);
  grassAdapter->Add(g);

  const BGUI& bg = g->Need<BGUI>();
  EXPECT_EQ(bg.sky.get(), sky->GetComponent<engine::SpriteRenderer>());
  ASSERT_EQ(bg.bg.size(), 1u);  // an object without a renderer gives none
  EXPECT_EQ(bg.bg[0].get(), view->GetComponent<engine::SpriteRenderer>());
  const GrassUI& grass = g->Need<GrassUI>();
  // The centre stays a whole object, because the grass switches it on and off; the sides become
  // renderers, because the grass changes their materials.
  EXPECT_EQ(grass.center.get(), center);
  EXPECT_EQ(grass.left.get(), left->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(grass.right.get(), right->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(grass.alls.size(), 3u);
}

}  // namespace
}  // namespace drelmoor
