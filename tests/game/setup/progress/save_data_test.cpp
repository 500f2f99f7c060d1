// Saving the bulk progress: exactly the 66 bulk keys, and a round trip through the store's file.

#include "game/setup/progress/save_data.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "game/setup/progress/keys.h"
#include "game/setup/progress/load_data.h"
#include "support/progress_fixture.h"

namespace drelmoor {
namespace {

// Checks saving from two sides: which keys SaveData writes, and whether the values come back. The
// first test loads the defaults, saves them and compares the store's keys with a list built from
// Keys. The second changes fields, saves, commits to a file, opens that file again and loads it
// into a separate world. The fixture makes the directory for that file and removes it when the
// test ends.
class SaveDataTest : public testing::ProgressFixture {
 protected:
  ~SaveDataTest() override {
    if (!dir_.empty()) std::filesystem::remove_all(dir_);
  }
  std::string TempStorePath() {
    // The process number and the test name keep runs and tests going on at the same time out of
    // each other's directories.
    dir_ = std::filesystem::temp_directory_path() /
           ("drelmoor_progress_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    return (dir_ / "progress.db").string();
  }

 private:
  std::filesystem::path dir_;
};

TEST_F(SaveDataTest, WritesExactlyTheSixtySixBulkKeys) {
  Run<LoadData>();
  Run<SaveData>();

  // Three single keys plus nine for each of the seven maps (one unlock, three current, three used,
  // two limit counts) make 3 + 7 * 9 = 66.
  std::set<std::string> expected = {Keys::Gold(), Keys::Lv(), Keys::AutoLimit()};
  for (int map = 0; map < Level::MAX; ++map) {
    expected.insert(Keys::LvUnlocked(map));
    for (int upgrade = 0; upgrade < kPropCount; ++upgrade) {
      expected.insert(Keys::Curr(map, upgrade));
      expected.insert(Keys::Used(map, upgrade));
    }
    for (int slot = 0; slot < kLimitCountSlots; ++slot) expected.insert(Keys::LimtCount(map, slot));
  }
  // A set drops duplicates, so a smaller size would mean that two of the formed keys are the same.
  ASSERT_EQ(expected.size(), 66u);
  std::set<std::string> written;
  for (const auto& [key, value] : store().values()) {
    written.insert(key);
    EXPECT_TRUE(std::holds_alternative<int>(value)) << key;
  }
  EXPECT_EQ(written, expected);
  EXPECT_EQ(store().GetInt("dr_gold"), 200);
  EXPECT_EQ(store().GetInt("dr_autoLimit"), 1);
  EXPECT_EQ(store().GetInt("dr_lv_unlocked0"), 1);
  // The fallback of -1 tells a stored 0 from a key that was never written: locked maps are saved
  // too.
  EXPECT_EQ(store().GetInt("dr_lv_unlocked1", -1), 0);
}

TEST_F(SaveDataTest, ProgressSurvivesReopeningTheStoreFile) {
  const std::string path = TempStorePath();
  UseStore(path);
  Run<LoadData>();
  g->Need<Gold>().value = 777;
  g->Need<Level>().value = 3;
  g->Need<AutoDigLimit>().cur = 2;
  LvData& saved = g->Need<LvData>();
  // Goes with the level set above. If map 3 were still locked, the load would replace level 3 with
  // the nearest open map below.
  saved.unlocked[3] = true;
  saved.currents[4][PropId::dig] = 5;
  saved.used[6][PropId::offline] = 3;
  saved.limitCounts[0][1] = 4;
  Run<SaveData>();
  EXPECT_EQ(store().GetInt("dr_lv_unlocked3"), 1);
  EXPECT_EQ(store().GetInt("dr_curr41"), 5);
  ASSERT_TRUE(store().Commit());

  // Opening the path again makes the load read what was committed to the file, not what the
  // earlier store held in memory.
  UseStore(path);
  World reopened;
  EntityPtr loaded = Compose(reopened);
  reopened.AddCommand<LoadData>();
  reopened.Update(0);

  EXPECT_EQ(loaded->Need<Gold>().value, 777);
  EXPECT_EQ(loaded->Need<Level>().value, 3);
  EXPECT_EQ(loaded->Need<AutoDigLimit>().cur, 2);
  const LvData& back = loaded->Need<LvData>();
  // The fixture's world is left untouched by the second load, so its record still holds the values
  // that were saved.
  EXPECT_EQ(back.unlocked, saved.unlocked);
  for (int map = 0; map < Level::MAX; ++map) {
    SCOPED_TRACE(map);
    EXPECT_EQ(back.currents[map].values(), saved.currents[map].values());
    EXPECT_EQ(back.used[map].values(), saved.used[map].values());
    EXPECT_EQ(back.limitCounts[map].values(), saved.limitCounts[map].values());
  }
}

}  // namespace
}  // namespace drelmoor
