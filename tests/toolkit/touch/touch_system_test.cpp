// TouchSystem: the primary pointer's press, movement and release reach the Toucher's handlers in
// that order, one of each kind per frame at most; tracking goes on while handlers are off.

#include "toolkit/touch/touch_system.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/world_fixture.h"

namespace drelmoor {
namespace {

using engine::Vec2;

struct Event {
  std::string kind;
  Vec2 pos;
  bool operator==(const Event&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Event& e) {
  return os << e.kind << "(" << e.pos.x << ", " << e.pos.y << ")";
}

class TouchSystemTest : public testing::WorldFixture {
 protected:
  // The world runs after the scene adapters' updates.
  TouchSystemTest() : WorldFixture(1.0f / 60, WorldRuns::AfterBehaviours) {
    world.AddUpdate<TouchSystem>();
    toucher = world.GetGlobal(0)->Add<Toucher>();
    Record();
  }

  // Installs handlers that log into `events`.
  void Record() {
    toucher->onStart = [this](Vec2 p) { events.push_back({"start", p}); };
    toucher->onMove = [this](Vec2 p) { events.push_back({"move", p}); };
    toucher->onEnd = [this](Vec2 p) { events.push_back({"end", p}); };
  }

  // One frame in which the pointer does what `feed` says.
  void Poll(const std::function<void(engine::Input&)>& feed = nullptr) {
    e.input().BeginFrame();
    if (feed) feed(e.input());
    Frame();
  }
  void Down(Vec2 p) {
    Poll([p](engine::Input& in) { in.PointerDown(p); });
  }
  void Move(Vec2 p) {
    Poll([p](engine::Input& in) { in.PointerMove(p); });
  }
  void Up(Vec2 p) {
    Poll([p](engine::Input& in) { in.PointerUp(p); });
  }

  std::shared_ptr<Toucher> toucher;
  std::vector<Event> events;
};

TEST_F(TouchSystemTest, PressMoveReleaseReportEachWithItsOwnFramesPosition) {
  Down({100, 200});
  Move({150, 260});
  Up({150, 260});
  EXPECT_EQ(events,
            (std::vector<Event>{{"start", {100, 200}}, {"move", {150, 260}}, {"end", {150, 260}}}));
  EXPECT_FALSE(toucher->isTouched);

  events.clear();  // a release away from the last position reports that last move first
  Down({10, 10});
  Up({30, 40});
  EXPECT_EQ(events,
            (std::vector<Event>{{"start", {10, 10}}, {"move", {30, 40}}, {"end", {30, 40}}}));
}

TEST_F(TouchSystemTest, StationaryPressGivesOneStartAndNoMove) {
  Down({40, 40});
  for (int frame = 0; frame < 30; ++frame) Poll();
  EXPECT_EQ(events, (std::vector<Event>{{"start", {40, 40}}}));
  EXPECT_TRUE(toucher->isTouched);
}

TEST_F(TouchSystemTest, DisabledToucherCallsNothingButKeepsTracking) {
  toucher->Enable = false;
  Down({10, 10});
  EXPECT_TRUE(toucher->isTouched);
  Move({20, 30});
  EXPECT_EQ(toucher->touchPos, Vec2(20, 30));
  toucher->Enable = true;  // switched on in the middle of the drag
  Poll();
  EXPECT_TRUE(events.empty());
  Move({25, 35});
  Up({25, 35});
  EXPECT_EQ(events, (std::vector<Event>{{"move", {25, 35}}, {"end", {25, 35}}}));

  events.clear();
  toucher->Enable = false;
  Down({1, 1});
  Move({2, 2});
  Up({3, 3});
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(toucher->isTouched);
  EXPECT_EQ(toucher->touchPos, Vec2(3, 3));  // the release frame still tracks
}

TEST_F(TouchSystemTest, PressAndReleaseInOneFrameGiveStartThenEnd) {
  Poll([](engine::Input& in) {
    in.PointerDown({5, 5});
    in.PointerUp({5, 5});
  });
  EXPECT_EQ(events, (std::vector<Event>{{"start", {5, 5}}, {"end", {5, 5}}}));
  EXPECT_FALSE(toucher->isTouched);
}

TEST_F(TouchSystemTest, ReleaseWithoutPressStillEnds) {
  toucher->isTouched = true;
  toucher->touchPos = {70, 70};
  Poll([](engine::Input& in) { in.PointerUp({70, 70}); });
  EXPECT_EQ(events, (std::vector<Event>{{"end", {70, 70}}}));
  EXPECT_FALSE(toucher->isTouched);

  events.clear();
  Up({80, 90});  // nothing was down at all
  EXPECT_EQ(events, (std::vector<Event>{{"end", {80, 90}}}));
}

TEST_F(TouchSystemTest, HandlersSwappedFromInsideAHandlerTakeEffectNextTime) {
  int replaced = 0;
  toucher->onStart = [this, &replaced](Vec2 p) {
    events.push_back({"first", p});
    toucher->ClearEvent();  // destroys the handler that is running
    toucher->onStart = [&replaced](Vec2) { ++replaced; };
  };
  Down({1, 2});
  Move({3, 4});  // onMove was cleared
  Up({3, 4});
  EXPECT_EQ(events, (std::vector<Event>{{"first", {1, 2}}}));
  EXPECT_EQ(replaced, 0);
  Down({5, 6});
  EXPECT_EQ(replaced, 1);
}

}  // namespace
}  // namespace drelmoor
