// After the replay: the caption a second later, the finish panel half a second after that.

#include "game/run/finish/show_last_ui.h"

#include <gtest/gtest.h>

#include "framework/wait.h"
#include "support/finish_fixture.h"

namespace drelmoor {
namespace {

class ShowLastUITest : public FinishFixture {
 protected:
  ShowLastUITest() { world.AddUpdate<WaitSystem>(); }
};

TEST_F(ShowLastUITest, TheCaptionComesAfterASecondAndTheFinishPanelHalfASecondLater) {
  world.AddCommand<ShowLastUI>();
  Frame();
  const double start = e.time();
  ASSERT_TRUE(RunUntil([&] { return over->collectTxt->activeSelf(); }, 2));
  EXPECT_NEAR(e.time() - start, ShowLastUI::kCaptionDelay, 2 * kTick);
  EXPECT_FALSE(over->interalOverUI->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return over->interalOverUI->activeSelf(); }, 2));
  EXPECT_NEAR(e.time() - start, ShowLastUI::kCaptionDelay + ShowLastUI::kDiscoverDelay, 3 * kTick);
  // The finish panel takes the caption's place.
  EXPECT_FALSE(over->collectTxt->activeSelf());
}

}  // namespace
}  // namespace drelmoor
