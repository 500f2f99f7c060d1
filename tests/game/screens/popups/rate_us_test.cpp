// The rate-us prompt: which runs earn a prompt over the game's life, the popup blocking the dig
// site, and the rate button that ends the prompts only once the store page could be opened.

#include "game/screens/popups/rate_us_awake.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "engine/ui/button.h"
#include "framework/world.h"
#include "game/setup/progress/keys.h"
#include "support/world_fixture.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

class RateUsTest : public testing::WorldFixture {
 protected:
  RateUsTest() {
    UseStore();
    toucher = g->Add<Toucher>();
    ui = g->Add<RateUsUI>();
    ui->world = &world;
    ui->parent = engine::GameObject::Create("rateUsPopup");
    ui->parent->SetActive(false);
    auto* panel = engine::GameObject::Create("panel", ui->parent.get());
    ui->moveable = panel->AddComponent<SceneMoveTo>();
    ui->moveable->curve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    ui->rateus = engine::GameObject::Create("rate", panel)->AddComponent<engine::Button>();
    ui->close = engine::GameObject::Create("close", panel)->AddComponent<engine::Button>();
  }
  ~RateUsTest() override { RateUsAwake::opener = nullptr; }

  void Awake() { RunNow<RateUsAwake>(); }
  bool Has(const std::string& key) { return store().HasKey(key); }

  std::shared_ptr<Toucher> toucher;
  std::shared_ptr<RateUsUI> ui;
};

// One run: 'd' a full-energy start, 'b' a boss level; what the next start screen shows.
struct Life {
  std::string name;
  std::vector<std::string> runs;  // the calls of each run, in order
  std::vector<bool> prompts;      // whether each run earned a prompt
  bool rated = false;             // the rate button was pressed before
};

class RateUsLifeTest : public RateUsTest, public ::testing::WithParamInterface<Life> {};

TEST_P(RateUsLifeTest, PromptsFollowTheFourKeys) {
  const Life& c = GetParam();
  if (c.rated) store().SetInt(Keys::RateusSuccess(), 0);
  std::vector<bool> prompts;
  for (const std::string& run : c.runs) {
    for (char call : run) {
      if (call == 'd') ui->SetDouble();
      if (call == 'b') ui->SetBoss();
    }
    prompts.push_back(ui->canShow);
    ui->canShow = false;  // the next start screen takes it
  }
  EXPECT_EQ(prompts, c.prompts);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RateUsLifeTest,
    ::testing::Values(Life{"FullEnergyOnceOnly", {"d", "d"}, {true, false}},
                      Life{"FirstBossPrompts", {"b"}, {true}},
                      Life{"SecondBossOnlyAfterTheFullEnergyPrompt",
                           {"b", "b", "d", "b", "b"},
                           {true, false, true, true, false}},
                      Life{
                          "NeverAThirdBossPrompt", {"d", "b", "b", "b"}, {true, true, true, false}},
                      // A later call that grants nothing withdraws the run's earlier prompt.
                      Life{"ABossAfterTheFullEnergyPromptInOneRun", {"db", "b"}, {true, true}},
                      Life{"AFullEnergyStartAfterABossPrompt", {"bd"}, {true}},
                      Life{"WithdrawnByALaterCallThatGrantsNothing", {"d", "bd"}, {true, false}},
                      Life{"NoneOnceRated", {"d", "b", "b"}, {false, false, false}, true}),
    [](const auto& info) { return info.param.name; });

TEST_F(RateUsTest, ThePopupBouncesUpAndBlocksTheDigSiteWhileItShows) {
  ui->active(true);
  EXPECT_TRUE(ui->parent->activeSelf());
  EXPECT_FALSE(toucher->Enable);
  e.Step(1.0f / 60);
  EXPECT_LT(ui->moveable->gameObject()->localPosition().y, -900) << "it starts from below";
  for (int i = 0; i < 120; ++i) e.Step(1.0f / 60);
  EXPECT_NEAR(ui->moveable->gameObject()->localPosition().y, 0, 1e-3);
  ui->active(false);
  EXPECT_FALSE(ui->parent->activeSelf());
  EXPECT_TRUE(toucher->Enable);
}

TEST_F(RateUsTest, RatingEndsThePromptsOnlyWhenTheStoreOpened) {
  std::vector<std::string> opened;
  engine::OpenUrlResult answer = engine::OpenUrlResult::Failed;
  RateUsAwake::opener = [&](const std::string& url) {
    opened.push_back(url);
    return answer;
  };
  e.settings().Set(RateUsAwake::kStoreUrlSetting, "https://example.test/drelmoor");
  Awake();

  ui->active(true);
  ui->rateus->onClick.Invoke();
  EXPECT_FALSE(ui->parent->activeSelf());
  EXPECT_EQ(opened, std::vector<std::string>{"https://example.test/drelmoor"});
  EXPECT_FALSE(Has(Keys::RateusSuccess())) << "a store that refused does not count";
  ui->SetDouble();
  EXPECT_TRUE(ui->canShow);

  answer = engine::OpenUrlResult::Opened;
  ui->rateus->onClick.Invoke();
  EXPECT_TRUE(Has(Keys::RateusSuccess()));
  ui->SetBoss();
  EXPECT_FALSE(ui->canShow);
}

TEST_F(RateUsTest, CloseHidesThePopupAndRecordsNothing) {
  Awake();
  ui->active(true);
  ui->close->onClick.Invoke();
  EXPECT_FALSE(ui->parent->activeSelf());
  EXPECT_TRUE(toucher->Enable);
  EXPECT_FALSE(Has(Keys::RateusSuccess()));
}

TEST(OpenUrlTest, OnlyWebAndStoreAddressesAreOpened) {
  EXPECT_EQ(engine::OpenUrl("file:///etc/passwd"), engine::OpenUrlResult::Failed);
  EXPECT_EQ(engine::OpenUrl("https://"), engine::OpenUrlResult::Failed);
  EXPECT_EQ(engine::OpenUrl("https://a.test/x y"), engine::OpenUrlResult::Failed);
  // No display in tests: a good address is skipped, not opened.
  EXPECT_EQ(engine::OpenUrl("market://details?id=com.drelmoor.game"),
            engine::OpenUrlResult::Skipped);
}

}  // namespace
}  // namespace drelmoor
