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

TEST_F(TouchToMoveTest, ATapOnTheAutoDigButtonNeverDigs) {
  player->sign = 0;
  // Its unscaled rectangle, edges included: x 800..1000, y 250..350.
  for (engine::Vec2 p : {engine::Vec2{900, 300}, engine::Vec2{800, 250}, engine::Vec2{1000, 350}}) {
    EXPECT_FALSE(Tap(p)) << p.x << "," << p.y;
    EXPECT_EQ(player->sign, 0);
  }
  // Just beside it (but inside its pulsed size) the tap digs.
  EXPECT_TRUE(Tap({1005, 300}));
  EXPECT_TRUE(Tap({900, 240}));
  // Once the button's object is gone, nothing is in the way.
  button->Destroy();
  e.Step(0);
  EXPECT_TRUE(Tap({900, 300}));
}

}  // namespace
}  // namespace drelmoor::testing
