// Loading the bulk progress: defaults of a fresh install, stored values, and values that would
// index past the tables.

#include "game/setup/progress/load_data.h"

#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/save_data.h"
#include "support/progress_fixture.h"

namespace drelmoor {
namespace {

// Fills the store with chosen values, runs LoadData and checks the components of the global
// entity. The store is read under literal key names, so a renamed key shows up here as a default.
// Later tests feed values that are too large, negative, of the wrong type or that point to a
// locked map, and expect the nearest usable value or the default. The last one also runs SaveData,
// to show that a repaired file is copied before it is overwritten.
class LoadDataTest : public testing::ProgressFixture {
 protected:
  LvData& data() { return g->Need<LvData>(); }
};

TEST_F(LoadDataTest, FreshStoreLoadsTheDefaults) {
  Run<LoadData>();
  EXPECT_EQ(g->Need<Gold>().value, 200);
  EXPECT_EQ(g->Need<Level>().value, 0);
  EXPECT_EQ(g->Need<AutoDigLimit>().cur, 1);
  for (int map = 0; map < Level::MAX; ++map) {
    SCOPED_TRACE(map);
    // Map 0 is open even though the store holds no key for it, so there is always a map to play.
    EXPECT_EQ(data().unlocked[map], map == 0);
    EXPECT_EQ(data().currents[map].values(), std::vector<int>(3, 0));
    EXPECT_EQ(data().used[map].values(), std::vector<int>(3, 0));
    EXPECT_EQ(data().limitCounts[map].values(), std::vector<int>(2, 0));
  }
  EXPECT_TRUE(store().values().empty()) << "loading writes nothing";
}

TEST_F(LoadDataTest, StoredValuesLandInTheirFields) {
  store().SetInt("dr_gold", 1234);
  store().SetInt("dr_lv", 3);
  store().SetInt("dr_autoLimit", 4);
  store().SetInt("dr_lv_unlocked0", 0);  // map 0 is open whatever is stored
  store().SetInt("dr_lv_unlocked3", 1);
  store().SetInt("dr_lv_unlocked5", 2);  // only 1 means open
  // The first digit is the map and the second the upgrade, so this lands in currents[4][1] and
  // nowhere else.
  store().SetInt("dr_curr41", 5);
  store().SetInt("dr_used41", 2);
  store().SetInt("dr_limtCount01", 7);
  Run<LoadData>();

  EXPECT_EQ(g->Need<Gold>().value, 1234);
  EXPECT_EQ(g->Need<Level>().value, 3);
  EXPECT_EQ(g->Need<AutoDigLimit>().cur, 4);
  EXPECT_EQ(std::vector<bool>(data().unlocked.begin(), data().unlocked.end()),
            (std::vector<bool>{true, false, false, true, false, false, false}));
  EXPECT_EQ(data().currents[4].values(), (std::vector<int>{0, 5, 0}));
  EXPECT_EQ(data().used[4].values(), (std::vector<int>{0, 2, 0}));
  EXPECT_EQ(data().limitCounts[0].values(), (std::vector<int>{0, 7}));
}

TEST_F(LoadDataTest, UpgradeCountersShareTheCurrentMapsRows) {
  store().SetInt("dr_lv", 2);
  store().SetInt("dr_lv_unlocked1", 1);
  // The level is accepted only if its map is open. Without this key the load would fall back to a
  // lower map, and the counters would share that map's rows instead.
  store().SetInt("dr_lv_unlocked2", 1);
  store().SetInt("dr_curr22", 9);
  Run<LoadData>();

  PropCount& count = g->Need<PropCount>();
  // Sharing is the point: PropCount refers to the same storage as the row of LvData, so an upgrade
  // bought through it needs no copying back before a save. The writes below prove this in the
  // direction from counter to row.
  ASSERT_TRUE(count.currentCount.SameAs(data().currents[2]));
  ASSERT_TRUE(count.useCount.SameAs(data().used[2]));
  EXPECT_EQ(count.currentCount[PropId::offline], 9);
  count.currentCount[PropId::dig] = 4;
  count.useCount[PropId::holeDeep] = 5;
  EXPECT_EQ(data().currents[2][PropId::dig], 4);
  EXPECT_EQ(data().used[2][PropId::holeDeep], 5);
}

TEST_F(LoadDataTest, WithoutPerMapRecordTheBalanceStillLoads) {
  // A world of its own is needed because the fixture's global entity already has the per-map
  // record. This one has neither LvData nor AutoDigLimit, and the load must cope with both being
  // absent.
  World bare;
  EntityPtr global = bare.GetGlobal(0);
  global->Add<Gold>();
  global->Add<Level>();
  global->Add<PropCount>();
  store().SetInt("dr_gold", 50);
  bare.AddCommand<LoadData>();
  bare.Update(0);
  EXPECT_EQ(global->Need<Gold>().value, 50);
}

// One stored value and what it must load as. The field is a function because the cases look into
// different components, and it is called only after the load has run.
struct OutOfRange {
  std::string key;
  int stored;
  int loaded;
  std::function<int(const Entity&)> field;
};

int GoldValue(const Entity& g) {
  return g.Need<Gold>().value;
}
int Lv(const Entity& g) {
  return g.Need<Level>().value;
}
int AutoLimit(const Entity& g) {
  return g.Need<AutoDigLimit>().cur;
}
// Captures map and upgrade by value, since the returned function is called long after these
// parameters are gone.
std::function<int(const Entity&)> Curr(int map, int upgrade) {
  return [=](const Entity& g) { return g.Need<LvData>().currents[map][upgrade]; };
}
std::function<int(const Entity&)> Used(int map, int upgrade) {
  return [=](const Entity& g) { return g.Need<LvData>().used[map][upgrade]; };
}
std::function<int(const Entity&)> Limit(int map, int slot) {
  return [=](const Entity& g) { return g.Need<LvData>().limitCounts[map][slot]; };
}

TEST_F(LoadDataTest, ValuesBeyondTheTablesLoadClampedIntoRange) {
  // Hole levels stop at the last entry of the map's price list (17 entries on map 0, 35 on map
  // 6), dig levels at the map's top level (17 on map 0, 25 on map 2, 36 on map 6), offline
  // levels at 86.
  const std::vector<OutOfRange> cases = {
      {"dr_gold", -1, 0, GoldValue},
      {"dr_gold", INT_MIN, 0, GoldValue},
      {"dr_gold", INT_MAX, INT_MAX, GoldValue},
      {"dr_lv", 9, 6, Lv},
      {"dr_lv", -2, 0, Lv},
      {"dr_autoLimit", -3, 0, AutoLimit},
      {"dr_curr00", 999, 16, Curr(0, 0)},
      {"dr_curr00", 16, 16, Curr(0, 0)},
      {"dr_curr60", 35, 34, Curr(6, 0)},
      {"dr_curr01", 62, 17, Curr(0, 1)},
      {"dr_curr21", 100, 25, Curr(2, 1)},
      {"dr_curr21", 25, 25, Curr(2, 1)},
      {"dr_curr61", 62, 36, Curr(6, 1)},
      {"dr_curr32", 1000, 86, Curr(3, 2)},
      {"dr_curr32", -4, 0, Curr(3, 2)},
      {"dr_used12", -1, 0, Used(1, 2)},
      {"dr_used12", 5, 5, Used(1, 2)},
      {"dr_limtCount30", -5, 0, Limit(3, 0)},
  };
  for (const OutOfRange& c : cases) {
    SCOPED_TRACE(c.key + " = " + std::to_string(c.stored));
    // Each case starts from an empty store, otherwise the out-of-range value of the case before
    // would still be loaded.
    store().DeleteAll();
    // With every map open, the level cases test clamping alone: 9 becomes 6 and stays there. Were
    // map 6 locked, the search for an open map would lower it further.
    for (int map = 1; map < Level::MAX; ++map) store().SetInt(Keys::LvUnlocked(map), 1);
    store().SetInt(c.key, c.stored);
    Run<LoadData>();
    EXPECT_EQ(c.field(*g), c.loaded);
  }
}

// The search goes downwards from the stored level. With 3 stored and only map 1 open besides map
// 0, maps 3 and 2 are passed over and 1 is loaded; with nothing else open it ends at map 0.
TEST_F(LoadDataTest, ALockedMapIsNotPlayedTheNearestOpenOneBelowIs) {
  const struct {
    int stored;
    std::vector<int> open;  // maps unlocked besides map 0
    int loaded;
  } cases[] = {{3, {}, 0}, {3, {1}, 1}, {5, {1, 2, 4}, 4}, {4, {1, 2, 3, 4}, 4}};
  for (const auto& c : cases) {
    SCOPED_TRACE("dr_lv " + std::to_string(c.stored));
    store().DeleteAll();
    store().SetInt(Keys::Lv(), c.stored);
    for (int map : c.open) store().SetInt(Keys::LvUnlocked(map), 1);
    Run<LoadData>();
    EXPECT_EQ(g->Need<Level>().value, c.loaded);
    // The counters must follow the level finally chosen, not the stored one, or upgrades would be
    // booked on a locked map.
    EXPECT_TRUE(g->Need<PropCount>().currentCount.SameAs(data().currents[c.loaded]));
  }
}

TEST_F(LoadDataTest, AValueOfTheWrongTypeIsLoggedAndTheFileCopiedBeforeItIsOverwritten) {
  const std::string dir = ::testing::TempDir() + "drelmoor_load_types";
  // The stored value keeps its type, as the type is what is being tested. A whole float such as
  // 1500 and a numeric text such as "900" are converted, while 12.5 and "lots" cannot be and give
  // the defaults 200 and 1. The last case has the right type but is negative, and being clamped
  // counts as a repair too.
  struct Case {
    std::string key;
    engine::Store::Value stored;
    int loaded;
    std::function<int(const Entity&)> field;
    std::string logged;
  };
  const Case cases[] = {
      {"dr_gold", 1500.0f, 1500, GoldValue, "\"dr_gold\" holds the float 1500"},
      {"dr_gold", 12.5f, 200, GoldValue, "\"dr_gold\" holds the float 12.5"},
      {"dr_gold", std::string("900"), 900, GoldValue, "\"dr_gold\" holds the text \"900\""},
      {"dr_autoLimit", std::string("lots"), 1, AutoLimit, "holds the text \"lots\""},
      {"dr_curr41", 3.0f, 3, Curr(4, 1), "\"dr_curr41\" holds the float 3"},
      {"dr_gold", -40, 0, GoldValue, "dr_gold -40 -> 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // A fresh directory for each case keeps the copy and the log of the previous case from
    // satisfying the checks of this one.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    engine::SetLogFile(dir + "/log.txt");
    const std::string path = dir + "/progress.db";
    {
      // This store lives only inside the block, so it is gone before the fixture opens the same
      // path.
      engine::Store saved(path);
      std::visit([&](auto&& v) {
        using V = std::decay_t<decltype(v)>;
        // The lambda is compiled once for each type the value can hold, and the constant condition
        // keeps only the setter that fits. An ordinary if would have to compile all three calls
        // for every type.
        if constexpr (std::is_same_v<V, int>) saved.SetInt(c.key, v);
        if constexpr (std::is_same_v<V, float>) saved.SetFloat(c.key, v);
        if constexpr (std::is_same_v<V, std::string>) saved.SetString(c.key, v);
      }, c.stored);
      ASSERT_TRUE(saved.Commit());
    }
    UseStore(path);
    Run<LoadData>();
    EXPECT_EQ(c.field(*g), c.loaded);

    // The next save writes the repaired value, and the original survives in the copy.
    Run<SaveData>();
    ASSERT_TRUE(store().Commit());
    // No case loads -99, so a key missing from the store cannot pass for a repaired value.
    EXPECT_EQ(store().GetInt(c.key, -99), c.loaded);
    ASSERT_EQ(store().repairCopy(), path + ".before-repair");
    engine::Store copy(store().repairCopy());
    // Variants are equal only if type and value both match, so a copy holding the integer 1500
    // instead of the float would fail.
    EXPECT_TRUE(copy.values().at(c.key) == c.stored);
    EXPECT_EQ(copy.values().size(), 1u) << "the copy holds the file as it was loaded";
    UseStore("");
    engine::SetLogFile("");
    std::ifstream log(dir + "/log.txt");
    const std::string text((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(text.find(c.logged), std::string::npos) << text;
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace drelmoor
