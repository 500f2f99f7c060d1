// The result screen on the real scene: while the run's finds fly onto the board, the finish
// panel's pictures are read and decoded, so the panel's first frame draws without waiting.

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "framework/debug_log.h"
#include "framework/runner.h"
#include "framework/ui_entity.h"

namespace drelmoor {
namespace {

using engine::GameObject;

class ResultScreenSceneTest : public ::testing::Test {
 protected:
  ResultScreenSceneTest() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Reset();
    e.screenSize({1080, 1920});
    e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    e.store(std::make_unique<engine::Store>(""));
    content::Register(e);
  }
  ~ResultScreenSceneTest() override { Reset(); }

  GameObject* Obj(const std::string& name) { return e.FindObject(name); }
  static void Images(GameObject* o, std::vector<engine::Image*>& out) {
    for (const auto& b : o->behaviours())
      if (auto* image = dynamic_cast<engine::Image*>(b.get())) out.push_back(image);
    for (const auto& child : o->children()) Images(child.get(), out);
  }

  engine::Engine e;

 private:
  static void Reset() {
    Runner::world.reset();
    UIEntity::action.clear();
    DebugLog::Clear();
  }
};

TEST_F(ResultScreenSceneTest, TheFinishPanelsPicturesAreDecodedWhileTheResultScreenShows) {
  ASSERT_TRUE(e.LoadSceneNow("Main"));
  e.Step(1.0f / 60);
  GameObject* panel = Obj("finishPanel");
  ASSERT_NE(panel, nullptr);
  std::vector<engine::Image*> images;
  Images(panel, images);
  ASSERT_GT(images.size(), 3u);

  Obj("OverUI")->SetActive(true);
  e.Step(1.0f / 60);
  ASSERT_FALSE(panel->activeInHierarchy()) << "the panel shows later, after the finds";
  // Every picture has been read (pictures read when they first show included) and is on the
  // decode pool: each comes in without the frame asking for it. A picture left out would never
  // be ready here, as nothing draws it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  for (engine::Image* image : images) {
    const std::string name = image->gameObject()->name();
    ASSERT_NE(image->sprite, nullptr) << name << " was not read";
    while (!image->sprite->ready() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(image->sprite->ready()) << name << " was not decoded";
  }
}

}  // namespace
}  // namespace drelmoor
