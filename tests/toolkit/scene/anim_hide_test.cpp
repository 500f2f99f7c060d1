// Hold-then-fade: full opacity on start, held for `time`, then opacity falling by
// 10 · speed per second, unclamped, and the callback once the first graphic is gone.

#include "toolkit/scene/anim_hide.h"

#include <vector>

#include "scene_fixture.h"

namespace drelmoor::testing {
namespace {

class AnimHideTest : public SceneBehaviourFixture {
 protected:
  AnimHideTest() {
    toast = UiImage("toast", nullptr, {600, 120});
    bg = toast->GetComponent<engine::Image>();
    text = UiImage("text", toast, {500, 80})->GetComponent<engine::Image>();
    hide = toast->AddComponent<AnimHide>();
    bg->color = {0.2f, 0.3f, 0.4f, 0.1f};
    text->color = {1, 0, 0, 0};
  }

  engine::GameObject* toast = nullptr;
  engine::Image* bg = nullptr;
  engine::Image* text = nullptr;
  AnimHide* hide = nullptr;
};

TEST_F(AnimHideTest, HoldsForItsTimeThenFadesUnclampedAndCallsBackOnce) {
  hide->time = 0.375f;
  hide->speed = 0.5f;  // opacity falls by 5 per second, 0.3125 per frame of 1/16 s
  int calls = 0;
  hide->Run([&] { ++calls; }, {bg, text});
  EXPECT_EQ(bg->color, (engine::Color{0.2f, 0.3f, 0.4f, 1}));  // colour kept, fully opaque
  EXPECT_EQ(text->color, (engine::Color{1, 0, 0, 1}));

  Frames(5, 0.0625f);  // 0.3125 s held
  EXPECT_EQ(bg->color.a, 1.0f);
  EXPECT_EQ(text->color.a, 1.0f);

  const std::vector<float> fading = {0.6875f, 0.375f, 0.0625f};
  for (float a : fading) {
    Frame(0.0625f);
    EXPECT_FLOAT_EQ(bg->color.a, a);
    EXPECT_FLOAT_EQ(text->color.a, a);
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(hide->isStart);
  }
  Frame(0.0625f);
  EXPECT_FLOAT_EQ(bg->color.a, -0.25f);  // not clamped
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(hide->isStart);

  Frames(4, 0.0625f);
  EXPECT_FLOAT_EQ(bg->color.a, -0.25f);
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimHideTest, AtTheDefaultsStaysVisibleForOneAndAHalfSecondsAndVanishesInATenth) {
  bool done = false;
  hide->Run([&] { done = true; }, {bg});
  Frames(87, 1.0f / 60);  // 1.45 s
  EXPECT_EQ(bg->color.a, 1.0f);
  Frames(12, 1.0f / 60);  // 1.65 s
  EXPECT_TRUE(done);
  EXPECT_LE(bg->color.a, 0.0f);
}

TEST_F(AnimHideTest, RunningAgainRestartsTheHoldAtFullOpacity) {
  hide->time = 0.375f;
  hide->speed = 0.5f;
  int first = 0, second = 0;
  hide->Run([&] { ++first; }, {bg});
  Frames(7, 0.0625f);  // two frames into the fade
  ASSERT_FLOAT_EQ(bg->color.a, 0.375f);
  hide->Run([&] { ++second; }, {bg, text});
  EXPECT_EQ(bg->color.a, 1.0f);
  EXPECT_FLOAT_EQ(hide->add, 0.0f);
  Frames(5, 0.0625f);
  EXPECT_EQ(bg->color.a, 1.0f);
  Frames(4, 0.0625f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(AnimHideTest, WithoutGraphicsItNeverEnds) {
  int calls = 0;
  hide->Run([&] { ++calls; }, {});
  Frames(60, 0.1f);
  EXPECT_TRUE(hide->isStart);
  EXPECT_EQ(calls, 0);
}

TEST_F(AnimHideTest, ADestroyedGraphicIsPassedOverAndTheNextOneIsWatched) {
  int calls = 0;
  hide->Run([&] { ++calls; }, {text, bg});
  text->gameObject()->Destroy();
  Frame(0.1f);  // carried out at the end of this frame
  Frames(16, 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_LE(bg->color.a, 0.0f);
}

}  // namespace
}  // namespace drelmoor::testing
