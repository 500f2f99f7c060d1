// When a dig step starts the boss level, and what the start leaves behind.

#include "game/run/boss/check_entry_boss_lv.h"

#include <gtest/gtest.h>

#include <string>

#include "boss_fixture.h"
#include "game/digsite/energy.h"
#include "game/digsite/ground.h"
#include "game/run/boss/run_boss_animate.h"

namespace drelmoor::testing {
namespace {

// Runs CheckEntryBossLv once per rule and checks whether it marks the run, queues the boss
// animation and takes the touch handler away. Each case sets the counters, the digs and the
// miner's cell, and its defaults describe a run in which no other rule stands in the way. The
// initializers have to follow the order of the fields, and the name becomes part of the test's
// name, so it must be unique and made of letters, digits or underscores. The later tests cover the
// state of the cell and an absent boss screen.
struct TriggerCase {
  std::string name;
  int noCount;       // runs finished before this one
  float draw;        // the chance draw, 0 to 100
  int digMax = 20;   // the run's digs
  int rowsLeft = 3;  // rows below the cell to the map's bottom
  bool doubleRun = false;
  bool autoDig = false;
  bool alreadyRunned = false;
  bool triggers;
  int noCountAfter;
};

class CheckEntryBossLvTest : public BossFixture,
                             public ::testing::WithParamInterface<TriggerCase> {};

TEST_P(CheckEntryBossLvTest, StartsTheBossLevelOnlyWhenTheRulesAllow) {
  const TriggerCase& c = GetParam();
  boss->_noCount = c.noCount;
  boss->runned = c.alreadyRunned;
  digs->max = c.digMax;
  digs->cur = 5;
  if (c.doubleRun) g->Need<ExtraIncome>().Mutl = 2;
  if (c.autoDig) g->Add<AutoDig>();
  // Map 0's bottom: rows left = max - x - y - 1.
  const int bottom = g->Need<MapConfig>().GetMap(0).max();
  // With x = 2 this y solves the formula above for rowsLeft. For 3 rows, y = bottom - 6, and
  // bottom - 2 - (bottom - 6) - 1 = 3.
  StandOnCell(2, bottom - 1 - c.rowsLeft - 2);
  // The case supplies one draw; a further one would get the fixture's default of 50, far above the
  // one percent chance tested here.
  draws = {c.draw};

  RunNow<CheckEntryBossLv>();

  EXPECT_EQ(boss->runned, c.triggers || c.alreadyRunned);
  EXPECT_EQ(boss->noCount(), c.noCountAfter);
  // The command only queues the animation, so the queue is inspected without running another
  // frame. A refused start has to leave it empty.
  const auto queued = QueuedTypes(world);
  EXPECT_EQ(queued.size(), c.triggers ? 1u : 0u);
  if (c.triggers) {
    EXPECT_EQ(*queued.front(), typeid(RunBossAnimate));
    // Digging by touch stops while the boss level runs.
    EXPECT_FALSE(toucher->onStart);
  } else {
    EXPECT_TRUE(toucher->onStart);
  }
}

// The refusal cases mostly use a count of 4, where the fifth run would start whatever the draw, so
// only the rule under test can stop it. A start moves the count up to a multiple of five: 4
// becomes 5 and 6 becomes 10. The last case ends at 10 as well, although the run was already
// marked and nothing new is queued.
INSTANTIATE_TEST_SUITE_P(
    Rules, CheckEntryBossLvTest,
    ::testing::Values(TriggerCase{.name = "FirstRunNeverWhateverTheDraw",
                                  .noCount = 0,
                                  .draw = 0,
                                  .triggers = false,
                                  .noCountAfter = 0},
                      TriggerCase{.name = "FifthRunAlwaysAndCountsFive",
                                  .noCount = 4,
                                  .draw = 99,
                                  .triggers = true,
                                  .noCountAfter = 5},
                      TriggerCase{.name = "DrawJustUnderOnePercentWithTwentyDigs",
                                  .noCount = 6,
                                  .draw = 0.9f,
                                  .triggers = true,
                                  .noCountAfter = 10},
                      TriggerCase{.name = "DrawJustOverOnePercentWithTwentyDigs",
                                  .noCount = 6,
                                  .draw = 1.1f,
                                  .triggers = false,
                                  .noCountAfter = 6},
                      TriggerCase{.name = "NeverOnADoubleEarningsRun",
                                  .noCount = 4,
                                  .draw = 0,
                                  .doubleRun = true,
                                  .triggers = false,
                                  .noCountAfter = 4},
                      TriggerCase{.name = "NeverWhileAutoDigDigs",
                                  .noCount = 4,
                                  .draw = 0,
                                  .autoDig = true,
                                  .triggers = false,
                                  .noCountAfter = 4},
                      TriggerCase{.name = "NeverWithFewerThanThreeRowsLeft",
                                  .noCount = 4,
                                  .draw = 0,
                                  .rowsLeft = 2,
                                  .triggers = false,
                                  .noCountAfter = 4},
                      TriggerCase{.name = "OncePerRunThoughTheCountMoves",
                                  .noCount = 6,
                                  .draw = 0,
                                  .alreadyRunned = true,
                                  .triggers = false,
                                  .noCountAfter = 10}),
    [](const auto& info) { return info.param.name; });

// A count of 4 would force a start, so each of the four calls is held back by one obstacle alone:
// a dug cell, an item in it, no digs left, or no cell at all. Each obstacle is removed before the
// next is set up. One check at the end is enough, because a start at any step would leave runned
// set and the count at 5.
TEST_F(CheckEntryBossLvTest, NeedsAnEmptyUndugCellAndDigsLeft) {
  boss->_noCount = 4;
  digs->max = 20;
  EntityPtr cell = StandOnCell(2, 10);
  cell->Add<Digged>();
  RunNow<CheckEntryBossLv>();
  cell->Remove<Digged>();
  cell->Add<Item>();
  RunNow<CheckEntryBossLv>();
  cell->Remove<Item>();
  digs->cur = digs->max;
  RunNow<CheckEntryBossLv>();
  player->curPos = {3, 10};  // no cell there
  digs->cur = 0;
  RunNow<CheckEntryBossLv>();
  EXPECT_FALSE(boss->runned);
  EXPECT_EQ(boss->noCount(), 4);
}

// The screen has to be looked for before anything is changed. If the touch handler were cleared or
// the run marked first, digging would stop with no boss level to give it back.
TEST_F(CheckEntryBossLvTest, WithoutTheBossScreenNoneStartsAndDiggingGoesOn) {
  boss->_noCount = 4;
  digs->max = 20;
  StandOnCell(2, 10);
  bossLv->Remove<BossUI>();
  RunNow<CheckEntryBossLv>();
  EXPECT_FALSE(boss->runned);
  EXPECT_TRUE(toucher->onStart);
  EXPECT_TRUE(QueuedTypes(world).empty());
}

}  // namespace
}  // namespace drelmoor::testing
