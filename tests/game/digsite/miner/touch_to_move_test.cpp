// The run's tap handler: the side of the screen picks the dig side, the auto-dig button swallows
// taps on it.

#include "game/digsite/miner/touch_to_move.h"

#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "framework/gobject_ref.h"
#include "game/digsite/dig/dig_ground.h"
#include "miner_fixture.h"

namespace drelmoor::testing {
namespace {

class TouchToMoveTest : public MinerFixture {
 protected:
  TouchToMoveTest() {
    // The auto-dig button: 200x100 logical pixels with its centre at (900, 300), pulsing larger.
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    button = engine::GameObject::Create("autoDig", canvas);
    button->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                       {200, 100}, {360, -660});
    button->localScale({1.2f, 1.2f, 1});
    g->Add<GObjectRef>()->objs["autoDig"] = engine::ObjectRef(button);
    toucher->onMove = [](engine::Vec2) {};
    toucher->onEnd = [](engine::Vec2) {};
    world.AddCommand<TouchToMove>();
    world.Update(0);
  }
  // A tap at `p`; true when it queued a dig.
  bool Tap(engine::Vec2 p) {
    const int before = Queued<DigGround>();
    toucher->onStart(p);
    return Queued<DigGround>() == before + 1;
  }

  engine::GameObject* button = nullptr;
};

TEST_F(TouchToMoveTest, InstallsOnlyTheTapHandler) {
  EXPECT_TRUE(toucher->onStart);
  EXPECT_FALSE(toucher->onMove);
  EXPECT_FALSE(toucher->onEnd);
}

TEST_F(TouchToMoveTest, TheSideOfTheTapPicksTheDigSide) {
  struct Case {
    float x;
    int sign;
  };
  // The exact centre digs down-right.
  for (const Case c : {Case{540, 1}, Case{539.9f, -1}, Case{0, -1}, Case{1080, 1}, Case{700, 1}}) {
    player->sign = 0;
    EXPECT_TRUE(Tap({c.x, 1500})) << c.x;
    EXPECT_EQ(player->sign, c.sign) << c.x;
  }
}

TEST_F(TouchToMoveTest, ATapOnWhatShowsOfTheAutoDigButtonNeverDigs) {
  // The uses counter sticks out above the button: 100x40 centred 80 above its centre.
  engine::GameObject* counter = engine::GameObject::Create("autoDigCount", button);
  counter->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                      {100, 40}, {0, 80});
  player->sign = 0;
  // Pulsed to 1.2: the button shows over x 780..1020, y 240..360; the counter up to y 420.
  for (engine::Vec2 p : {engine::Vec2{900, 300}, engine::Vec2{780, 240}, engine::Vec2{1020, 360},
                         engine::Vec2{1005, 300}, engine::Vec2{900, 410}, engine::Vec2{850, 420}}) {
    EXPECT_FALSE(Tap(p)) << p.x << "," << p.y;
    EXPECT_EQ(player->sign, 0);
  }
  // Beside it, and beside the counter above the button, the tap digs.
  EXPECT_TRUE(Tap({1025, 300}));
  EXPECT_TRUE(Tap({900, 235}));
  EXPECT_TRUE(Tap({1000, 400}));
  // A hidden counter covers nothing; nor does the button once its object is gone.
  counter->SetActive(false);
  EXPECT_TRUE(Tap({900, 410}));
  button->Destroy();
  e.Step(0);
  EXPECT_TRUE(Tap({900, 300}));
}

}  // namespace
}  // namespace drelmoor::testing
