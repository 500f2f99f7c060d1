// The game's fields in the state dump, read from global entity 0.

#include "game/setup/state_dump.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/setup/progress/load_data.h"
#include "support/progress_fixture.h"

namespace drelmoor {
namespace {

// Fills global entity 0 of the running world, calls WriteGameState and compares the "game" object
// it puts into the JSON state. Values come partly from a load and partly from direct assignment,
// so both saved and unsaved fields are covered.
class GameStateTest : public testing::ProgressFixture {};

TEST_F(GameStateTest, ShowsGoldLevelProgressAndOfflineEarnings) {
  Runner::world = std::make_shared<World>();
  EntityPtr global = Compose(*Runner::world);
  store().SetInt("dr_lv", 2);
  // Needed for level 2 to be loaded as stored, and the reason why the third entry of the unlocked
  // list is true.
  store().SetInt("dr_lv_unlocked2", 1);
  store().SetInt("dr_curr41", 5);
  store().SetInt("dr_used62", 3);
  store().SetInt("dr_limtCount01", 4);
  Runner::world->AddCommand<LoadData>();
  Runner::world->Update(0);
  global->Need<Gold>().add = 60;
  global->Need<Offline>().rate = 2.5f;
  global->Need<Offline>().total = 112;

  // The field present beforehand shows that the dump adds to the object it is given instead of
  // replacing it.
  nlohmann::json state = {{"frame", 3}};
  WriteGameState(state);
  const nlohmann::json& game = state.at("game");
  EXPECT_EQ(state.at("frame"), 3) << "other fields stay";
  EXPECT_EQ(game.at("gold"), 200);
  EXPECT_EQ(game.at("goldAdd"), 60);
  EXPECT_EQ(game.at("level"), 2);
  EXPECT_EQ(game.at("unlocked"), nlohmann::json({true, false, true, false, false, false, false}));
  ASSERT_EQ(game.at("currents").size(), 7u);
  EXPECT_EQ(game.at("currents")[4], nlohmann::json({0, 5, 0}));
  EXPECT_EQ(game.at("used")[6], nlohmann::json({0, 0, 3}));
  ASSERT_EQ(game.at("limitCounts").size(), 7u);
  EXPECT_EQ(game.at("limitCounts")[0], nlohmann::json({0, 4}));
  EXPECT_EQ(game.at("offline"), nlohmann::json({{"rate", 2.5}, {"total", 112}}));
}

TEST_F(GameStateTest, AbsentComponentsLeaveTheirFieldsOut) {
  nlohmann::json state;
  WriteGameState(state);
  EXPECT_EQ(state.at("game"), nlohmann::json::object()) << "no world yet";

  Runner::world = std::make_shared<World>();
  Runner::world->GetGlobal(0)->Add<Gold>()->value = 9;
  // The same state is written a second time, so the empty "game" object from the first call must
  // be replaced. Only the gold fields appear, because a component that is absent is left out and
  // not shown as zero.
  WriteGameState(state);
  EXPECT_EQ(state.at("game"), nlohmann::json({{"gold", 9}, {"goldAdd", 0}}));
}

}  // namespace
}  // namespace drelmoor
