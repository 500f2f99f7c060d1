// The local providers: the lines they write, when they refuse to, and the checks on their keys.

#include "services/analytics/local_analytics.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "support/analytics_fixture.h"

namespace drelmoor {
namespace {

using nlohmann::json;

// These tests drive the local analytics, attribution and second analytics providers directly, and
// judge the first two mostly by the JSON lines they leave in a fresh folder. The fixture owns the
// engine, one sink and a settable clock; `analytics` and the derived fixture's `attribution` both
// write through that sink, so `Lines()` sees the output of either. Most analytics tests begin with
// `Ready()`, because events are accepted only after an Available dependency check and
// `InitDefaultApp`. Refusals are checked by the type of the exception and then by the absence of
// lines.
class LocalAnalyticsTest : public ::testing::Test {
 protected:
  // Members are built in declaration order: the engine first, then `dir`, which the log and the
  // sink both need. The clock lambda reads `now` through `this`, so a test moves time just by
  // changing that field.
  LocalAnalyticsTest()
      : dir(testing::FreshDir()),
        log(dir),
        sink(std::make_shared<JsonLinesFile>(dir + "/analytics.jsonl")),
        analytics(sink, [this] { return now; }) {}

  // Asks for the dependencies, lets the answer arrive and initialises on Available.
  DependencyStatus Ready() {
    // The optional tells "no answer yet" apart from either status. The callback holds a reference
    // to this local, so the answer has to come during the step below, before the function returns.
    std::optional<DependencyStatus> answer;
    analytics.CheckAndFixDependencies([&](DependencyStatus s) { answer = s; });
    EXPECT_FALSE(answer) << "answered before the frame's continuations";
    e.Step(0.016f);
    EXPECT_TRUE(answer);
    // The guard matters because `InitDefaultApp` throws `std::logic_error` unless the dependencies
    // were found available.
    if (answer == DependencyStatus::Available) analytics.InitDefaultApp();
    // A missing answer counts as Unavailable, so the caller's `ASSERT_EQ` on Available stops the
    // test there.
    return answer.value_or(DependencyStatus::Unavailable);
  }
  std::vector<json> Lines() const { return testing::ReadLines(dir + "/analytics.jsonl"); }

