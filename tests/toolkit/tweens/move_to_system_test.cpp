// MoveToSystem: one step per frame, overshoot dropped, callbacks after the index advanced,
// chaining from the previous end, the idle start taken at the first processed frame.

#include "toolkit/tweens/move_to_system.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/world.h"

namespace drelmoor {
namespace {

using engine::Vec3;

// Updates a bare world that holds one entity with MoveTo and Position, without a scene. Steps are
// queued through To, each world.Update advances the current one, and the tests read the position
// along with the queue's own state: `stepIdx`, `process` and `isSetted`. Most time steps are
// chosen so that the expected positions can be worked out by hand.
class MoveToSystemTest : public ::testing::Test {
 protected:
  MoveToSystemTest() {
    world.AddUpdate<MoveToSystem>();
    entity = world.AddEntity();
    move = entity->Add<MoveTo>();
    position = entity->Add<Position>();
  }

  World world;
  EntityPtr entity;
  std::shared_ptr<MoveTo> move;
  std::shared_ptr<Position> position;
};

TEST_F(MoveToSystemTest, LinearStepReachesItsEndExactlyAndIsClearedOnTheNextPass) {
  position->value = {2, 0, 4};
  int finished = 0;
  move->To({6, 8, 0}, 1.0f, [&] { ++finished; });

  // The way is (4, 8, -4), so each quarter second adds (1, 2, -1) to the start (2, 0, 4).
  const Vec3 expected[] = {{3, 2, 3}, {4, 4, 2}, {5, 6, 1}, {6, 8, 0}};
  for (int frame = 0; frame < 4; ++frame) {
    world.Update(0.25f);
    EXPECT_EQ(position->value, expected[frame]) << "frame " << frame + 1;
    EXPECT_EQ(finished, frame == 3 ? 1 : 0) << "frame " << frame + 1;
  }
  // The index already points past the only step, but the list stays filled until the next update
  // clears it.
  EXPECT_EQ(move->stepIdx, 1);

  position->value = {-1, -1, -1};  // the fifth frame only clears, it moves nothing
  world.Update(0.25f);
  EXPECT_EQ(position->value, Vec3(-1, -1, -1));
  EXPECT_TRUE(move->datas.empty());
  EXPECT_EQ(move->stepIdx, -1);
  EXPECT_FALSE(move->isSetted);
  EXPECT_EQ(finished, 1);
}

TEST_F(MoveToSystemTest, LongTickEndsOneStepAndTheNextStartsFreshNextFrame) {
  move->To({1, 0, 0}, 0.5f).To({3, 0, 0}, 0.5f);
  world.Update(2.0f);
  EXPECT_EQ(position->value, Vec3(1, 0, 0));
  EXPECT_EQ(move->stepIdx, 1);
  EXPECT_EQ(move->datas[1].process, 0.0f);

  world.Update(0.125f);  // the overshoot of the first frame is not carried over
  // `process` counts seconds, not a share: 0.125 of 0.5 s is a quarter of the way from 1 to 3,
  // hence 1.5.
  EXPECT_EQ(move->datas[1].process, 0.125f);
  EXPECT_FLOAT_EQ(position->value.x, 1.5f);
}

TEST_F(MoveToSystemTest, ChainedStepStartsFromThePreviousEndEvenAfterTheEntityWasMoved) {
  move->To({4, 0, 0}, 1.0f).To({4, 8, 0}, 1.0f);
  world.Update(1.0f);
  // Between the steps the entity is put elsewhere; the second step ignores this and is halfway
  // from (4, 0, 0) to (4, 8, 0) after 0.5 s.
  position->value = {100, 100, 100};
  world.Update(0.5f);
  EXPECT_EQ(position->value, Vec3(4, 4, 0));
}

TEST_F(MoveToSystemTest, IdleStepTakesItsStartAtTheFirstProcessedFrame) {
  move->To({10, 0, 0}, 1.0f);
  position->value = {4, 2, 0};  // moved after To, before the system ran
  world.Update(0.5f);
  EXPECT_EQ(move->datas[0].start, Vec3(4, 2, 0));
  // Halfway from (4, 2, 0), not from where the entity stood when To was called.
  EXPECT_EQ(position->value, Vec3(7, 1, 0));
  EXPECT_TRUE(move->isSetted);
}

TEST_F(MoveToSystemTest, ExpoEaseOutEndsShortByOne1024thOfTheDistance) {
  int finished = 0;
  move->To(
      {1024, -2048, 0}, 0.5f, [&] { ++finished; }, Ease::ExpoEaseOut);
  world.Update(0.5f);
  // At its end this easing gives 1 - 1/1024, and the position is not snapped to the target: 1024
  // becomes 1023 and -2048 becomes -2046.
  EXPECT_EQ(position->value, Vec3(1023, -2046, 0));
  EXPECT_EQ(finished, 1);
}

TEST_F(MoveToSystemTest, CallbackSeesTheStepIndexAlreadyAdvanced) {
  std::vector<int> seen;
  auto record = [&] { seen.push_back(move->stepIdx); };
  move->To({1, 0, 0}, 0.1f, record).To({2, 0, 0}, 0.1f, record).To({3, 0, 0}, 0.1f, record);
  for (int frame = 0; frame < 3; ++frame) world.Update(0.1f);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3}));
}

