// The self-contained glide: curve-driven placement, world or parent-relative, and the callback
// running before the last placement.

#include "toolkit/scene/scene_move_to.h"

#include <vector>

#include "scene_fixture.h"

namespace drelmoor::testing {
namespace {

using engine::Vec3;

// Moves a panel under an offset parent with SceneMoveTo, one full engine frame at a time. A test
// starts a move with To or FromTo, runs frames, then reads the mover's fields and the object's
// position. The curve is linear from 0 to 1, so the share of the way covered equals the progress.
// With the parent at (10, 20, 0), a mix-up of world and parent-relative positions shows in the
// numbers.
class SceneMoveToTest : public SceneBehaviourFixture {
 protected:
  SceneMoveToTest() {
    parent = engine::GameObject::Create("panelRoot");
    parent->position({10, 20, 0});
    object = engine::GameObject::Create("panel", parent);
    move = object->AddComponent<SceneMoveTo>();
    move->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  }

  engine::GameObject* parent = nullptr;
  engine::GameObject* object = nullptr;
  SceneMoveTo* move = nullptr;
};

TEST_F(SceneMoveToTest, SeventhFrameEndsTheMoveRunsTheCallbackThenPlacesTheObject) {
  object->position({0, 0, 0});
  std::vector<Vec3> seenInCallback;
  int calls = 0;
  move->To({3, 0, 0}, [&] {
    ++calls;
    EXPECT_FALSE(move->isRun);
    EXPECT_FLOAT_EQ(move->add, 1.0f);
    seenInCallback.push_back(object->position());
  });
  EXPECT_EQ(move->orgion, Vec3(0, 0, 0));
  EXPECT_EQ(move->direction, Vec3(3, 0, 0));

  // Each frame adds 0.15, so six leave the object at 0.9 · 3 = 2.7 and the seventh passes 1.
  Frames(6, 0.1f);  // progress 0.9
  EXPECT_TRUE(move->isRun);
  EXPECT_EQ(calls, 0);
  EXPECT_NEAR(object->position().x, 2.7f, 1e-4f);

  Frame(0.1f);  // progress 1.05, clamped to 1
  ASSERT_EQ(calls, 1);
  // The callback saw the sixth frame's placement; the end is written after it.
  EXPECT_NEAR(seenInCallback[0].x, 2.7f, 1e-4f);
  EXPECT_FLOAT_EQ(object->position().x, 3.0f);
  EXPECT_FALSE(move->isRun);

  Frames(3, 0.1f);
  EXPECT_EQ(calls, 1);
  EXPECT_FLOAT_EQ(object->position().x, 3.0f);
}

TEST_F(SceneMoveToTest, CallbackStartingANewMoveLeavesTheObjectAtThatMovesStart) {
  move->curve = engine::AnimationCurve::Linear(0, 0.25f, 1, 1);  // curve(0) = 0.25
  object->position({0, 0, 0});
  // The callback replaces start, distance and progress before the last placement is computed, so
  // the object ends the frame on the new move's path, not at 4.
  move->To({4, 0, 0}, [&] { move->FromTo({100, 0, 0}, {108, 0, 0}); });
  Frames(7, 0.1f);
  EXPECT_TRUE(move->isRun);
  EXPECT_FLOAT_EQ(move->add, 0.0f);
  EXPECT_FLOAT_EQ(object->position().x, 102.0f);  // 100 + curve(0) · 8
}

TEST_F(SceneMoveToTest, LocalMovesUseThePositionRelativeToTheParent) {
  object->localPosition({1, 1, 0});
  move->useLocal = true;
  move->speed = 2;
  move->To({5, 1, 0});
  EXPECT_EQ(move->orgion, Vec3(1, 1, 0));
  // Progress gains 2 · 0.1 = 0.2 per frame, so five frames reach 1; the sixth leaves room for
  // rounding.
  Frames(6, 0.1f);
  EXPECT_EQ(object->localPosition(), Vec3(5, 1, 0));
  EXPECT_EQ(object->position(), Vec3(15, 21, 0));

  // World moves read and write the world position under the same parent.
  move->useLocal = false;
  move->To({0, 0, 0});
  EXPECT_EQ(move->orgion, Vec3(15, 21, 0));
  Frames(6, 0.1f);
  EXPECT_EQ(object->position(), Vec3(0, 0, 0));
  EXPECT_EQ(object->localPosition(), Vec3(-10, -20, 0));
}

TEST_F(SceneMoveToTest, FromToIgnoresWhereTheObjectIsAndAnIdleMoveLeavesItAlone) {
  object->position({7, 7, 0});
  // No move has been started, so these frames must not write a position.
  Frames(3, 0.1f);
  EXPECT_EQ(object->position(), Vec3(7, 7, 0));

  move->FromTo({-2, 0, 0}, {2, 0, 0});
  Frame(0.1f);  // progress 0.15
  EXPECT_NEAR(object->position().x, -2 + 0.15f * 4, 1e-5f);
  EXPECT_FLOAT_EQ(object->position().y, 0.0f);
}

}  // namespace
}  // namespace drelmoor::testing
