// Animators: states play their frames on the object's sprite by the engine clock, bools switch
// states through transitions, a non-looping state holds or exits at its end, skins swap sets.

#include "engine/media/animator.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest() {
    for (int i = 0; i < 4; ++i) idle.push_back(Sprite::Solid("idle" + std::to_string(i), 4, 4, {}));
    for (int i = 0; i < 3; ++i) dig.push_back(Sprite::Solid("dig" + std::to_string(i), 4, 4, {}));
    set = std::make_shared<AnimatorController>("miner");
    set->AddState("Idle", idle, 10, true);
    set->AddState("DigAnim", dig, 10, false);
    GameObject* o = GameObject::Create("miner");
    renderer = o->AddComponent<SpriteRenderer>();
    animator = o->AddComponent<Animator>();
  }
  // Frame times stay within the engine's 0.1 s cap.
  void Step(float dt) { e.Step(dt); }
  std::string Shown() const { return renderer->sprite ? renderer->sprite->name() : "none"; }

  Engine e;
  std::vector<std::shared_ptr<Sprite>> idle, dig;
  std::shared_ptr<AnimatorController> set;
  SpriteRenderer* renderer;
  Animator* animator;
};

TEST_F(AnimatorTest, DefaultStateAdvancesItsFramesByTimeAndLoops) {
  animator->controller(set);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(Shown(), "idle0");  // shown at once
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    Step(0.05f);  // half a frame at 10 frames per second
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"idle0", "idle1", "idle1", "idle2", "idle2", "idle3"}));
  Step(0.1f);
  EXPECT_EQ(Shown(), "idle0");  // a looping state starts over after its fourth frame
  EXPECT_NEAR(animator->normalizedTime(), 1.0f, 1e-5f);
}

TEST_F(AnimatorTest, NonLoopingStateHoldsItsLastFrameOrExitsToItsNextState) {
  animator->controller(set);
  animator->Play("DigAnim");
  EXPECT_EQ(Shown(), "dig0");
  for (int i = 0; i < 6; ++i) Step(0.1f);
  EXPECT_EQ(animator->currentState(), "DigAnim");
  EXPECT_EQ(Shown(), "dig2");
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);

  set->AddExit("DigAnim", "Idle");
  animator->Play("DigAnim");
  Step(0.1f);
  Step(0.1f);
  EXPECT_EQ(animator->currentState(), "DigAnim");
  Step(0.1f);  // three frames at 10 per second end at 0.3 s
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(Shown(), "idle0");
}

TEST_F(AnimatorTest, BoolTransitionsSwitchStatesInTheFrameTheBoolIsSet) {
  auto drill = std::make_shared<AnimatorController>("drill");
  drill->AddState("Idle", idle, 4);
  drill->AddState("Run", dig, 8);
  drill->AddTransition("", "Run", "Run", true);  // from any state
  drill->AddTransition("Run", "Idle", "Run", false);
  animator->controller(drill);
  Step(0.1f);
  EXPECT_EQ(animator->currentState(), "Idle");

  animator->SetBool("Run", true);
  EXPECT_TRUE(animator->GetBool("Run"));
  Step(0.1f);
  EXPECT_EQ(animator->currentState(), "Run");
  EXPECT_EQ(Shown(), "dig0");
  Step(0.1f);
  EXPECT_EQ(animator->currentState(), "Run");
  EXPECT_NEAR(animator->stateTime(), 0.1f, 1e-5f);  // not entered again while the bool holds
  EXPECT_EQ(Shown(), "dig0");                       // 8 per second: still the first frame
  Step(0.1f);
  EXPECT_EQ(Shown(), "dig1");

  animator->SetBool("Run", false);
  Step(0.1f);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_FALSE(animator->GetBool("never set"));
}

TEST_F(AnimatorTest, UnknownStateLogsOnceAndKeepsTheCurrentOne) {
  const auto logFile = std::filesystem::temp_directory_path() / "drelmoor_animator_test.log";
  std::filesystem::remove(logFile);
  SetLogFile(logFile.string());
  animator->controller(set);
  animator->Play("DigAnim");
  Step(0.1f);
  animator->Play("Jump");
  animator->Play("Jump");
  SetLogFile("");  // back to stderr only
  EXPECT_EQ(animator->currentState(), "DigAnim");
  EXPECT_EQ(Shown(), "dig1");
  std::ifstream in(logFile);
  std::stringstream text;
  text << in.rdbuf();
  const std::string log = text.str();
  EXPECT_NE(log.find("Jump"), std::string::npos);
  EXPECT_EQ(log.find("Jump"), log.rfind("Jump"));
}

TEST_F(AnimatorTest, AnotherSetKeepsTheStateByNameAndTheBools) {
  std::vector<std::shared_ptr<Sprite>> gold{Sprite::Solid("gold0", 4, 4, {}),
                                            Sprite::Solid("gold1", 4, 4, {})};
  auto skin = std::make_shared<AnimatorController>("golden");
  skin->AddState("Idle", gold, 10);
  skin->AddState("DigAnim", gold, 10, false);
  animator->controller(set);
  animator->SetBool("Run", true);
  Step(0.1f);
  animator->controller(skin);
  EXPECT_EQ(animator->currentState(), "Idle");
  EXPECT_EQ(Shown(), "gold1");  // same time in the state, the new set's picture
  EXPECT_TRUE(animator->GetBool("Run"));

  auto other = std::make_shared<AnimatorController>("other");
  other->AddState("Stand", dig, 4);
  animator->controller(other);
  EXPECT_EQ(animator->currentState(), "Stand");  // no "Idle" there: its first state
}

TEST_F(AnimatorTest, ApplyHookReceivesFramesInsteadOfTheSpriteRenderer) {
  std::vector<std::string> got;
  animator->apply = [&](const std::shared_ptr<Sprite>& s) { got.push_back(s->name()); };
  animator->controller(set);
  Step(0.1f);
  Step(0.05f);  // same frame: not applied again
  EXPECT_EQ(got, (std::vector<std::string>{"idle0", "idle1"}));
  EXPECT_EQ(Shown(), "none");
}

TEST_F(AnimatorTest, ScaleCurveOfAStatePopsTheObject) {
  AnimatorState& show = set->AddState("showAnim");
  show.loop = false;
  show.scale = AnimationCurve::Linear(0, 0, 0.2f, 1);
  animator->controller(set);
  animator->Play("showAnim");
  EXPECT_FLOAT_EQ(animator->gameObject()->localScale().x, 0);
  Step(0.1f);
  EXPECT_NEAR(animator->gameObject()->localScale().y, 0.5f, 1e-5f);
  Step(0.1f);
  EXPECT_FLOAT_EQ(animator->gameObject()->localScale().x, 1);
  EXPECT_FLOAT_EQ(animator->normalizedTime(), 1);
}

}  // namespace
}  // namespace engine
