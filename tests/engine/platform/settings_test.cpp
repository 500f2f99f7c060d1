#include "engine/platform/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>


namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(SettingsTest, NestedAndDottedFilesGiveTheSameKeysAndUnknownKeysAreNamed) {
  const fs::path dir = fs::path(::testing::TempDir()) / "drelmoor_settings";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string defaults = (dir / "defaults.json").string();
  std::ofstream(defaults) << R"({"ads.rewardedSeconds": 15, "ads.rewardedReady": 3,
                                 "ui.font": ""})";
  const std::pair<const char*, const char*> files[] = {
      {"dotted.json", R"({"ads.rewardedSeconds": 4, "ads.rewardedSecond": 9})"},
      {"nested.json", R"({"ads": {"rewardedSeconds": 4, "rewardedSecond": 9}})"},
      {"mixed.json", R"({"ads": {"rewardedSecond": 9}, "ads.rewardedSeconds": 4})"},
  };
  for (const auto& [name, text] : files) {
    SCOPED_TRACE(name);
    const std::string file = (dir / name).string();
    std::ofstream(file) << text;
    Settings settings;
    ASSERT_TRUE(settings.MergeDefaults(defaults));
    ASSERT_TRUE(settings.MergeFile(file));
    settings.Set("ui.fnt", "DejaVu");
    EXPECT_EQ(settings.GetInt("ads.rewardedSeconds"), 4);
    EXPECT_EQ(settings.GetInt("ads.rewardedReady"), 3);
    EXPECT_FALSE(settings.Has("ads"));
    const auto unknown = settings.UnknownKeys();
    ASSERT_EQ(unknown.size(), 2u);
    EXPECT_EQ(unknown[0].key, "ads.rewardedSecond");
    EXPECT_EQ(unknown[0].from, file);
    EXPECT_EQ(unknown[1].key, "ui.fnt");
    EXPECT_EQ(unknown[1].from, "--set");
  }
  fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
