// The start-up of the three services in a scene: the analytics adapter's dependency check, the
// attribution and second analytics start-ups with their settings, and a data folder that cannot
// take the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "framework/debug_log.h"
#include "framework/world.h"
#include "game/progression/log_gold.h"
#include "services/analytics/af_initer.h"
#include "services/analytics/analytic_adapter.h"
#include "services/analytics/local_analytics.h"
#include "services/analytics/um_initer.h"
#include "support/analytics_fixture.h"

namespace drelmoor {
namespace {

using nlohmann::json;

// These tests start the services the way a scene does, through components, instead of calling the
// providers directly. The adapter tests put an `AnalyticAdapter` on a scene object, step the
// engine so that the dependency answer arrives, and then compare the JSON file, the engine log and
// `DebugLog`. `StartWith` builds an engine of its own, adds the two start-up components and copies
// the resulting state out before that engine is gone. `AnalyticsServices` and `DebugLog` are
// static and outlive a single fixture, so tests have to leave both as they found them.
bool Mentions(const std::string& part) {
  for (const auto& line : DebugLog::lines())
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// A scene with the analytics adapter on the object of global entity 0; the store's file, and so
// the data folder, in a fresh folder unless `inMemory`.
class AnalyticAdapterTest : public ::testing::Test {
 protected:
  // `DebugLog` is shared by the whole process, so it is cleared here and again in the destructor;
  // otherwise lines from one test would count in the next.
  AnalyticAdapterTest() : dir(testing::FreshDir()), log(dir) { DebugLog::Clear(); }
  ~AnalyticAdapterTest() override { DebugLog::Clear(); }

  void Load(bool inMemory = false) {
    // The store goes in before the adapter is added because the data folder is derived from the
    // store's path.
    e.store(std::make_unique<engine::Store>(inMemory ? "" : dir + "/progress.db"));
    object = engine::GameObject::Create("global");
    adapter = object->AddComponent<AnalyticAdapter>();
    adapter->world = &world;
    adapter->Add(world.GetGlobal(0));
  }
  // Looks the component up on global entity 0 at each call, so it is usable only after `Load` has
  // added the adapter to that entity.
  const Analytic& analytic() { return world.GetGlobal(0)->Need<Analytic>(); }
  std::vector<json> Lines() const { return testing::ReadLines(dir + "/analytics.jsonl"); }

  engine::Engine e;
  std::string dir;
  testing::LogCapture log;
  World world;
  // Not owned here: the engine's scene holds both the object and its component, so neither pointer
  // may be used once the object has been destroyed.
  engine::GameObject* object = nullptr;
  AnalyticAdapter* adapter = nullptr;
};

TEST_F(AnalyticAdapterTest, AfterItsDependencyCheckTheServiceWritesToTheDataFolder) {
  Load();
  // The answer comes later on the frame thread; what is sent before it is lost, not queued.
  analytic().LogEvent("early");
  LogGold::Add(1);
  e.Step(0.016f);
  analytic().LogEvent("ShowFinish");
  LogGold::Add(7);
  LogGold::Sub(3);

  const auto lines = Lines();
  // Five events were sent but three are written: the two from before the step are gone. The value
  // 7 on the second line confirms that it is the later `AddGold`, not the early one with 1.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["event"], "ShowFinish");
  EXPECT_EQ(lines[1]["event"], "AddGold");
  EXPECT_EQ(lines[1]["params"], json::parse(R"({"value": 7})"));
  EXPECT_EQ(lines[2]["event"], "SubGold");
  EXPECT_EQ(lines[2]["params"], json::parse(R"({"value": 3})"));
  for (const json& l : lines) {
    EXPECT_EQ(l["service"], "analytics");
    EXPECT_EQ(l["user"], json::parse(R"({"sign_up_method": "Google"})"));
  }
  // The cast reaches `sessionTimeout()`, which belongs to the local provider, and also proves that
  // the adapter installed that provider.
  auto* local = dynamic_cast<LocalAnalytics*>(AnalyticsServices::analytics.get());
  ASSERT_NE(local, nullptr);
  EXPECT_EQ(local->sessionTimeout(), std::chrono::minutes(30));
  // The two early losses are looked up in different places: the event sent through `Analytic` in
  // the engine log, the one from `LogGold` in `DebugLog`.
  EXPECT_EQ(log.Count("analytics: early not sent"), 1u);
  EXPECT_TRUE(Mentions("analytics: AddGold not sent"));

  // Its scene object gone, the service and LogGold's connection go with it.
  object->Destroy();
  e.Step(0.016f);
  EXPECT_EQ(AnalyticsServices::analytics, nullptr);
  EXPECT_FALSE(LogGold::service);
}

TEST_F(AnalyticAdapterTest, AServiceAlreadyInPlaceIsUsedAndLeftThere) {
  auto mine = std::make_shared<testing::RecordingAnalytics>();
  // The service must be in place before `Load`, so that the adapter finds it and does not create a
  // local one.
  AnalyticsServices::analytics = mine;
  Load();
  e.Step(0.016f);
  LogGold::Add(4);
  analytic().LogEvent("ShowFinish");
  object->Destroy();
  e.Step(0.016f);
  EXPECT_EQ(AnalyticsServices::analytics, mine);
  EXPECT_EQ(mine->events,
            (std::vector<testing::SentEvent>{{"AddGold", "value", 4}, {"ShowFinish", "", 0}}));
  // The adapter leaves a service it did not create, so the test has to clear the static pointer
  // itself or the recorder would be carried into the next test.
  AnalyticsServices::analytics.reset();
}

TEST_F(AnalyticAdapterTest, AFileThatCannotBeWrittenIsLoggedOnceAndPlayGoesOn) {
  // A directory takes the file's name while its parent folder exists, so the dependency check
  // still passes and the failure shows only when a line is written.
  std::filesystem::create_directory(dir + "/analytics.jsonl");
  Load();
  auto* holder = object->AddComponent<AFIniter>();
  ASSERT_NE(holder, nullptr);
  // The settings are merged after the component is added but before the first step; the test
  // relies on `AFIniter` reading its keys no earlier than that step.
  e.settings().MergeFile(std::string(DRELMOOR_ASSETS_DIR) + "/settings.json");
  for (int frame = 0; frame < 5; ++frame) {
    e.Step(0.016f);
    analytic().LogEvent("currLv", "lv", frame);
    LogGold::Add(frame);
    Attribution::TrackEvent("InterstitialAdClickedEvent");
  }
  // Five frames with three events each make 15 failed writes but a single report, because
  // analytics and attribution share one sink for this path.
  EXPECT_EQ(log.Count("cannot write " + dir + "/analytics.jsonl"), 1u);
  EXPECT_EQ(log.Count("not sent"), 0u) << "a failing file is not a failing service";
  EXPECT_TRUE(DebugLog::lines().empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir + "/analytics.jsonl"));
}

TEST_F(AnalyticAdapterTest, WithoutADataFolderEveryEventIsLoggedAsNotSent) {
  Load(/*inMemory=*/true);
  e.Step(0.016f);
  EXPECT_EQ(log.Count("analytics: dependencies unavailable"), 1u);
  analytic().LogEvent("ShowFinish");
  analytic().LogEvent("ShowFinish");
  LogGold::Add(5);
  // Unlike the file error, which is reported once, this message is repeated for each refused
  // event, hence two for two calls.
  EXPECT_EQ(log.Count("analytics: ShowFinish not sent: the analytics service is not initialised"),
            2u);
  EXPECT_TRUE(Mentions("analytics: AddGold not sent"));
}

// --- settings of the attribution and second analytics start-ups ---

struct Started {
  bool attribution = false;
  std::string devKey, appId, receiver;
  bool second = false;
  std::string channel;
  bool secondLogs = false;
  std::vector<std::string> debugLog;
};

// Starts both services in a fresh engine with the game's settings file and `overrides` on top
// (as --set gives them), and reports what they were started with.
Started StartWith(const std::map<std::string, std::string>& overrides) {
  engine::Engine e;
  DebugLog::Clear();
  e.settings().MergeFile(std::string(DRELMOOR_ASSETS_DIR) + "/settings.json");
  // Applied after the file is merged, so an override wins over the game's own value.
  for (const auto& [k, v] : overrides) e.settings().Set(k, v);
  // A store in memory gives no data folder, so these tests also show that both services can start
  // without one.
  e.store(std::make_unique<engine::Store>(""));
  engine::GameObject* o = engine::GameObject::Create("services");
  o->AddComponent<AFIniter>();
  o->AddComponent<UMIniter>();
  e.Step(0.016f);

  Started s;
  auto* a = dynamic_cast<LocalAttribution*>(AnalyticsServices::attribution.get());
  auto* u = dynamic_cast<LocalSecondAnalytics*>(AnalyticsServices::second.get());
  // `EXPECT_TRUE` instead of an assertion, since GoogleTest's `ASSERT_` macros need a function
  // returning void; the `if` blocks below then protect against a null pointer.
  EXPECT_TRUE(a && u);
  if (a) {
    s.attribution = a->started();
    s.devKey = a->devKey();
    s.appId = a->appId();
    s.receiver = a->receiver();
  }
  if (u) {
    s.second = u->started();
    s.channel = u->channel();
    s.secondLogs = u->logEnabled();
  }
  // The lines are copied before the shared log is cleared for the next call.
  for (const auto& line : DebugLog::lines()) s.debugLog.push_back(line);
  DebugLog::Clear();
  return s;
}

TEST(ServiceStartUpTest, TheGamesSettingsHoldTheDefaultKeysAndIds) {
  const Started s = StartWith({});
  EXPECT_TRUE(s.attribution);
  EXPECT_EQ(s.devKey, "PmWqRtYvNkLsJdHgFcXbTa");
  EXPECT_EQ(s.appId, "com.drelmoor.game");
  EXPECT_FALSE(s.receiver.empty());
  EXPECT_TRUE(s.second);
  EXPECT_FALSE(s.channel.empty());
  EXPECT_EQ(s.secondLogs, UMIniter::kDebugBuild);
  EXPECT_TRUE(s.debugLog.empty());
  // The start-ups leave no service behind once their scene is gone.
  EXPECT_EQ(AnalyticsServices::attribution, nullptr);
  EXPECT_EQ(AnalyticsServices::second, nullptr);
}

TEST(ServiceStartUpTest, OverridesReplaceTheDefaultsAndBadOnesLeaveTheServiceStopped) {
  struct Case {
    std::string key, value;
    bool attribution, second;
    std::string field;    // what the override shows up as, when it starts
    std::string message;  // the debug log's line, when it does not
  };
  // Rows with a message stop just the service that the setting belongs to. The good
  // `secondAnalytics.appKey` row leaves `field` empty because `Started` does not record that key.
  const Case cases[] = {
      {"attribution.devKey", "AbcdefghijklmnopqrstuV", true, true, "AbcdefghijklmnopqrstuV", ""},
      {"attribution.appId", "org.example.dig", true, true, "org.example.dig", ""},
      {"attribution.receiver", "Callbacks", true, true, "Callbacks", ""},
      {"secondAnalytics.channel", "huawei", true, true, "huawei", ""},
      {"secondAnalytics.appKey", "0123456789abcdef01234567", true, true, "", ""},
      {"attribution.devKey", "short", false, true, "", "22 letters"},
      {"attribution.receiver", "\"\"", false, true, "", "attribution.receiver is empty"},
      {"secondAnalytics.appKey", "123", true, false, "", "24 lowercase hexadecimal"},
      {"secondAnalytics.channel", "\"\"", true, false, "", "secondAnalytics.channel is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + "=" + c.value);
    const Started s = StartWith({{c.key, c.value}});
    EXPECT_EQ(s.attribution, c.attribution);
    EXPECT_EQ(s.second, c.second);
    if (!c.field.empty()) {
      const std::string shown = c.key == "attribution.devKey"     ? s.devKey
                                : c.key == "attribution.appId"    ? s.appId
                                : c.key == "attribution.receiver" ? s.receiver
                                                                  : s.channel;
      EXPECT_EQ(shown, c.field);
    }
    if (!c.message.empty()) {
      ASSERT_EQ(s.debugLog.size(), 1u);
      EXPECT_NE(s.debugLog[0].find(c.message), std::string::npos) << s.debugLog[0];
    } else {
      EXPECT_TRUE(s.debugLog.empty());
    }
  }
}

}  // namespace
}  // namespace drelmoor
