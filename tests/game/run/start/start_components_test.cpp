// The run start's scene components: the bonus label that never hides, the progress under the
// gold, the electric effects, the tap hint's saved count, and the adapters that fill them.

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/media/particle_system.h"
#include "engine/platform/store.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/world.h"
#include "game/run/start/bg_effect.h"
#include "game/run/start/bouble_ui.h"
#include "game/run/start/double_tip_ui.h"
#include "game/run/start/electricity_ui.h"
#include "game/run/start/grade_ui.h"
#include "game/run/start/meter_tip.h"
#include "game/setup/progress/keys.h"
#include "support/world_fixture.h"
#include "toolkit/scene/btn_on_tap.h"
#include "toolkit/scene/scene_scale_to.h"

namespace drelmoor {
namespace {

using engine::GameObject;

class StartComponentsTest : public testing::WorldFixture {
 protected:
  // The hint count is saved, so these tests need a store to read and write.
  StartComponentsTest() { UseStore(); }
};

TEST_F(StartComponentsTest, TheBonusLabelStaysActiveAndScalesInAndOut) {
  GameObject* label = GameObject::Create("meterTip");
  // Inactive and half size, so the test can tell that even active(false) first switches the label
  // on.
  label->SetActive(false);
  label->localScale({0.5f, 0.5f, 1});
  MeterTip tip;
  tip.meterTip = label->AddComponent<engine::Text>();
  auto* pop = label->AddComponent<SceneScaleTo>();
  pop->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);

  tip.active(false);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_TRUE(pop->isRun);
  // The start plus the change is where the scale ends. Here that is 0 in x and y, while z stays 1
  // throughout.
  EXPECT_EQ(pop->orgion + pop->direction, (engine::Vec3{0, 0, 1}));
  // Sixty steps of 0.02 make 1.2, long enough for the label to have shrunk fully. It must still be
  // active then: a zero scale alone hides it.
  for (int i = 0; i < 60; ++i) e.Step(0.02f);
  EXPECT_TRUE(label->activeSelf());
  EXPECT_FLOAT_EQ(label->localScale().x, 0);

