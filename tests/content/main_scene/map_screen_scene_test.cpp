// The map screen on the real scene: bound the way the scene binds it, it dresses the islands
// with their pictures, and while it shows it takes every press meant for the start screen. Its
// opaque sea hides the start screen and the world: those pictures are decoded only once it
// closes.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/app/backend.h"
#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/screens/start/map_ui.h"
#include "game/screens/start/show_map.h"
#include "game/setup/progress/lv_data.h"
#include "support/main_scene_fixture.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

using engine::GameObject;

class MapScreenSceneTest : public testing::MainSceneFixture {
 protected:
  // Loads the scene and opens the map screen.
  void OpenMap() {
    ASSERT_TRUE(e.LoadSceneNow("Main"));
    for (int i = 0; i < 3; ++i) e.Step(1.0f / 60);
    ASSERT_TRUE(Runner::world);
    World& world = *Runner::world;
    g = world.GetGlobal(0);
    // The scene binds the map screen to global entity 0; on a first launch it is already open.
    ASSERT_TRUE(g->Has<MapUI>());
    world.AddCommand<ShowMap>();
    e.Step(1.0f / 60);
    engine::Canvas::RefreshAll();
  }
  static bool Below(const GameObject* o, const GameObject* root) {
    for (; o; o = o->parent())
      if (o == root) return true;
    return false;
  }
  engine::Vec2 Centre(const std::string& name) {
    engine::Rect r;
    for (auto& b : Obj(name)->behaviours())
      if (b->ScreenRect(r)) return {r.x + r.w / 2, r.y + r.h / 2};
    ADD_FAILURE() << name << " shows nowhere";
    return {};
  }

  EntityPtr g;
};

TEST_F(MapScreenSceneTest, IslandsShowTheirPicturesAndLockedOnesCannotBePressed) {
  OpenMap();
  ASSERT_NE(g->Get<MapUI>(), nullptr);
  EXPECT_TRUE(Obj("mapScreen")->activeInHierarchy());
  EXPECT_FALSE(g->Need<Toucher>().Enable);
  auto* first = Obj("mapIslandPic0")->GetComponent<engine::Image>();
  auto* second = Obj("mapIslandPic1")->GetComponent<engine::Image>();
  ASSERT_TRUE(first->sprite && second->sprite);
  EXPECT_EQ(first->sprite->name(), "Texture/map/island0");
  EXPECT_EQ(second->sprite->name(), "Texture/map/island_locked" + std::to_string((7 - 1 - 1) % 2));
  EXPECT_TRUE(Obj("mapIsland0")->GetComponent<engine::Button>()->interactable());
  EXPECT_FALSE(Obj("mapIsland1")->GetComponent<engine::Button>()->interactable());
}

TEST_F(MapScreenSceneTest, NothingOfTheStartScreenTakesAPressUnderTheMap) {
  OpenMap();
  GameObject* screen = Obj("mapScreen");
  for (const char* name : {"startBtn", "propBtn0", "propBtn1", "propBtn2", "collectBtn",
                           "settingOpen", "mapOpen", "goldPill"}) {
    GameObject* hit = engine::EventSystem::Raycast(Centre(name));
    EXPECT_TRUE(Below(hit, screen)) << name << " takes the press: " << (hit ? hit->name() : "-");
  }
}

TEST_F(MapScreenSceneTest, TheFirstFrameDecodesNothingTheMapsSeaHidesUntilTheMapCloses) {
  // A first launch: the map shows from the first frame, over the start screen and the world.
  ASSERT_TRUE(e.LoadSceneNow("Main"));
  e.Step(1.0f / 60);
  ASSERT_TRUE(Obj("mapScreen")->activeInHierarchy());
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_NE(renderer, nullptr);
  engine::DrawFrame(renderer, engine::FitPortrait(1080, 1920));
  auto decoded = [&](const char* picture) {
    return e.resources().LoadSprite(picture)->decoded();
  };
  EXPECT_TRUE(decoded("Texture/map/sea"));
  EXPECT_TRUE(decoded("Texture/map/island0"));
  // Of the world and of the start screen.
  const char* hidden[] = {"Texture/Bgs/backdrop", "Texture/Bgs/Sky1", "Texture/drill/rig",
                          "Texture/ui/btn_start", "Texture/ui/icon_book"};
  for (const char* picture : hidden) EXPECT_FALSE(decoded(picture)) << picture;

  // Closed: the next frame shows the start screen with every picture.
  Obj("mapClose")->GetComponent<engine::Button>()->onClick.Invoke();
  e.Step(1.0f / 60);
  EXPECT_FALSE(Obj("mapScreen")->activeInHierarchy());
  engine::DrawFrame(renderer, engine::FitPortrait(1080, 1920));
  for (const char* picture : hidden) EXPECT_TRUE(decoded(picture)) << picture;

  engine::Sprite::ForgetRenderer(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

}  // namespace
}  // namespace drelmoor
