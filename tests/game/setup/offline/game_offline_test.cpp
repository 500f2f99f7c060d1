// The focus and quit notifications: the moment the game is left is saved, and a return asks for
// the offline earnings.

#include "game/setup/offline/game_offline.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "game/setup/offline/caculate_offline.h"
#include "game/setup/offline/offline_time.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/load_data.h"
#include "support/progress_fixture.h"

namespace drelmoor {
namespace {

class GameOfflineTest : public testing::ProgressFixture {
 protected:
  GameOfflineTest() { engine::GameObject::Create("offline")->AddComponent<GameOffline>(); }
  // The saved moment as a tick count; fails the test when it is not one.
  int64_t SavedMoment() {
    const auto saved = OfflineTime::Parse(store().GetString(Keys::Time()));
    EXPECT_TRUE(saved.has_value()) << store().GetString(Keys::Time());
    return saved.value_or(0);
  }
};

TEST_F(GameOfflineTest, LosingFocusOrQuittingSavesTheMoment) {
  const int64_t before = OfflineTime::Now();
  e.NotifyFocus(false);
  const int64_t lost = SavedMoment();
  EXPECT_GE(lost, before);
  EXPECT_LE(lost, OfflineTime::Now());

  store().DeleteKey(Keys::Time());
  e.deviceClock().Advance(600);
  e.NotifyQuit();
  EXPECT_GE(SavedMoment(), lost + 600 * int64_t{10'000'000});
}

TEST_F(GameOfflineTest, RegainingFocusQueuesTheComputationOnceTheWorldExists) {
  e.NotifyFocus(true);
  EXPECT_FALSE(store().HasKey(Keys::Time())) << "gaining focus saves nothing";

  auto live = std::make_shared<World>();
  Runner::world = live;
  e.NotifyFocus(true);
  ASSERT_EQ(live->cmdSystems().size(), 1u);
  EXPECT_NE(dynamic_cast<CaculateOffline*>(live->cmdSystems().front().get()), nullptr);
}

TEST_F(GameOfflineTest, ReturnAfterTenMinutesEarnsTenMinutesWorth) {
  Runner::world = std::make_shared<World>();
  EntityPtr global = Compose(*Runner::world);
  global->Need<Offline>().rate = 2.5f;

  e.NotifyFocus(false);
  e.deviceClock().Advance(10 * 60);
  e.NotifyFocus(true);
  Runner::world->Update(0);
  EXPECT_EQ(global->Need<Offline>().total, 25);
}

TEST_F(GameOfflineTest, AnAbsenceIsCreditedOnceAndItsUnclaimedTotalOutlivesARestart) {
  // One start of the game: a fresh world whose start-up loads the progress and credits.
  auto start = [&] {
    Runner::world = std::make_shared<World>();
    EntityPtr global = Compose(*Runner::world);
    global->Need<Offline>().rate = 2.5f;
    Runner::world->AddCommand<LoadData>();
    Runner::world->AddCommand<CaculateOffline>();
    Runner::world->Update(0);
    return global;
  };
  EntityPtr global = start();
  e.NotifyFocus(false);
  e.deviceClock().Advance(10 * 60);
  for (int notice = 0; notice < 3; ++notice) {
    e.NotifyFocus(true);
    Runner::world->Update(0);
  }
  EXPECT_EQ(global->Need<Offline>().total, 25) << "one absence, credited once";

  // Restarts before the claim keep the total and credit nothing more.
  EXPECT_EQ(start()->Need<Offline>().total, 25);
  global = start();
  EXPECT_EQ(global->Need<Offline>().total, 25);

  // A further absence adds its own earnings.
  e.NotifyFocus(false);
  e.deviceClock().Advance(8 * 60);
  e.NotifyFocus(true);
  Runner::world->Update(0);
  EXPECT_EQ(global->Need<Offline>().total, 45);
  EXPECT_EQ(start()->Need<Offline>().total, 45);

  // The claim pays it and deletes the moment; nothing comes back after a restart, with or
  // without a leave in between.
  global = start();
  global->Need<Offline>().total = 0;
  store().DeleteKey(Keys::Time());
  EXPECT_EQ(start()->Need<Offline>().total, 0);
  e.NotifyFocus(false);
  EXPECT_EQ(start()->Need<Offline>().total, 0);
}

}  // namespace
}  // namespace drelmoor