  tip.active(true);
  EXPECT_EQ(pop->orgion + pop->direction, (engine::Vec3{1, 1, 1}));
  // No callback is left to run when the label has popped in, so nothing follows the end of the
  // scaling.
  EXPECT_FALSE(pop->onOver);
}

TEST_F(StartComponentsTest, TheProgressBarIsItsShareOfTheBackgroundRoundedHalfDown) {
  GameObject* parent = GameObject::Create("doubleTip");
  DoubleTipUI ui;
  ui.parent = parent;
  auto* bg = GameObject::Create("bg", parent)->AddComponent<engine::RectTransform>();
  // The background and the fill differ in both directions on purpose. Half must give 150, half of
  // 300, and not 140, half of the fill's own 280; the fill's height must stay 20 and not become
  // 30.
  bg->SetSize({300, 30});
  ui.bg = bg;
  auto* fg = GameObject::Create("fg", parent)->AddComponent<engine::RectTransform>();
  fg->SetSize({280, 20});
  ui.fg = fg;
  ui.txt = GameObject::Create("txt", parent)->AddComponent<engine::Text>();

  struct Case {
    float v;
    const char* label;
  } cases[] = {{0.125f, "12%"}, {0.13f, "13%"}, {0.5f, "50%"}, {0, "0%"}};
  for (const Case& c : cases) {
    ui.value(c.v);
    EXPECT_NEAR(fg->size().x, c.v * 300, 1e-3) << c.v;
    EXPECT_FLOAT_EQ(fg->size().y, 20) << c.v;
    EXPECT_EQ(ui.txt->text, c.label) << c.v;
  }
  ui.active(false);
  EXPECT_FALSE(parent->activeSelf());
}

TEST_F(StartComponentsTest, TheEffectsPlayOneByOneAndStopTogether) {
  BgEffect effect;
  auto* burst = GameObject::Create("dianliu")->AddComponent<engine::ParticleSystem>();
  auto* crackle = GameObject::Create("cxld")->AddComponent<engine::ParticleSystem>();
  burst->gameObject()->SetActive(false);
  crackle->gameObject()->SetActive(false);
  effect.dianliu = burst;
  effect.cxld = crackle;

  // Playing has to activate the object as well as start its particles, since both effects begin
  // inactive. The other effect must stay as it was.
  effect.PlayDianLiu();
  EXPECT_TRUE(burst->gameObject()->activeSelf());
  EXPECT_TRUE(burst->isPlaying());
  EXPECT_FALSE(crackle->gameObject()->activeSelf());
  effect.PlayChixu();
  EXPECT_TRUE(crackle->isPlaying());
  // One call puts both objects away, whichever of them was playing.
  effect.Stop();
  EXPECT_FALSE(burst->gameObject()->activeSelf());
  EXPECT_FALSE(crackle->gameObject()->activeSelf());
  // Without its objects nothing happens.
  BgEffect().Stop();
}

TEST_F(StartComponentsTest, TheHintCountIsReadOnceAndSavedOnEveryChange) {
  store().SetInt(Keys::Gradecount(), 2);
  GradeUI ui;
  // -1 marks a count that has not been read yet. Zero could not serve, because it is a real count.
  EXPECT_EQ(ui._count, -1);
  EXPECT_EQ(ui.count(), 2);
  // Read once: a later change of the saved value is not seen.
  store().SetInt(Keys::Gradecount(), 0);
  EXPECT_EQ(ui.count(), 2);
  // The setter changes the kept value and the saved one together: the kept 2 becomes 3, and 3
  // replaces the 0 that was stored behind its back.
  ui.count(ui.count() + 1);
  EXPECT_EQ(ui.count(), 3);
  // The default of -1 keeps a missing key apart from a saved 0.
  EXPECT_EQ(store().GetInt(Keys::Gradecount(), -1), 3);

  store().DeleteKey(Keys::Gradecount());
  // A fresh component with no saved key starts counting from 0.
  EXPECT_EQ(GradeUI().count(), 0);
}

TEST_F(StartComponentsTest, TheHintShowsInTheFirstThreeRunsUntilTheFirstTap) {
  GradeUI ui;
  GameObject* hint = GameObject::Create("digHint");
  hint->SetActive(false);
  ui.grade = hint;
  // One component serves all the runs, so the count it keeps has to grow along with the saved one.
  // The first answer of a run returns true, hides the hint and saves the new count; after run 2
  // the store holds 2.
  for (int run = 1; run <= GradeUI::kShowRuns; ++run) {
    ui.ShowHint();
    EXPECT_TRUE(hint->activeSelf()) << run;
    EXPECT_TRUE(ui.Answer()) << run;
    EXPECT_FALSE(hint->activeSelf()) << run;
    // Later taps of the run do not count.
    EXPECT_FALSE(ui.Answer()) << run;
    EXPECT_EQ(store().GetInt(Keys::Gradecount(), -1), run);
  }
  // The count has now reached kShowRuns, so the hint is not shown again.
  ui.ShowHint();
  EXPECT_FALSE(hint->activeSelf());
}

TEST_F(StartComponentsTest, AdaptersFillTheirComponentsFromTheScene) {
  GameObject* holder = GameObject::Create("adapters");
  GameObject* bubble = GameObject::Create("gradeBubble");
  auto* word = GameObject::Create("gradeWord", bubble)->AddComponent<engine::Text>();
  auto* dial = GameObject::Create("meterDial")->AddComponent<engine::SpriteRenderer>();
  auto* bouble = holder->AddComponent<BoubleUIAdp>();
  bouble->parent = bubble;
  // The adapters are given plain scene objects, while the components hold a text, a renderer or a
  // button. Each adapter therefore has to find the right part on its object, which the pointer
  // comparisons below check.
  bouble->txt = word->gameObject();
  bouble->rotateBG = dial->gameObject();

  auto* label = GameObject::Create("meterTip")->AddComponent<engine::Text>();
  auto* button = GameObject::Create("startBtn")->AddComponent<BtnOnTap>();
  auto* tip = holder->AddComponent<MeterTipAdapter>();
  tip->meterTip = label->gameObject();
  tip->startBtn = button->gameObject();

  GameObject* doubleTip = GameObject::Create("doubleTip");
  auto* bg = GameObject::Create("doubleTipBg", doubleTip)->AddComponent<engine::RectTransform>();
  auto* fg = GameObject::Create("doubleTipFg", doubleTip)->AddComponent<engine::RectTransform>();
  auto* txt = GameObject::Create("doubleTipTxt", doubleTip)->AddComponent<engine::Text>();
  auto* progress = holder->AddComponent<DoubleTipUIAdapter>();
  progress->parent = doubleTip;
  progress->bg = bg->gameObject();
  progress->fg = fg->gameObject();
  progress->txt = txt->gameObject();

  auto* burst = GameObject::Create("dianliu")->AddComponent<engine::ParticleSystem>();
  auto* crackle = GameObject::Create("cxld")->AddComponent<engine::ParticleSystem>();
  auto* effect = holder->AddComponent<BgEffectAdapter>();
  effect->dianliu = burst->gameObject();
  effect->cxld = crackle->gameObject();

  GameObject* electricity = GameObject::Create("electricity");
  holder->AddComponent<ElectricityUIAdapter>()->anim = electricity;
  GameObject* hint = GameObject::Create("digHint");
  holder->AddComponent<GradeUIAdapter>()->grade = hint;

  // The adapters are reached through their common base, so one loop fills the entity whatever the
  // component types are. An adapter that failed to add its component would show up as a null Get
  // below.
  for (CmpAdapter<>* adapter : holder->GetComponents<CmpAdapter<>>()) adapter->Add(g);

  auto b = g->Get<BoubleUI>();
  ASSERT_TRUE(b);
  EXPECT_EQ(b->parent.get(), bubble);
  EXPECT_EQ(b->txt.get(), word);
  EXPECT_EQ(b->rotateBG.get(), dial);
  auto m = g->Get<MeterTip>();
  ASSERT_TRUE(m);
  EXPECT_EQ(m->meterTip.get(), label);
  EXPECT_EQ(m->startBtn.get(), button);
  auto d = g->Get<DoubleTipUI>();
  ASSERT_TRUE(d);
  EXPECT_EQ(d->parent.get(), doubleTip);
  EXPECT_EQ(d->bg.get(), bg);
  EXPECT_EQ(d->fg.get(), fg);
  EXPECT_EQ(d->txt.get(), txt);
  auto fx = g->Get<BgEffect>();
  ASSERT_TRUE(fx);
  EXPECT_EQ(fx->dianliu.get(), burst);
  EXPECT_EQ(fx->cxld.get(), crackle);
  ASSERT_TRUE(g->Get<ElectricityUI>());
  EXPECT_EQ(g->Get<ElectricityUI>()->anim.get(), electricity);
  ASSERT_TRUE(g->Get<GradeUI>());
  EXPECT_EQ(g->Get<GradeUI>()->grade.get(), hint);
  // Filling the component does not read the saved count; that waits for the first call of count().
  EXPECT_EQ(g->Get<GradeUI>()->_count, -1);
}

}  // namespace
}  // namespace drelmoor
