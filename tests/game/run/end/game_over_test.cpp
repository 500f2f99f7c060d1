// The staged end of a run: the line reveal, the fade to black, the rebuild behind it, the fade
// back, and the guard against a second ending.

#include "game/run/end/game_over.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/wait.h"
#include "game/digsite/dig/dig_the_hole.h"
#include "game/digsite/energy.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/ground/adjust_ground_depth.h"
#include "game/digsite/ground/genrate_a_ground.h"
#include "game/digsite/ground/genrate_ground.h"
#include "game/run/end/over_line_system.h"
#include "game/run/end/run_over_animate.h"
#include "game/run/fade_ui.h"
#include "game/run/over_ui.h"
#include "game/setup/progress/reset_values.h"
#include "run_end_fixture.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/animators/fade_in_system.h"
#include "toolkit/animators/fade_out_system.h"

namespace drelmoor {
namespace {

using engine::GameObject;

// The fixture builds the scene objects and the components on global 0 that an ending touches, then
// registers the updates that carry the stages forward. Each test queues GameOver and steps frames
// until a stage shows itself: ShowLine for the line reveal, FadeIn for the darkening, a hidden HUD
// for the black screen, FadeOut for the clearing. The tests measure delays with e.time() and allow
// a few ticks, because a stage can change only on a frame.
class GameOverTest : public RunEndFixture {
 protected:
  static constexpr int kSegments = 6;

  GameOverTest() {
    // The depth line: five dashes and the end with its flag and label.
    line = GameObject::Create("OverLine");
    // Segments start hidden, so a later count shows what the reveal did. They are created in order
    // under the line, which lets GetChild(i) stand for segment i.
    for (int i = 0; i < kSegments; ++i)
      GameObject::Create("segment" + std::to_string(i), line)->SetActive(false);
    GameObject* end = line->GetChild(kSegments - 1);
    GameObject::Create("flag", end);
    GameObject::Create("label", end)->AddComponent<engine::Text>();

    hud = GameObject::Create("GameUI");
    elevator = GameObject::Create("Elevator");
    // The cable starts hidden so that finding it active after the blackout proves the ending
    // switched it on.
    GameObject::Create("cable", elevator)->SetActive(false);
    fadeImage = GameObject::Create("FadeUI")->AddComponent<engine::Image>();
    fadeImage->gameObject()->SetActive(false);
    screen = GameObject::Create("OverUI");
    screen->SetActive(false);
    backdrop = GameObject::Create("overBackdrop", screen);
    caption = GameObject::Create("collectTxt", screen);
    panel = GameObject::Create("finishPanel", screen);

    toucher = g->Add<Toucher>();
    // An empty lambda still makes onStart test as true, so a later false means the ending cleared
    // the handler.
    toucher->onStart = [](engine::Vec2) {};
    lineUI = g->Add<OverLineUI>();
    // The line is handed over after its segments, flag and label exist.
    lineUI->Fill(line);
    player = g->Add<Player>();
    auto refs = g->Add<GObjectRef>();
    refs->objs["GameUI"] = hud;
    refs->objs["Elevator"] = elevator;
    first = g->Add<FirstDigging>();
    g->Add<FadeUI>()->img = fadeImage;
    alpha = g->Add<Alpha>();
    auto over = g->Add<OverUI>();
    over->owener = screen;
    over->FadeUI = backdrop;
    over->collectTxt = caption;
    over->interalOverUI = panel;

    // The stages live in components such as Wait, FadeIn and ShowLine, so a queued GameOver gets
    // no further than its first step unless these updates run.
    world.AddUpdate<WaitSystem>();
    world.AddUpdate<FadeInSystem>();
    world.AddUpdate<FadeOutSystem>();
    world.AddUpdate<OverLineSystem>();
  }

  // Counts direct children by their own active flag. The flag and label sit under the last segment
  // and so do not add to the number.
  int ActiveSegments() const {
    int n = 0;
    for (const auto& child : line->children()) n += child->activeSelf() ? 1 : 0;
    return n;
  }
  // Blackness is read from the HUD, which the ending hides once the fade is full, and not from
  // alpha. That makes it a mark of the rebuild step itself.
  bool Black() const { return !hud->activeSelf(); }

