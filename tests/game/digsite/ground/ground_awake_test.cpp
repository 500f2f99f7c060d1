// Start-up sizing of the grid: templates, the bottom picture and the extent of the generated
// area from the camera.

#include "game/digsite/ground/ground_awake.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/render/camera.h"
#include "framework/scene_camera.h"
#include "ground_fixture.h"

namespace drelmoor::testing {
namespace {

// Runs the GroundAwake command for one frame and checks what it writes into the grid component:
// cell size, line count, half count, templates and bottom picture. The constructor first sets the
// fixture's ready values to wrong or empty ones, so a right value afterwards must come from the
// command. The tests differ in where the view comes from: a camera with its aspect, no camera at
// all, or a camera whose aspect was not set.
class GroundAwakeTest : public GroundFixture {
 protected:
  GroundAwakeTest() {
    grounds->size = 1;
    grounds->count = grounds->halfCount = 0;
    grounds->groundPrefab = nullptr;
    bottom = engine::Sprite::Solid("bottom", 4, 4, engine::Color::Hex(0x333333));
    e.resources().AddSprite("Texture/bottom", bottom);
  }
  void Run() {
    world.AddCommand<GroundAwake>();
    world.Update(1.0f / 60);
  }
  std::shared_ptr<engine::Sprite> bottom;
};

TEST_F(GroundAwakeTest, TheExtentCoversTheViewWithAMargin) {
  struct Case {
    float halfHeight, aspect;
    int count;
  };
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The valid cases up to 9:21 share a half width of 5.4 (9.6 * 0.5625 = 7.2 * 0.75 = 5.4), so
  // there the count grows with the height alone. A NaN or negative height gives 0, and extreme
  // heights stop at the 9 lines of a 9:21 screen.
  for (const Case& c :
       {Case{9.6f, 1080.0f / 1920, 7}, Case{7.2f, 0.75f, 6}, Case{5.4f, 1, 5}, Case{nan, 0.5f, 0},
        Case{-9.6f, 0.5625f, 0}, Case{12.6f, 9.0f / 21, 9},
        // Taller screens than 9:21 (1080x135000 from a 32x4000 window) see no more than it.
        Case{675, 32.0f / 4000, 9}, Case{1e30f, 1e-30f, 9}})
    EXPECT_EQ(GroundAwake::CountFor(c.halfHeight, c.aspect, 2.9f), c.count)
        << c.halfHeight << " " << c.aspect;
}

TEST_F(GroundAwakeTest, APhoneScreenGivesSevenLinesAndASquareOfNine) {
  auto* camObj = engine::GameObject::Create("Main Camera");
  auto* cam = camObj->AddComponent<engine::Camera>();
  cam->orthographicSize = 9.6f;
  auto sc = g->Add<SceneCamera>();
  sc->main = cam;
  sc->aspectRatio = 1080.0f / 1920;
  Run();
  EXPECT_FLOAT_EQ(grounds->size, 2.9f);
  EXPECT_EQ(grounds->count, 7);
  // A half count of 4 spans -4 to 4, which is the nine cells a side in the test's name.
  EXPECT_EQ(grounds->halfCount, 4);
  EXPECT_EQ(grounds->groundPrefab, e.resources().LoadTemplate(kCellTemplate));
  EXPECT_EQ(grounds->bottomUI, bottom);
  // Templates the scene does not have stay empty.
  EXPECT_EQ(grounds->connerPrefab, nullptr);
  EXPECT_EQ(grounds->itemPrefab, nullptr);
}

TEST_F(GroundAwakeTest, WithoutACameraTheViewFollowsTheScreen) {
  e.screenSize({1080, 1080});
  Run();
  // A square screen gives the same 5 lines as the case of half height 5.4 and aspect 1 above.
  EXPECT_EQ(grounds->count, 5);
  EXPECT_EQ(grounds->halfCount, 3);
  EXPECT_NE(grounds->groundPrefab, nullptr);
}

TEST_F(GroundAwakeTest, AScreenFitThatDidNotRunTakesTheAspectFromTheScreen) {
  auto* cam = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  cam->orthographicSize = 9.6f;
  g->Add<SceneCamera>()->main = cam;  // aspect still 0
  e.screenSize({1080, 1920});
  Run();
  // 1080 / 1920 = 0.5625 with half height 9.6 gives the same 7 lines as a camera that carries its
  // aspect.
  EXPECT_EQ(grounds->count, 7);
}

}  // namespace
}  // namespace drelmoor::testing
