/*
 * Lets a test play the opening of a run step by step: queue the start command, run a frame so that
 * the needle swings and the button is armed, choose a reading, press, then run on until the hole
 * is queued. The constructor builds the scene objects and hands them to the components that the
 * systems read, while raw pointers to many of the same objects stay here for the assertions.
 * Objects the run start should switch on begin switched off, so a test sees the change itself. The
 * vibration hook is shared by the whole process, so the fixture takes it over on the way in and
 * gives it up on the way out.
 */
#pragma once
// A bare world with what the run start works on: global entity 0 with the power meter's
// components and their scene objects, the WatchHand global with the needle's oscillator, and
// the Bit global with the drill. Its frames update the world the way the game's runner does, with
// the frame systems the run start relies on, in the game's order.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/media/animator.h"
#include "engine/media/particle_system.h"
#include "engine/platform/store.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/gobject_ref.h"
#include "framework/wait.h"
#include "framework/world.h"
#include "game/digsite/backdrop.h"
#include "game/digsite/energy.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/ground/genrate_a_ground.h"
#include "game/digsite/grounds.h"
#include "game/digsite/miner/add_energy_system.h"
#include "game/progression/gold.h"
#include "game/run/start/bg_effect.h"
#include "game/run/start/bouble_ui.h"
#include "game/run/start/double_tip_ui.h"
#include "game/run/start/electricity_ui.h"
#include "game/run/start/meter_tip.h"
#include "game/run/start/run_animate.h"
#include "game/screens/hud/bit_ui.h"
#include "game/screens/hud/energy_ui.h"
#include "game/screens/sound/vibrator.h"
#include "support/world_fixture.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/scene/btn_on_tap.h"
#include "toolkit/scene/scene_scale_to.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/sync/sync_position_system.h"
#include "toolkit/sync/sync_scale_system.h"
#include "toolkit/touch/toucher.h"
#include "toolkit/tweens/move_to.h"
#include "toolkit/tweens/move_to_system.h"
#include "toolkit/tweens/scale_to_system.h"

namespace drelmoor {

class RunStartFixture : public testing::WorldFixture {
 protected:
  static constexpr float kTick = 0.02f;
  // Full length against which the fill is measured: a share of 0.9 must come out as 180. The fill
  // starts at kTipWidth - 8 = 192, so a fill that was never resized cannot pass for a full one.
  static constexpr float kTipWidth = 200;

  RunStartFixture() : WorldFixture(kTick) {
    UseStore();
    Vibrator::bridge = [this](int64_t ms) { vibrations.push_back(ms); };
    // This is static and outlives a fixture, so without the reset a test would begin with the
    // value the previous one left.
    GenrateAGround::idx = 0;
    BuildGlobal();
    BuildWatchHand();
    BuildDrill();

    // The tweens come first and the sync systems last, so what a tween writes to a scale or
    // position can reach the scene object within the same frame.
    world.AddUpdate<MoveToSystem>();
    world.AddUpdate<ScaleToSystem>();
    world.AddUpdate<AddEnergySystem>();
    world.AddUpdate<WaitSystem>();
    world.AddUpdate<SyncScaleSystem>();
    world.AddUpdate<SyncPositionSystem>();
  }
  // The hook captures this; left in place it would push into a vector that no longer exists.
  ~RunStartFixture() override { Vibrator::bridge = nullptr; }

  // The needle stands where the meter reads `r` (1 upright, 0 at an end of the swing).
  void SetReading(float r) {
    // The oscillator exists from the run start until the press removes it, so this fails outside
    // that span. The ASSERT leaves just this helper: the calling test goes on with its next line.
    auto loop = hand->Get<LoopValue>();
    ASSERT_TRUE(loop) << "the meter is not swinging";
    // The reading is the distance from the end of the swing, the value the distance from upright:
    // a reading of 0.6 needs a value of 0.4, and 1 needs 0.
    loop->value = 1 - r;
  }
  // The player presses the start button.
  void Press() {
    ASSERT_TRUE(startBtn->onClick) << "the start button is not armed";
    startBtn->onClick();
  }
  // From the press to the drill's run: the moment the opening hole is queued.
  bool RunToHole() {
    // Stops while the command is still waiting in the queue, so a test can inspect what was queued
    // with it. Returns false when the limit of 5 is reached first, which the caller has to check.
    return RunUntil([this] { return IsQueued<RunAnimate>(); }, 5);
  }
  // A dial without a sprite gives an empty string, so a comparison fails with readable text
  // instead of following a null pointer.
  std::string DialShown() const { return dial->sprite ? dial->sprite->name() : std::string(); }

  EntityPtr hand;
  EntityPtr drill;
  // Durations in milliseconds in the order they were asked for; a press in the lowest band leaves
  // 30 here, an upright needle 200.
  std::vector<int64_t> vibrations;

  // Shared with the entity, so a test can still read a component after removing it from the
  // global.
  std::shared_ptr<Energy> energy;
  std::shared_ptr<FirstDigging> first;
  std::shared_ptr<Toucher> toucher;
  std::shared_ptr<ExtraIncome> income;

  engine::GameObject* startUI = nullptr;
  engine::GameObject* doubleHead = nullptr;
  engine::GameObject* bubble = nullptr;
  engine::Text* word = nullptr;
  engine::SpriteRenderer* dial = nullptr;
  engine::Text* meterTip = nullptr;
  SceneScaleTo* tipPop = nullptr;
  BtnOnTap* startBtn = nullptr;
  engine::GameObject* bar = nullptr;
  engine::Text* percent = nullptr;
  engine::GameObject* doubleTip = nullptr;
  engine::RectTransform* tipFill = nullptr;
  engine::Text* tipText = nullptr;
  engine::ParticleSystem* burst = nullptr;
  engine::ParticleSystem* crackle = nullptr;
  engine::GameObject* grassCenter = nullptr;
  engine::GameObject* electricity = nullptr;
  engine::Animator* bit = nullptr;
  engine::GameObject* bitLight = nullptr;