  GameObject* line = nullptr;
  GameObject* hud = nullptr;
  GameObject* elevator = nullptr;
  GameObject* screen = nullptr;
  GameObject* backdrop = nullptr;
  GameObject* caption = nullptr;
  GameObject* panel = nullptr;
  engine::Image* fadeImage = nullptr;
  std::shared_ptr<Toucher> toucher;
  std::shared_ptr<OverLineUI> lineUI;
  std::shared_ptr<Player> player;
  std::shared_ptr<FirstDigging> first;
  std::shared_ptr<Alpha> alpha;
};

TEST_F(GameOverTest, TheEndStopsDiggingRevealsTheLineAndDarkensTheScreen) {
  g->Add<AutoDig>();
  // One segment is left showing, as if from an earlier run, so the count of 0 below proves that
  // the ending hides it first.
  line->GetChild(0)->SetActive(true);
  world.AddCommand<GameOver>();
  Frame();
  EXPECT_FALSE(g->Has<AutoDig>());
  EXPECT_FALSE(toucher->onStart);
  EXPECT_EQ(ActiveSegments(), 0);

  // Half a second later the line starts and the fade image comes up, still transparent.
  ASSERT_TRUE(RunUntil([&] { return g->Has<ShowLine>(); }, 1));
  EXPECT_NEAR(e.time(), GameOver::kLineDelay, 2 * kTick);
  EXPECT_TRUE(fadeImage->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(alpha->value, 0);
  EXPECT_FALSE(g->Has<FadeIn>());

  // Another half second and the screen darkens over one second.
  ASSERT_TRUE(RunUntil([&] { return g->Has<FadeIn>(); }, 1));
  EXPECT_NEAR(e.time(), GameOver::kLineDelay + GameOver::kFadeDelay, 3 * kTick);
  // Ten frames of 0.02 s are 0.2 s, so a one-second fade stands near 0.2, inside the bounds
  // checked next.
  Frames(10);
  EXPECT_GT(alpha->value, 0.1f);
  EXPECT_LT(alpha->value, 0.4f);
  EXPECT_FALSE(Black());
}

TEST_F(GameOverTest, BehindTheBlackScreenTheSiteIsRebuiltAndTheResultScreenComesUp) {
  // A non-zero index makes the reset to 0 visible. In the same way the three children of the
  // result screen are switched on below, so that finding them off is the ending's work.
  GenrateAGround::idx = 1;
  screen->SetActive(false);
  backdrop->SetActive(true);
  caption->SetActive(true);
  panel->SetActive(true);
  world.AddCommand<GameOver>();
  // The run has to stop in this very frame: one more would execute the queued commands, and the
  // order could no longer be read.
  ASSERT_TRUE(RunUntil([&] { return Black(); }, 3));
  EXPECT_GE(alpha->value, 1);

  // In the frame the screen turned black: the rebuild is queued, in this order.
  const std::vector<const std::type_info*> queued = Queued();
  ASSERT_EQ(queued.size(), 5u);
  EXPECT_EQ(*queued[0], typeid(ResetValues));
  EXPECT_EQ(*queued[1], typeid(GenrateGround));
  EXPECT_EQ(*queued[2], typeid(AdjustGroundDepth));
  EXPECT_EQ(*queued[3], typeid(DigTheHole));
  EXPECT_EQ(*queued[4], typeid(RunOverAnimate));
  EXPECT_EQ(GenrateAGround::idx, 0);
  EXPECT_EQ(ActiveSegments(), 0);
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_FALSE(backdrop->activeSelf());
  EXPECT_FALSE(caption->activeSelf());
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(elevator->GetChild(0)->activeSelf());

  // The screen holds black briefly, then clears over one second and the fade image goes.
  const double black = e.time();
  ASSERT_TRUE(RunUntil([&] { return g->Has<FadeOut>(); }, 1));
  EXPECT_NEAR(e.time() - black, GameOver::kBlackHold, 2 * kTick);
  EXPECT_TRUE(fadeImage->gameObject()->activeSelf());
  ASSERT_TRUE(RunUntil([&] { return !fadeImage->gameObject()->activeSelf(); }, 2));
  // The time covers the black hold plus one second of clearing. The tolerance is wider here
  // because each stage may end a frame late.
  EXPECT_NEAR(e.time() - black, GameOver::kBlackHold + 1.0, 4 * kTick);
  EXPECT_LE(alpha->value, 0);
}

TEST_F(GameOverTest, TheBestDepthGrowsPastADeeperRunAndTheSurfaceHoleKeepsTheRunsParity) {
  // Runs several endings in one world. Each pass restores what the previous ending changed and
  // then reads the results as soon as the screen is black.
  struct Case {
    int depth, best, wantBest;
    int hole, wantHole;
  };
  // A run strictly deeper than the best stores its depth plus one: 30 against 25 gives 31, while
  // 25 against 25 stays 25. The hole becomes 8 when it was even and 9 when it was odd, so 14 gives
  // 8, and 3 gives 9 even though that is deeper than before.
  const Case cases[] = {
      {30, 25, 31, 14, 8},
      {25, 25, 25, 15, 9},
      {12, 40, 40, 3, 9},
      {7, 0, 8, 8, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("depth " + std::to_string(c.depth) + ", hole " + std::to_string(c.hole));
    // The previous ending cleared the handler and hid the HUD. Without both lines the next pass
    // would have no run to end, or Black() would be true at once.
    toucher->onStart = [](engine::Vec2) {};
    hud->SetActive(true);
    player->depth = c.depth;
    player->bestDepth = c.best;
    first->depth = c.hole;
    world.AddCommand<GameOver>();
    ASSERT_TRUE(RunUntil([&] { return Black(); }, 3));
    EXPECT_EQ(player->bestDepth, c.wantBest);
    EXPECT_EQ(first->depth, c.wantHole);
    // Let this ending finish before the next one.
    ASSERT_TRUE(RunUntil([&] { return !fadeImage->gameObject()->activeSelf(); }, 3));
    Frames(2);
  }
}

TEST_F(GameOverTest, TheLineShowsOneSegmentPerFrameAndTheRevealEndsTheFrameAfterTheLast) {
  world.AddCommand<GameOver>();
  ASSERT_TRUE(RunUntil([&] { return g->Has<ShowLine>(); }, 1));
  // The frame that started the reveal already showed the first segment.
  for (int shown = 1; shown <= kSegments; ++shown) {
    SCOPED_TRACE(shown);
    EXPECT_EQ(ActiveSegments(), shown);
    EXPECT_TRUE(line->GetChild(shown - 1)->activeSelf());
    EXPECT_TRUE(g->Has<ShowLine>());
    // After the sixth pass this steps one frame further, the one in which ShowLine goes while the
    // six segments stay visible.
    Frame();
  }
  EXPECT_EQ(ActiveSegments(), kSegments);
  EXPECT_FALSE(g->Has<ShowLine>());
}

TEST_F(GameOverTest, ASecondEndingInTheSameFrameOrOneWithoutARunOnlyStopsAutoDig) {
  world.AddCommand<GameOver>();
  world.AddCommand<GameOver>();
  Frame();
  // A single Wait entity means that one of the two commands staged an ending and the other did
  // not.
  EXPECT_EQ(world.GetEntities<Wait>().size(), 1u);

  // No run in progress: nothing is staged, but auto-dig still stops.
  World quiet;
  auto q = quiet.GetGlobal(0);
  // Unlike in the fixture, onStart is left unset, so there is no run to end.
  q->Add<Toucher>();
  q->Add<OverLineUI>();
  q->Add<Player>();
  q->Add<GObjectRef>();
  q->Add<AutoDig>();
  quiet.AddCommand<GameOver>();
  quiet.Update(kTick);
  EXPECT_FALSE(q->Has<AutoDig>());
  EXPECT_TRUE(quiet.GetEntities<Wait>().empty());
}

TEST_F(GameOverTest, AnEndingThatFindsAFadeStillRunningTakesItOver) {
  world.AddCommand<GameOver>();
  ASSERT_TRUE(RunUntil([&] { return g->Has<ShowLine>(); }, 1));
  auto earlier = std::make_shared<FadeIn>();
  // At speed 0 this fade cannot darken the screen by itself, so reaching black proves that the
  // ending's own fade replaced it.
  earlier->speed = 0;
  g->Add(earlier);
  ASSERT_TRUE(RunUntil([&] { return Black(); }, 3));
}

}  // namespace
}  // namespace drelmoor