  engine::Engine e;
  std::string dir;
  testing::LogCapture log;
  std::shared_ptr<JsonLinesFile> sink;
  double now = 1700000000.25;
  LocalAnalytics analytics;
};

TEST_F(LocalAnalyticsTest, EachEventIsOneLineWithTimeServiceEventAndIntegerParams) {
  ASSERT_EQ(Ready(), DependencyStatus::Available);
  analytics.LogEvent("ShowFinish");
  analytics.LogEvent("currGold", "gold", 2147483647);
  analytics.LogEvent("currLv", "lv", -3);

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // Exact equality works here because the fraction .25 has an exact binary form, so the number
  // survives being written as text and parsed again.
  EXPECT_EQ(lines[0]["time"], 1700000000.25);
  EXPECT_EQ(lines[0]["service"], "analytics");
  EXPECT_EQ(lines[0]["event"], "ShowFinish");
  EXPECT_EQ(lines[0]["params"], json::object());
  EXPECT_EQ(lines[1]["params"], json::parse(R"({"gold": 2147483647})"));
  // The JSON library compares integers and floats by value, so the line above would also accept
  // 2147483647.0; only this check shows that the number stayed an integer.
  EXPECT_TRUE(lines[1]["params"]["gold"].is_number_integer());
  EXPECT_EQ(lines[2]["params"], json::parse(R"({"lv": -3})"));
}

TEST_F(LocalAnalyticsTest, TheTimeComesFromTheEnginesDeviceClock) {
  // Built without a clock argument, unlike the fixture's `analytics`, so the provider falls back
  // on its own time source and `now` plays no part.
  LocalAnalytics onDevice(sink);
  // A null callback is allowed. No step runs before `InitDefaultApp`, so the test relies on the
  // result being known as soon as this call returns; only the answer to a callback waits for a
  // frame.
  onDevice.CheckAndFixDependencies(nullptr);
  onDevice.InitDefaultApp();
  e.deviceClock().Advance(7 * 24 * 3600.0);
  const double expected = e.deviceClock().UtcSeconds();
  onDevice.LogEvent("AddGold", "value", 5);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  ASSERT_TRUE(lines[0]["time"].is_number());
  // The tolerance covers time passing between the two clock reads. The advance of 604800 seconds
  // is far larger, so a provider that ignored the device clock would still fail.
  EXPECT_NEAR(lines[0]["time"].get<double>(), expected, 5.0);
}

TEST_F(LocalAnalyticsTest, EventsFailUntilInitialisedAndAreNotKeptForLater) {
  EXPECT_THROW(analytics.LogEvent("ShowFinish"), std::runtime_error);
  // Initialising needs an Available answer first.
  EXPECT_THROW(analytics.InitDefaultApp(), std::logic_error);
  ASSERT_EQ(Ready(), DependencyStatus::Available);
  analytics.LogEvent("Ad_finishDouble");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "Ad_finishDouble");
}

TEST_F(LocalAnalyticsTest, WithoutAFolderForTheFileTheDependenciesAreUnavailable) {
  // Two ways to have no folder: a path whose parent `gone` was never created, and no path at all.
  for (const std::string& path : {dir + "/gone/analytics.jsonl", std::string()}) {
    SCOPED_TRACE(path);
    LocalAnalytics nowhere(std::make_shared<JsonLinesFile>(path), [] { return 1.0; });
    std::optional<DependencyStatus> answer;
    nowhere.CheckAndFixDependencies([&](DependencyStatus s) { answer = s; });
    e.Step(0.016f);
    EXPECT_EQ(answer, DependencyStatus::Unavailable);
    EXPECT_THROW(nowhere.InitDefaultApp(), std::logic_error);
    EXPECT_THROW(nowhere.LogEvent("currLv", "lv", 1), std::runtime_error);
  }
}

TEST_F(LocalAnalyticsTest, ANewVisitStartsAfterTheTimeOutWithoutEvents) {
  ASSERT_EQ(Ready(), DependencyStatus::Available);
  analytics.SetSessionTimeoutDuration(std::chrono::minutes(30));
  analytics.SetUserProperty("sign_up_method", "Google");
  // With a limit of 1800 seconds, the gaps are 1740, 1740, 1860 and -3600, giving visits 1, 1, 1,
  // 2, 3. Event c comes 3480 seconds after a and is still in visit 1, so the limit runs from the
  // latest event, not from the start of the visit.
  analytics.LogEvent("a");
  now += 29 * 60;
  analytics.LogEvent("b");
  now += 29 * 60;
  analytics.LogEvent("c");
  now += 31 * 60;
  analytics.LogEvent("d");
  now -= 3600;  // the clock went back: a visit of its own
  analytics.LogEvent("e");

  std::vector<int> sessions;
  for (const json& l : Lines()) {
    sessions.push_back(l["session"]);
    EXPECT_EQ(l["user"], json::parse(R"({"sign_up_method": "Google"})"));
  }
  EXPECT_EQ(sessions, (std::vector<int>{1, 1, 1, 2, 3}));
}

TEST_F(LocalAnalyticsTest, WithCollectionOffNothingIsWritten) {
  ASSERT_EQ(Ready(), DependencyStatus::Available);
  analytics.SetAnalyticsCollectionEnabled(false);
  // With collection off the call returns normally instead of throwing, and the event is dropped
  // rather than written once collection is on again.
  analytics.LogEvent("a");
  analytics.SetAnalyticsCollectionEnabled(true);
  analytics.LogEvent("b", "value", 1);
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "b");
}

TEST_F(LocalAnalyticsTest, BadCallsAreRefusedWithoutWritingAnything) {
  // Initialising first makes sure that the exceptions below come from the arguments and not from
  // an uninitialised service, which throws `std::runtime_error`.
  ASSERT_EQ(Ready(), DependencyStatus::Available);
  EXPECT_THROW(analytics.LogEvent(""), std::invalid_argument);
  EXPECT_THROW(analytics.LogEvent("currLv", "", 1), std::invalid_argument);
  EXPECT_THROW(analytics.SetUserProperty("", "x"), std::invalid_argument);
  EXPECT_THROW(analytics.SetSessionTimeoutDuration(std::chrono::seconds(-1)),
               std::invalid_argument);
  EXPECT_TRUE(Lines().empty());
}

TEST_F(LocalAnalyticsTest, ProvidersOfOneFileShareItsSink) {
  const std::string path = dir + "/shared.jsonl";
  auto a = SharedSink(path);
  auto b = SharedSink(path);
  // Comparing shared pointers compares addresses, so both calls must return the very same object,
  // not two sinks with equal paths.
  EXPECT_EQ(a, b);
  EXPECT_NE(SharedSink(dir + "/other.jsonl"), a);
}