  // Away from the origin, so a bar put back where it stood differs from one merely reset to zero.
  static constexpr engine::Vec3 kBarHome{540, 900, 0};
  static constexpr float kDrillRest = 1.61f;

 private:
  void BuildGlobal() {
    using engine::GameObject;
    toucher = g->Add<Toucher>();
    // The opposite of what the run start should leave: starting has to enable the touches, and the
    // press has to clear this handler. With no handler here the check after the press would prove
    // nothing.
    toucher->Enable = false;
    toucher->onStart = [](engine::Vec2) {};
    // With a cell size of 1 and the 100-pixel bit below, a hole of depth 14 puts the drill at -(7
    // - 0.5) + 0.2 = -6.3.
    g->Add<Grounds>()->size = 1;
    first = g->Add<FirstDigging>();
    energy = g->Add<Energy>();
    income = g->Add<ExtraIncome>();

    startUI = GameObject::Create("StartUI");
    doubleHead = GameObject::Create("DoubleHead");
    doubleHead->SetActive(false);
    auto refs = g->Add<GObjectRef>();
    refs->objs["StartUI"] = startUI;
    refs->objs["DoubleHead"] = doubleHead;

    auto bouble = g->Add<BoubleUI>();
    bubble = GameObject::Create("gradeBubble");
    word = GameObject::Create("gradeWord", bubble)->AddComponent<engine::Text>();
    dial = GameObject::Create("meterDial")->AddComponent<engine::SpriteRenderer>();
    bouble->parent = bubble;
    bouble->txt = word;
    bouble->rotateBG = dial;
    for (int i = 1; i <= 5; ++i) {
      const std::string path = BoubleUI::DialPath(i);
      // The sprite carries its path as its name, which is how DialShown tells the five dials
      // apart.
      e.resources().AddSprite(path, engine::Sprite::Solid(path, 10, 10, engine::Color{}));
    }

    auto tip = g->Add<MeterTip>();
    GameObject* label = GameObject::Create("meterTip");
    // Hidden by scale while still active, which is how MeterTip hides its label.
    label->localScale({0, 0, 1});
    meterTip = label->AddComponent<engine::Text>();
    tipPop = label->AddComponent<SceneScaleTo>();
    tipPop->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    startBtn = GameObject::Create("startBtn", startUI)->AddComponent<BtnOnTap>();
    tip->meterTip = meterTip;
    tip->startBtn = startBtn;

    auto energyUI = g->Add<EnergyUI>();
    bar = GameObject::Create("energy");
    bar->position(kBarHome);
    bar->SetActive(false);
    percent = GameObject::Create("energyPercent", bar)->AddComponent<engine::Text>();
    energyUI->parent = bar;
    energyUI->precent = percent;

    auto tipUI = g->Add<DoubleTipUI>();
    doubleTip = GameObject::Create("doubleTip");
    doubleTip->SetActive(false);
    auto* bg = GameObject::Create("doubleTipBg", doubleTip)->AddComponent<engine::RectTransform>();
    bg->SetSize({kTipWidth, 24});
    tipFill = GameObject::Create("doubleTipFg", doubleTip)->AddComponent<engine::RectTransform>();
    tipFill->SetSize({kTipWidth - 8, 16});
    tipText = GameObject::Create("doubleTipTxt", doubleTip)->AddComponent<engine::Text>();
    tipUI->parent = doubleTip;
    tipUI->bg = bg;
    tipUI->fg = tipFill;
    tipUI->txt = tipText;

    auto effect = g->Add<BgEffect>();
    burst = GameObject::Create("dianliu")->AddComponent<engine::ParticleSystem>();
    crackle = GameObject::Create("cxld")->AddComponent<engine::ParticleSystem>();
    burst->gameObject()->SetActive(false);
    crackle->gameObject()->SetActive(false);
    effect->dianliu = burst;
    effect->cxld = crackle;

    auto grass = g->Add<GrassUI>();
    grassCenter = GameObject::Create("grassCenter");
    grass->center = grassCenter;

    electricity = GameObject::Create("electricity");
    g->Add<ElectricityUI>()->anim = electricity;
  }

  void BuildWatchHand() {
    hand = world.AddEntity();
    world.globals.push_back(hand->Id);
  }

  void BuildDrill() {
    drill = world.AddEntity();
    world.globals.push_back(drill->Id);
    engine::GameObject* o = engine::GameObject::Create("Bit");
    o->position({0, kDrillRest, 0});
    // The height of 100 pixels enters the drill's target depth, so changing it moves the expected
    // -6.3.
    o->AddComponent<engine::SpriteRenderer>()->sprite =
        engine::Sprite::Solid("bit", 60, 100, engine::Color{});
    bit = o->AddComponent<engine::Animator>();
    bitLight = engine::GameObject::Create("bitLight", o);
    bitLight->SetActive(false);
    drill->Add<BitUI>()->bit = bit;
    // Taken from the object, so that syncing the position does not make the drill jump in the
    // first frame.
    drill->Add<Position>()->value = o->position();
    // Without this component RunAnimate queues the lift at once instead of moving the drill first.
    drill->Add<MoveTo>();
    drill->Add<RenderdObject>()->value = o;
  }
};

}  // namespace drelmoor
