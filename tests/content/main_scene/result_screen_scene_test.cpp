// The result screen on the real scene: while the run's finds fly onto the board, the finish
// panel's pictures are read and decoded, so the panel's first frame draws without waiting.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "support/main_scene_fixture.h"

namespace drelmoor {
namespace {

using engine::GameObject;

class ResultScreenSceneTest : public testing::MainSceneFixture {
 protected:
  static void Images(GameObject* o, std::vector<engine::Image*>& out) {
    for (const auto& b : o->behaviours())
      if (auto* image = dynamic_cast<engine::Image*>(b.get())) out.push_back(image);
    for (const auto& child : o->children()) Images(child.get(), out);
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
