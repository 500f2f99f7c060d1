// The free-upgrade offer that may appear after a run when the balance buys nothing.

#include "game/progression/upgrades/check_propbouns_ad.h"

#include <deque>

#include "upgrades_fixture.h"

namespace drelmoor {
namespace {

// Runs the CheckPropbounsAd command on scripted chance draws and checks which upgrade's use
// counter jumps to 5, the value of a pending offer. Check loads the script, queues the command and
// runs one frame; a draw too many or one left over fails the test. The draw hook is static and
// captures the fixture, so the destructor has to clear it.
class CheckPropbounsAdTest : public testing::UpgradesFixture {
 protected:
  CheckPropbounsAdTest() {
    CheckPropbounsAd::draw = [this] {
      if (draws.empty()) ADD_FAILURE() << "more draws than scripted";
      const int d = draws.empty() ? 99 : draws.front();
      if (!draws.empty()) draws.pop_front();
      return d;
    };
  }
  ~CheckPropbounsAdTest() override { CheckPropbounsAd::draw = nullptr; }
  void Check(std::deque<int> scripted) {
    draws = std::move(scripted);
    world.AddCommand<CheckPropbounsAd>();
    world.Update(0.016f);
    EXPECT_TRUE(draws.empty()) << "draws left over";
  }
  std::deque<int> draws;
};

TEST_F(CheckPropbounsAdTest, TheDrawsPickTheUpgradeThatGetsTheOffer) {
  struct Case {
    const char* what;
    std::deque<int> draws;
    std::vector<int> useCount;
  };
  // The first draw decides whether there is an offer at all: 59 passes, 70 stops. Then the
  // upgrades draw in turn and win below their chance, so the hole misses on 40, and dig takes 19
  // but misses on 20.
  const Case cases[] = {
      {"30 then 10: the hole upgrade (chance 40)", {30, 10}, {5, 0, 0}},
      {"70 first: no offer", {70}, {0, 0, 0}},
      {"the hole misses, the dig upgrade (chance 20) takes 19", {59, 40, 19}, {0, 5, 0}},
      {"every upgrade misses", {0, 40, 20, 40}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    for (int& v : count->useCount) v = 0;
    store().DeleteAll();
    gold->value = 0;
    Check(c.draws);
    EXPECT_EQ(count->useCount.values(), c.useCount) << c.what;
    // The store is emptied for each case, so -1 would mean nothing was saved; a run without an
    // offer still has to save its 0.
    EXPECT_EQ(store().GetInt("dr_used00", -1), c.useCount[0]) << c.what;
  }
}

TEST_F(CheckPropbounsAdTest, UpgradesAtTheirTopAreNoCandidates) {
  count->currentCount[PropId::holeDeep] = 16;
  Recompute();
  gold->value = 0;
  // The hole at its top uses up no draw, so the 10 goes to dig and beats its chance of 20.
  Check({30, 10});
  EXPECT_EQ(count->useCount.values(), (std::vector<int>{0, 5, 0}));
}

TEST_F(CheckPropbounsAdTest, ABalanceThatBuysSomethingMakesNoOfferAndSavesNothing) {
  gold->value = 200;  // the hole and offline prices
  Check({});
  EXPECT_EQ(count->useCount.values(), (std::vector<int>{0, 0, 0}));
  EXPECT_EQ(store().GetInt("dr_gold", -1), -1);
}

}  // namespace
}  // namespace drelmoor
