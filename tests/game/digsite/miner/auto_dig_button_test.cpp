// The auto-dig button's press: it starts auto-dig at the cost of a use, and does nothing with the
// run's digs used up or no use left.

#include "game/digsite/miner/auto_dig_button.h"

#include "framework/gobject_ref.h"
#include "game/digsite/auto_dig_limit.h"
#include "game/digsite/energy.h"
#include "game/run/start/grade_ui.h"
#include "game/setup/progress/save_data.h"
#include "miner_fixture.h"

namespace drelmoor::testing {
namespace {

class AutoDigButtonTest : public MinerFixture {
 protected:
  AutoDigButtonTest() {
    limit = g->Add<AutoDigLimit>();
    button = engine::GameObject::Create("autoDig");
    g->Add<GObjectRef>()->objs["autoDig"] = engine::ObjectRef(button);
  }
  std::shared_ptr<AutoDigLimit> limit;
  engine::GameObject* button = nullptr;
};

TEST_F(AutoDigButtonTest, APressStartsAutoDigAtTheCostOfAUse) {
  count->cur = 4;
  limit->cur = 2;
  // The tap hint shows: auto-dig takes no taps, so it goes.
  engine::GameObject* hint = engine::GameObject::Create("digHint");
  g->Add<GradeUI>()->grade = engine::ObjectRef(hint);
  AutoDigButton::OnPress(world);
  EXPECT_TRUE(g->Has<AutoDig>());
  EXPECT_FALSE(hint->activeSelf());
  EXPECT_FALSE(button->activeSelf());
  EXPECT_FALSE(toucher->Enable);
  EXPECT_EQ(limit->cur, 1);
  EXPECT_EQ(Queued<SaveData>(), 1);

  // Pressed again while it runs: nothing more is spent.
  AutoDigButton::OnPress(world);
  EXPECT_EQ(limit->cur, 1);
  EXPECT_EQ(Queued<SaveData>(), 1);
}

TEST_F(AutoDigButtonTest, APressStartsNothingWhenItCannotRun) {
  struct Case {
    const char* name;
    int digsUsed, usesLeft;
  };
  for (const Case& c : {Case{"the run's digs are used up", 15, 3},
                        Case{"no use left, no advert to refill them", 4, 0}}) {
    count->cur = c.digsUsed;
    limit->cur = c.usesLeft;
    AutoDigButton::OnPress(world);
    EXPECT_FALSE(g->Has<AutoDig>()) << c.name;
    EXPECT_TRUE(button->activeSelf()) << c.name;
    EXPECT_TRUE(toucher->Enable) << c.name;
    EXPECT_EQ(limit->cur, c.usesLeft) << c.name;
    EXPECT_EQ(Queued<SaveData>(), 0) << c.name;
  }
}

}  // namespace
}  // namespace drelmoor::testing