TEST_F(MoveToSystemTest, StepsAppendedByTheLastCallbackRunFromItsEndAndAreNotCleared) {
  int laterDone = 0;
  // Appending several steps moves the list's storage while the callback that does it runs.
  move->To({2, 0, 0}, 0.1f, [&] {
    // The targets climb by 1 along y, so the final y tells how many of the appended steps were
    // carried out.
    for (int i = 1; i <= 8; ++i) move->To({2, float(i), 0}, 0.1f, [&] { ++laterDone; });
  });
  world.Update(0.1f);
  ASSERT_EQ(move->datas.size(), 9u);
  // Half of the first appended step, from (2, 0, 0) to (2, 1, 0), which gives y = 0.5.
  world.Update(0.05f);
  EXPECT_EQ(move->stepIdx, 1);
  EXPECT_FLOAT_EQ(position->value.x, 2.0f);
  EXPECT_FLOAT_EQ(position->value.y, 0.5f);
  // One step ends per frame at most, so eight steps take eight frames, the half-done first one
  // included; the ninth finds nothing left to move.
  for (int frame = 0; frame < 9; ++frame) world.Update(0.1f);
  EXPECT_EQ(laterDone, 8);
  EXPECT_EQ(position->value, Vec3(2, 8, 0));
}

TEST_F(MoveToSystemTest, StepOfZeroDurationEndsAtOnceOnItsTarget) {
  int finished = 0;
  move->To({5, 5, 5}, 0.0f, [&] { ++finished; });
  // Elapsed time over duration has no usable value here, yet the step must end exactly on its
  // target within one update.
  world.Update(0.016f);
  EXPECT_EQ(position->value, Vec3(5, 5, 5));
  EXPECT_EQ(finished, 1);
}

TEST_F(MoveToSystemTest, EntityWithoutPositionKeepsItsStepsQueued) {
  auto lone = world.AddEntity();
  auto loneMove = lone->Add<MoveTo>();
  loneMove->To({1, 1, 1}, 0.1f);
  move->To({1, 0, 0}, 0.1f);  // so the system runs
  world.Update(0.1f);
  // An index of -1 means that no step has begun, and the time that passed was not counted either.
  EXPECT_EQ(loneMove->stepIdx, -1);
  EXPECT_FALSE(loneMove->isSetted);
  EXPECT_EQ(loneMove->datas[0].process, 0.0f);
  EXPECT_EQ(move->stepIdx, 1);
}

TEST_F(MoveToSystemTest, ClearDropsStepsWithoutTheirCallbacks) {
  int finished = 0;
  move->To({1, 0, 0}, 1.0f, [&] { ++finished; });
  world.Update(0.5f);
  move->Clear();
  // Would have finished the step if it were still queued; the entity instead stays where Clear
  // left it, halfway.
  world.Update(1.0f);
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(position->value, Vec3(0.5f, 0, 0));
}

}  // namespace
}  // namespace drelmoor
