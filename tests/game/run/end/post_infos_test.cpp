// The end-of-run analytics: three events in a fixed order, from the state at the run's end.

#include "game/run/end/post_infos.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "framework/world.h"
#include "support/analytics_fixture.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

using testing::SentEvent;

// A command queued after PostInfos: it still runs when the analytics fail.
struct After : CommondSystem {
  // The flag is static because the world creates the command from its type and the test holds no
  // instance. It outlives a test, so it must be cleared before use.
  static inline bool ran = false;
  void Execute() override { ran = true; }
};

// Installs a recording service and gives each reported component a different value, so a swapped
// event would be noticed. Analytic is left out, and each test adds it when sending should be
// possible.
class PostInfosTest : public testing::WorldFixture {
 protected:
  PostInfosTest() : service(std::make_shared<testing::RecordingAnalytics>()) {
    AnalyticsServices::analytics = service;
    g->Add<Level>()->value = 3;
    g->Add<Gold>()->value = 1234;
    g->Add<Player>()->bestDepth = 31;
  }
  // The service pointer is static, so it is reset here to keep this recorder from serving later
  // tests.
  ~PostInfosTest() override { AnalyticsServices::analytics.reset(); }

  std::shared_ptr<testing::RecordingAnalytics> service;
};

TEST_F(PostInfosTest, SendsTheLevelTheGoldAndTheBestDepthInThisOrder) {
  g->Add<Analytic>();
  world.AddCommand<PostInfos>();
  world.Update(0);
  EXPECT_EQ(service->events,
            (std::vector<SentEvent>{
                {"currLv", "lv", 3}, {"currGold", "gold", 1234}, {"BestDepth", "depth", 31}}));
}

TEST_F(PostInfosTest, IsDroppedWithoutTheAnalyticComponentOrAnyStateItReports) {
  world.AddCommand<PostInfos>();
  world.Update(0);
  g->Add<Analytic>();
  // Level and Gold are still there, yet nothing may be sent: one missing component drops the three
  // events together.
  g->Remove<Player>();
  world.AddCommand<PostInfos>();
  world.Update(0);
  EXPECT_TRUE(service->events.empty());
}

TEST_F(PostInfosTest, AFailingServiceLosesTheEventsButTheNextCommandsRun) {
  g->Add<Analytic>();
  service->fail = true;
  world.AddCommand<PostInfos>();
  After::ran = false;
  world.AddCommand<After>();
  world.Update(0);
  EXPECT_TRUE(After::ran);
  EXPECT_TRUE(service->events.empty());
}

}  // namespace
}  // namespace drelmoor
