// The house advert on the game's own scene: it covers the whole screen, nothing under it takes a
// press while it shows, the dig site's taps are off, and the screen below comes back unchanged.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads_fixture.h"
#include "content/content.h"
#include "engine/platform/store.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "framework/debug_log.h"
#include "framework/ui_entity.h"
#include "game/setup/progress/keys.h"

namespace drelmoor {
namespace {

class AdvertPanelSceneTest : public ::testing::Test {
 protected:
  AdvertPanelSceneTest() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Reset();
    e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    e.store(std::make_unique<engine::Store>(""));
    // Not the first launch: the start screen shows, not the map.
    e.store()->SetInt(Keys::FirstMap(), 0);
    content::Register(e);
  }
  ~AdvertPanelSceneTest() override { Reset(); }

  static void Reset() {
    Runner::world.reset();
    UIEntity::action.clear();
    DebugLog::Clear();
    AdServices::Reset();
  }
  // The object a press at the centre of `name` goes to.
  engine::GameObject* PressedAt(const std::string& name) {
    engine::Canvas::RefreshAll();
    engine::GameObject* o = e.FindObject(name);
    engine::Rect r;
    for (auto& b : o->behaviours())
      if (b->ScreenRect(r)) break;
    return engine::EventSystem::PressTarget(
        engine::EventSystem::Raycast({r.x + r.w / 2, r.y + r.h / 2}));
  }
  bool Within(engine::GameObject* o, const std::string& ancestor) {
    for (; o; o = o->parent())
      if (o->name() == ancestor) return true;
    return false;
  }

  engine::Engine e;
};

TEST_F(AdvertPanelSceneTest, WhileAnAdvertShowsNothingUnderItTakesAPressOrATap) {
  ASSERT_TRUE(e.LoadSceneNow("Main"));
  for (int i = 0; i < 3; ++i) e.Step(1.0f / 60);
  ASSERT_TRUE(Runner::world);
  auto toucher = Runner::world->GetGlobal(0)->Get<Toucher>();
  ASSERT_TRUE(toucher && toucher->Enable);
  ASSERT_EQ(PressedAt("startBtn")->name(), "startBtn");

  HouseAds::Config config = QuickAds();
  config.rewarded = {HouseAds::Readiness::Mode::Always, 0};
  auto ads = HouseAds::Create(config);
  ads->init("3f9c0d72");
  ads->showRewardedVideo();
  ASSERT_EQ(ads->showing(), HouseAds::Showing::Rewarded);
  for (const char* below : {"startBtn", "settingOpen", "mapOpen", "propBtn0"})
    EXPECT_TRUE(Within(PressedAt(below), "adPanel")) << below;
  EXPECT_EQ(PressedAt("adClose")->name(), "adClose");
  EXPECT_FALSE(toucher->Enable);

  e.FindObject("adClose")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_FALSE(e.FindObject("adPanel")->activeSelf());
  EXPECT_TRUE(toucher->Enable);
  EXPECT_EQ(PressedAt("startBtn")->name(), "startBtn");
  EXPECT_TRUE(e.FindObject("StartUI")->activeInHierarchy());
}

}  // namespace
}  // namespace drelmoor
