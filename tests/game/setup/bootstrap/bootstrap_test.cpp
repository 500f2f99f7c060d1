// Start-up: the order of commands and systems, the composition of global entity 0, the screen
// fit, the gold text and the lookup of globals by name.

#include <gtest/gtest.h>

#include <typeinfo>

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "framework/gobject_ref.h"
#include "framework/scene_camera.h"
#include "framework/world.h"
#include "game/progression/gold.h"
#include "game/setup/bootstrap/entry.h"
#include "game/setup/bootstrap/game_awake.h"
#include "game/setup/bootstrap/screen_fit_awake.h"
#include "game/setup/global_name.h"
#include "game/setup/progress/keys.h"
#include "game/setup/tables/item_config.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/animators/scale_anim_system.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/touch/toucher.h"
#include "toolkit/tweens/scale_to_system.h"

namespace drelmoor {
namespace {

// The frame's systems, in the order the game runs them.
const std::vector<std::string> kFrameOrder = {"AdjustGroundSystem",    "SyncBtmSystem",
                                              "SyncGroundTypeSystem",  "ScaleAnimSystem",
                                              "MoveToSystem",          "ScaleToSystem",
                                              "AddEnergySystem",       "WaitSystem",
                                              "FlowPlayerSystem",      "LoopValueSystem",
                                              "DeActiveUnusedSystem",  "FadeInSystem",
                                              "FadeOutSystem",         "RunItemSystem",
                                              "TimeCountSystem",       "CreateHoleSystem",
                                              "CountDownRemoveSystem", "ObjScaleSystem",
                                              "CountShakeSystem",      "BossModeSystem",
                                              "SyncScaleSystem",       "SyncPositionSystem",
                                              "SyncGoldSystem",        "SyncLoopValueSystem",
                                              "SyncEneryUISystem",     "SyncPoleUISystem",
                                              "SyncDepthUISystem",     "SyncFadeUISystem",
                                              "SyncItemAlphaSystem",   "SyncOverUISystem",
                                              "DigInfoUISystem",       "OverLineSystem",
                                              "SyncPropUISystem",      "SyncFlowOffsetSystem",
                                              "SyncOverHeadUISystem",  "BackGroundSystem",
                                              "AutoDigSystem",         "AddedValueSystem",
                                              "GenrateGroundSystem",   "SyncAutoDigLimitSystem",
                                              "SyncVolumeSystem",      "TouchSystem",
                                              "ReuseGroundSystem",     "RemoveRenderdSystem",
                                              "RemoveEntitySystem"};

// ShowMap is not in this list: Entry queues it behind these commands, and only on a first launch.
const std::vector<std::string> kStartupOrder = {
    "GameAwake",     "ScreenFitAwake", "LoadData",         "InitPropValues", "CaculateOffline",
    "DiscoverAwake", "GroundAwake",    "StartButtonAwake", "LvUpUIAwake",    "MapAwake",
    "SettingAwake",  "CollectUIAwake", "SkinAwake",        "RateUsAwake",    "StartGame"};

// Takes every row, including those without an add function, so the comparison covers the whole
// table.
std::vector<std::string> Names(std::span<const SystemRow> rows) {
  std::vector<std::string> out;
  for (auto& r : rows) out.push_back(r.name);
  return out;
}

// The demangled-enough name of a system's type, compared by its tail.
bool TypeIs(const ISystem& s, const std::string& name) {
  // The name from typeid may be wrapped in namespaces and length digits, so the class name is
  // searched for inside it. A longer class name that contains the wanted one matches as well:
  // "StartGame" is also found in ReStartGame.
  const std::string t = typeid(s).name();
  return t.size() >= name.size() && t.find(name) != std::string::npos;
}

class BootstrapTest : public ::testing::Test {
 protected:
  // Gives each test a store of its own before Entry or a command can read from it, so a
  // first-launch mark written by one test does not reach the next.
  BootstrapTest() { e.store(std::make_unique<engine::Store>("")); }
  engine::Engine e;
};

TEST_F(BootstrapTest, TablesHoldEveryCommandAndSystemInTheGamesOrder) {
  // The tables are checked by name first; the rest of the test checks what Entry builds from them.
  EXPECT_EQ(Names(StartupCommands()), kStartupOrder);
  EXPECT_EQ(Names(FrameSystems()), kFrameOrder);

  e.store()->SetInt(Keys::FirstMap(), 0);  // not the first launch: no map screen
  World world;
  Entry entry;
  entry.Run(world);
  // What is built is registered, in table order, and nothing else.
  std::vector<std::string> expected;
  // A row with an empty add keeps its place in the order but registers nothing, so it is left out
  // of the expected list.
  for (auto& row : FrameSystems())
    if (row.add) expected.push_back(row.name);
  // Must stop the test on a mismatch, because the loop below indexes the world's list by the
  // expected size.
  ASSERT_EQ(world.updateSystems().size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i)
    EXPECT_TRUE(TypeIs(*world.updateSystems()[i], expected[i])) << expected[i];
  std::vector<std::string> queued;
  for (auto& row : StartupCommands())
    if (row.add) queued.push_back(row.name);
  // The world has not been updated since Run, so the commands are all still waiting in the queue
  // and can be inspected in order.
  ASSERT_EQ(world.cmdSystems().size(), queued.size());
  for (size_t i = 0; i < queued.size(); ++i)
    EXPECT_TRUE(TypeIs(*world.cmdSystems()[i], queued[i])) << queued[i];
}

TEST_F(BootstrapTest, TheFirstLaunchIsMarkedOnceAndOpensTheMapScreenAfterTheRunIsPrepared) {
  World world;
  Entry entry;
  entry.Run(world);
  // The fallback of -1 separates a stored 0 from a key that was never written.
  EXPECT_EQ(e.store()->GetInt(Keys::FirstMap(), -1), 0);
  ASSERT_FALSE(world.cmdSystems().empty());
  // ShowMap has to come last, directly behind StartGame, so that the run is prepared before the
  // map screen covers it.
  EXPECT_TRUE(TypeIs(*world.cmdSystems().back(), "ShowMap"));
  EXPECT_TRUE(TypeIs(*world.cmdSystems()[world.cmdSystems().size() - 2], "StartGame"));

  // A fresh world on the same store: the mark written by the first run now keeps ShowMap out, and
  // StartGame is last again.
  World again;
  entry.Run(again);
  EXPECT_EQ(e.store()->GetInt(Keys::FirstMap(), -1), 0);
  EXPECT_TRUE(TypeIs(*again.cmdSystems().back(), "StartGame"));
}

TEST_F(BootstrapTest, ScreenFitShowsTenPointEightUnitsAcross) {
  struct Case {
    float w, h, halfHeight;
  };
  // The width is fixed, so half the height is 5.4 * h / w: 1080x2340 gives 5.4 * 2.1667 = 11.7,
  // and 720x1280 gives the same 9.6 as 1080x1920 because the ratio is equal.
  for (const Case& c : {Case{1080, 1920, 9.6f}, Case{720, 1280, 9.6f}, Case{1080, 2340, 11.7f}})
    EXPECT_FLOAT_EQ(ScreenFitAwake::HalfHeightFor(c.w, c.h), c.halfHeight) << c.w << "x" << c.h;

  engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
  // Set before the update, since the command works out the fit when it runs, not when it is
  // queued.
  e.screenSize({1080, 2340});
  World world;
  world.GetGlobal(0)->Add<SceneCamera>()->main = engine::Camera::main();
  world.AddCommand<ScreenFitAwake>();
  world.Update(0.016f);
  EXPECT_FLOAT_EQ(engine::Camera::main()->orthographicSize, 11.7f);
  EXPECT_FLOAT_EQ(world.GetGlobal(0)->Get<SceneCamera>()->aspectRatio, 1080.0f / 2340.0f);
}

// The minus sign goes after the dollar sign and is not counted as a digit when grouping. INT32_MIN
// is included because its magnitude does not fit in an int, so negating it as one would overflow.
TEST(GoldTextTest, GroupsThousandsWithCommas) {
  const std::pair<int, const char*> cases[] = {{0, "$0"},
                                               {7, "$7"},
                                               {999, "$999"},
                                               {1000, "$1,000"},
                                               {1234, "$1,234"},
                                               {1234567, "$1,234,567"},
                                               {-1234, "$-1,234"},
                                               {2147483647, "$2,147,483,647"},
                                               {INT32_MIN, "$-2,147,483,648"}};
  for (auto& [gold, text] : cases) EXPECT_EQ(WorldEx::ToGoldStr(gold), text) << gold;
}

TEST(GlobalNameTest, ALookupPastTheBoundGlobalsIsEmpty) {
  World world;
  // Binds six globals beyond global 0. BossLv falls within them, while BGM lies past the end and
  // has to come back null instead of reading outside the list.
  for (int i = 1; i < 7; ++i) world.globals.push_back(world.AddEntity()->Id);
  EXPECT_EQ(WorldEx::GetGlobal(world, GlobalName::DefaultGlobl), world.GetGlobal(0));
  EXPECT_NE(WorldEx::GetGlobal(world, GlobalName::BossLv), nullptr);
  EXPECT_EQ(WorldEx::GetGlobal(world, GlobalName::BGM), nullptr);
}

TEST_F(BootstrapTest, GameAwakeComposesTheMinerAndStartsThePulses) {
  engine::GameObject* player = engine::GameObject::Create("player");
  // Placed off the origin, so that the Position check below cannot pass on a default value.
  player->localPosition({1, -2, 0});
  engine::GameObject* doubleBtn = engine::GameObject::Create("overDouble");
  World world;
  // GameAwake looks up further globals by name, so they are bound before the command runs.
  for (int i = 1; i < 8; ++i) world.globals.push_back(world.AddEntity()->Id);
  auto g = world.GetGlobal(0);
  auto refs = g->Add<GObjectRef>();
  refs->objs["player"] = player;
  refs->objs["overDouble"] = doubleBtn;
  world.AddCommand<GameAwake>();
  // Entry is not used here, so the systems that drive the pulses are registered by hand.
  world.AddUpdate<ScaleAnimSystem>();
  world.AddUpdate<ScaleToSystem>();
  world.Update(0.016f);

  EXPECT_TRUE(g->Has<Toucher>());
  EXPECT_TRUE(g->Has<Gold>());
  EXPECT_EQ(g->Get<RenderdObject>()->value.get(), player);
  EXPECT_EQ(g->Get<Position>()->value, player->position());
  // The auto-dig button's pulse and the multiply button's entity are both popping in.
  auto autoDig = WorldEx::GetGlobal(world, GlobalName::AutoDigAnimator);
  EXPECT_TRUE(autoDig->Has<ScaleTo>());
  auto pulsing = world.GetEntities<RenderdObject, ScaleTo>();
  // The query needs both components, so a size of 1 also shows that the auto-dig entity has a
  // ScaleTo but no RenderdObject.
  ASSERT_EQ(pulsing.size(), 1u);
  EXPECT_EQ(pulsing[0]->Get<RenderdObject>()->value.get(), doubleBtn);

  // The pop takes 0.3 s, then a second's pause on the engine clock, then it starts again.
  double t = 0, restartedAt = -1;
  bool settled = false;
  // At most 100 frames of 0.02 s, two seconds in all, which leaves room beyond the expected 1.3 s.
  for (int i = 0; i < 100 && restartedAt < 0; ++i) {
    // The engine's frame surrounds the world's: the pause is counted on the engine clock and ends
    // in RunDueContinuations, so world updates alone would never start the second pop.
    e.BeginFrame(0.02f);
    world.Update(0.02f);
    e.RunDueContinuations();
    e.EndFrame();
    t += 0.02;
    const float x = autoDig->Get<Scale>()->value.x;
    // Looked at once, just after the 0.3 s pop has ended, when the scale must rest at exactly 1.
    if (!settled && t > 0.35) {
      EXPECT_FLOAT_EQ(x, 1.0f);
      settled = true;
    }
    // Small scales count only after the pop has settled; otherwise the start of the first pop
    // would pass for the restart.
    if (settled && x < 0.8f) restartedAt = t;
  }
  // The tolerance takes in the 0.02 s frame steps and the update made before t started counting.
  EXPECT_NEAR(restartedAt, 0.3 + GameAwake::kPulsePause, 0.1);
}

}  // namespace
}  // namespace drelmoor