TEST_F(LocalAnalyticsTest, TheDataFolderIsTheFolderOfTheSavedProgress) {
  EXPECT_EQ(DataFolder(), "");
  EXPECT_EQ(AnalyticsFilePath(), "");
  e.store(std::make_unique<engine::Store>(""));
  EXPECT_EQ(DataFolder(), "") << "a store kept in memory has no folder";
  e.store(std::make_unique<engine::Store>(dir + "/progress.db"));
  EXPECT_EQ(std::filesystem::path(DataFolder()), std::filesystem::path(dir));
  EXPECT_EQ(std::filesystem::path(AnalyticsFilePath()),
            std::filesystem::path(dir) / "analytics.jsonl");
}

// --- attribution ---

class LocalAttributionTest : public LocalAnalyticsTest {
 protected:
  // As a member of the derived class it is built after the base fixture, so `sink` and `now`
  // already exist.
  LocalAttribution attribution{sink, [this] { return now; }};
};

TEST_F(LocalAttributionTest, AStartedServiceWritesEventsWithoutValues) {
  EXPECT_THROW(attribution.TrackEvent("InterstitialAdClickedEvent"), std::runtime_error);
  attribution.SetDevKey("PmWqRtYvNkLsJdHgFcXbTa");
  attribution.SetAppId("com.drelmoor.game");
  attribution.Start("PmWqRtYvNkLsJdHgFcXbTa", "AttributionReceiver");
  ASSERT_TRUE(attribution.started());
  attribution.TrackEvent("InterstitialAdClickedEvent");
  attribution.TrackEvent("RewardedVideoAdClickedEvent");

  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  // The whole object is compared, so an extra field such as `session` or `user` on an attribution
  // line would fail the test.
  EXPECT_EQ(lines[0], json({{"time", now},
                            {"service", "attribution"},
                            {"event", "InterstitialAdClickedEvent"},
                            {"params", json::object()}}));
  EXPECT_EQ(lines[1]["event"], "RewardedVideoAdClickedEvent");
}

TEST_F(LocalAttributionTest, AMalformedStartIsRefusedAndTheServiceStaysStopped) {
  struct Case {
    const char* what;
    std::string devKey, appId, receiver;
  };
  // Each row breaks one requirement and keeps the rest valid. The good key has 22 letters; the bad
  // ones have 21, 23, and 22 characters with a digit at the end.
  const Case cases[] = {
      {"key too short", "PmWqRtYvNkLsJdHgFcXbT", "com.drelmoor.game", "R"},
      {"key too long", "PmWqRtYvNkLsJdHgFcXbTaa", "com.drelmoor.game", "R"},
      {"digit in key", "PmWqRtYvNkLsJdHgFcXbT1", "com.drelmoor.game", "R"},
      {"no app id", "PmWqRtYvNkLsJdHgFcXbTa", "", "R"},
      {"blank in app id", "PmWqRtYvNkLsJdHgFcXbTa", "com.drelmoor game", "R"},
      {"no receiver", "PmWqRtYvNkLsJdHgFcXbTa", "com.drelmoor.game", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LocalAttribution a(sink);
    // The setters take malformed values without complaint; the refusal comes from `Start`.
    a.SetDevKey(c.devKey);
    a.SetAppId(c.appId);
    EXPECT_THROW(a.Start(c.devKey, c.receiver), std::invalid_argument);
    EXPECT_FALSE(a.started());
    EXPECT_THROW(a.TrackEvent("InterstitialAdClickedEvent"), std::runtime_error);
  }
  EXPECT_TRUE(Lines().empty());
}

// --- second analytics ---

TEST(LocalSecondAnalyticsTest, StartsOnlyWithA24DigitLowercaseHexKeyAndAChannel) {
  struct Case {
    std::string key, channel;
    bool starts;
  };
  // The good key has 24 characters. The bad ones differ by upper case only, by length (23 and 25),
  // or by a single `g`, which is not a hexadecimal digit.
  const Case cases[] = {
      {"7e19c3a8f2b04d6e91a7c3f8", "play", true},
      {"7E19C3A8F2B04D6E91A7C3F8", "play", false},
      {"7e19c3a8f2b04d6e91a7c3f", "play", false},
      {"7e19c3a8f2b04d6e91a7c3f8a", "play", false},
      {"7e19c3a8f2b04d6e91a7c3g8", "play", false},
      {"7e19c3a8f2b04d6e91a7c3f8", "", false},
      {"7e19c3a8f2b04d6e91a7c3f8", "two words", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + " / " + c.channel);
    LocalSecondAnalytics s;
    if (c.starts) {
      EXPECT_NO_THROW(s.Start(c.key, c.channel));
      EXPECT_EQ(s.channel(), c.channel);
    } else {
      EXPECT_THROW(s.Start(c.key, c.channel), std::invalid_argument);
    }
    EXPECT_EQ(s.started(), c.starts);
  }
}

}  // namespace
}  // namespace drelmoor
