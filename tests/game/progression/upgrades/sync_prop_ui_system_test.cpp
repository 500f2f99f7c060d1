// The upgrade buttons' display: what can be pressed, the price, the advert icon of an offer and
// the red marker with the levels the balance pays for.

#include "game/progression/upgrades/sync_prop_ui_system.h"

#include <climits>

#include "upgrades_fixture.h"

namespace drelmoor {
namespace {

// Checks what SyncPropUISystem writes to the upgrade buttons after a frame, and the count behind
// the red marker. Tests set the level, the balance or a pending offer and call Sync; after a level
// change they call Recompute first, so that the prices match the new level. Last asks the system's
// static counting function directly, without going through the labels.
class SyncPropUISystemTest : public testing::UpgradesFixture {
 protected:
  SyncPropUISystemTest() { world.AddUpdate<SyncPropUISystem>(); }
  void Sync() { world.Update(0.016f); }
  int Last(int id) const { return SyncPropUISystem::getLastCount(*g, *count, *gold, id); }
  bool Pressable(int id) const { return ui->buttons[id]->interactable(); }
  bool Shown(const engine::ObjectRef& o) const { return o->activeSelf(); }
};

TEST_F(SyncPropUISystemTest, CountsTheLevelsTheBalancePaysForLeavingACoin) {
  struct Case {
    const char* what;
    int id, level, balance, expected;
  };
  // The count adds up successive prices and stops before the balance would reach 0. The hole's 200
  // + 240 + 288 = 728 fits in 1000, but 345 more makes 1073. For dig, 452 + 497 = 949 leaves 1 of
  // 950, so both levels count. INT_MAX and INT_MIN check that extreme balances neither run past
  // the table nor wrap around.
  const Case cases[] = {
      {"hole prices 200, 240, 288 fit in 1000, 345 does not", PropId::holeDeep, 0, 1000, 3},
      {"a balance used up exactly is not counted", PropId::holeDeep, 0, 200, 0},
      {"one coin left over counts", PropId::holeDeep, 0, 201, 1},
      {"dig prices 452 and 497 leave 1 of 950", PropId::dig, 0, 950, 2},
      {"offline prices 200 and 240 leave 1 of 441", PropId::offline, 0, 441, 2},
      {"a rich balance stops at the top of the hole table", PropId::holeDeep, 14, INT_MAX, 2},
      {"at the top nothing is left to buy", PropId::holeDeep, 16, INT_MAX, 0},
      {"a negative balance pays for nothing", PropId::offline, 0, INT_MIN, 0},
  };
  for (const Case& c : cases) {
    count->currentCount[c.id] = c.level;
    gold->value = c.balance;
    Recompute();
    EXPECT_EQ(Last(c.id), c.expected) << c.what;
  }
}

TEST_F(SyncPropUISystemTest, AFreshMapShowsPricesEffectsAndMarkers) {
  gold->value = 1000;
  Sync();
  EXPECT_EQ(ui->Cast[PropId::holeDeep]->text, "$200");
  EXPECT_EQ(ui->Cast[PropId::dig]->text, "$452");
  EXPECT_EQ(ui->Cast[PropId::offline]->text, "$200");
  EXPECT_EQ(ui->hole->text, "3m");
  EXPECT_EQ(ui->dig->text, "15dig");
  EXPECT_EQ(ui->offline->text, "1.4/min");
  for (int id : {PropId::holeDeep, PropId::dig, PropId::offline}) {
    EXPECT_TRUE(Pressable(id)) << id;
    EXPECT_TRUE(Shown(ui->Cast[id]->gameObject())) << id;
    EXPECT_FALSE(Shown(ui->adImgs[id])) << id;
  }
  EXPECT_TRUE(Shown(ui->reds[PropId::holeDeep]));
  EXPECT_EQ(ui->last[PropId::holeDeep]->text, "3");
  EXPECT_EQ(ui->last[PropId::dig]->text, "2");
}

// Two different limits meet here: a button needs a balance of at least the price, while the marker
// needs a coin left over. At 200 the hole can be bought but its count is 0, so the marker and its
// number stay hidden.
TEST_F(SyncPropUISystemTest, ExactlyThePriceMakesTheButtonPressableWithoutAMarker) {
  gold->value = 200;
  Sync();
  EXPECT_TRUE(Pressable(PropId::holeDeep));
  EXPECT_FALSE(Shown(ui->reds[PropId::holeDeep]));
  EXPECT_FALSE(Shown(ui->last[PropId::holeDeep]->gameObject()));
  EXPECT_FALSE(Pressable(PropId::dig));
}

TEST_F(SyncPropUISystemTest, TheTopLevelReadsMaxAndCannotBePressed) {
  count->currentCount[PropId::holeDeep] = 16;
  Recompute();
  gold->value = INT_MAX;
  Sync();
  EXPECT_EQ(ui->Cast[PropId::holeDeep]->text, "MAX");
  EXPECT_FALSE(Pressable(PropId::holeDeep));
  EXPECT_FALSE(Shown(ui->reds[PropId::holeDeep]));
}

// A pending offer takes precedence over both the price and the top level: even at 16, where the
// button would otherwise read MAX and be disabled, it shows the advert icon and can be pressed.
// Dig has no offer, so a balance of 0 keeps it disabled.
TEST_F(SyncPropUISystemTest, APendingOfferShowsTheAdvertIconAndIsPressableWithoutGold) {
  for (int level : {0, 16}) {  // a level for sale, and the top
    count->currentCount[PropId::holeDeep] = level;
    count->useCount[PropId::holeDeep] = 5;
    Recompute();
    gold->value = 0;
    Sync();
    EXPECT_TRUE(Pressable(PropId::holeDeep)) << level;
    EXPECT_TRUE(Shown(ui->adImgs[PropId::holeDeep])) << level;
    EXPECT_FALSE(Shown(ui->Cast[PropId::holeDeep]->gameObject())) << level;
  }
  EXPECT_FALSE(Pressable(PropId::dig));
  EXPECT_FALSE(Shown(ui->adImgs[PropId::dig]));
}

}  // namespace
}  // namespace drelmoor
