// The game's side of the analytics: the Analytic component and the attribution events never
// stop the game; a missing or failing service leaves a log line per event.

#include "game/ports/analytic.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/analytics_fixture.h"

namespace drelmoor {
namespace {

using testing::RecordingAnalytics;
using testing::SentEvent;

// Checks that game events reach whichever analytics and attribution services are installed, and
// that an absent or throwing service costs a log line and nothing more. Both services sit in
// static slots of AnalyticsServices, which the tests fill and the fixture empties.
// RecordingAttribution keeps the event names it is given, or throws when told to, while the
// captured log shows what was not sent.
class RecordingAttribution : public IAttributionService {
 public:
  void SetDevKey(const std::string&) override {}
  void SetAppId(const std::string&) override {}
  void Start(const std::string&, const std::string&) override {}
  void TrackEvent(const std::string& name) override {
    // Throws before the push, so a failed event is never recorded; the text reappears at the end
    // of the expected log line.
    if (fail) throw std::runtime_error("not started");
    events.push_back(name);
  }
  std::vector<std::string> events;
  bool fail = false;
};

class AnalyticTest : public ::testing::Test {
 protected:
  AnalyticTest() : log(testing::FreshDir()) {}
  ~AnalyticTest() override {
    // The slots are static and outlive the fixture: a service left here would still receive the
    // events of the next test.
    AnalyticsServices::analytics.reset();
    AnalyticsServices::attribution.reset();
  }
  testing::LogCapture log;
  Analytic analytic;
};

TEST_F(AnalyticTest, EventsGoToTheServiceInUse) {
  auto service = std::make_shared<RecordingAnalytics>();
  AnalyticsServices::analytics = service;
  analytic.LogEvent("ShowFinish");
  analytic.LogEvent("propLvUp", "Id", 2);
  // The call with only a name arrives with an empty parameter and 0.
  EXPECT_EQ(service->events,
            (std::vector<SentEvent>{{"ShowFinish", "", 0}, {"propLvUp", "Id", 2}}));

  auto attribution = std::make_shared<RecordingAttribution>();
  AnalyticsServices::attribution = attribution;
  Attribution::TrackEvent("InterstitialAdClickedEvent");
  EXPECT_EQ(attribution->events, std::vector<std::string>{"InterstitialAdClickedEvent"});
}

TEST_F(AnalyticTest, AMissingOrFailingServiceLeavesOneLogLinePerEventAndNothingElse) {
  // No services at all.
  EXPECT_NO_THROW(analytic.LogEvent("ShowFinish"));
  EXPECT_NO_THROW(Attribution::TrackEvent("RewardedVideoAdClickedEvent"));
  // Services that fail every call.
  auto service = std::make_shared<RecordingAnalytics>();
  service->fail = true;
  AnalyticsServices::analytics = service;
  auto attribution = std::make_shared<RecordingAttribution>();
  attribution->fail = true;
  AnalyticsServices::attribution = attribution;
  EXPECT_NO_THROW(analytic.LogEvent("currLv", "lv", 1));
  EXPECT_NO_THROW(analytic.LogEvent("currLv", "lv", 2));
  EXPECT_NO_THROW(Attribution::TrackEvent("InterstitialAdClickedEvent"));

  EXPECT_EQ(log.Count("analytics: ShowFinish not sent: no service"), 1u);
  EXPECT_EQ(log.Count("attribution: RewardedVideoAdClickedEvent not sent: no service"), 1u);
  // Two failed currLv events must give two lines, so repeats are not merged.
  EXPECT_EQ(log.Count("analytics: currLv not sent: service down"), 2u);
  EXPECT_EQ(log.Count("attribution: InterstitialAdClickedEvent not sent: not started"), 1u);
}

}  // namespace
}  // namespace drelmoor
