// The main scene: every name the game and its scripts look up names exactly one object, the start
// screen shows and the rest waits, the runner binds the eight globals in order, the structures
// the game reads by child position are there, the templates build, nothing of the start screen
// is cut off or overlaps on either phone shape, and the loading scene hands over.

#include <SDL.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/content.h"
#include "content/main_scene/names.h"
#include "content/main_scene/templates.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/media/audio_source.h"
#include "engine/platform/store.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/text.h"
#include "framework/debug_log.h"
#include "framework/gobject_ref.h"
#include "framework/runner.h"
#include "framework/scene_entity.h"
#include "framework/ui_entity.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/setup/global_name.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/scene/scene_move_to.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/move_to.h"
#include "toolkit/tweens/scale_to.h"

namespace drelmoor::content {
namespace {

using engine::GameObject;
using engine::Rect;

// Each test builds its own engine and loads the real scene into it, but the world, the UI actions
// and the debug log are static and outlive any one test. The fixture clears them on both sides, so
// a test neither inherits another's state nor leaves its own behind. Tests choose between Load
// alone, which shows the scene as built, and Load with Step, which lets the game run a frame
// first.
class MainSceneTest : public ::testing::Test {
 protected:
  // Tests written with TEST_F take the default size; the layout fixture passes its parameter
  // instead. The size is set here so that it is in place before a test loads a scene.
  explicit MainSceneTest(engine::Vec2 screen = {1080, 1920}) {
    engine::SetLogQuiet(true);
    // No sound device: the music player only needs its clip.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Needed although the destructor clears too: another fixture in the same test program may have
    // left a world or log lines behind.
    Reset();
    e.screenSize(screen);
    e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    e.store(std::make_unique<engine::Store>(""));
    Register(e);
  }
  // The body of a destructor runs before the members are destroyed, so the world is let go while
  // `e` still exists. Without this the static pointer would hold the world past the end of its
  // engine.
  ~MainSceneTest() override { Reset(); }

  // A fatal assertion in a helper returns from the helper only. If the scene fails to load, the
  // failure is recorded here and the calling test still goes on to its next line.
  void Load(const char* scene = "Main") { ASSERT_TRUE(e.LoadSceneNow(scene)); }
  // One frame of the engine core, in the app's order.
  void Step() { e.Step(1.0f / 60); }
  GameObject* Obj(std::string_view name) { return e.FindObject(std::string(name)); }
  int Count(std::string_view name) {
    int n = 0;
    // The comparison counts as 0 or 1, so a missing name gives 0 and a duplicated one 2 or more.
    // Obj cannot show the second case, as it hands back a single object.
    e.scene().ForEach([&](GameObject* o) { n += o->name() == name; });
    return n;
  }
  // Where `name` shows on the logical screen, after laying the interface out.
  Rect ScreenRectOf(std::string_view name) {
    // Laid out on each call because tests switch objects on with SetActive and then ask for
    // rectangles without running a frame in between.
    engine::Canvas::RefreshAll();
    Rect r;
    GameObject* o = Obj(name);
    EXPECT_NE(o, nullptr) << name;
    bool found = false;
    // The expectation above does not stop the function, so a null object has to be skipped here.
    // The first behaviour to report a rectangle wins: once `found` is set, ScreenRect is not
    // called again and cannot overwrite `r`.
    if (o)
      for (auto& b : o->behaviours())
        if (!found && b->ScreenRect(r)) found = true;
    EXPECT_TRUE(found) << name << " shows nowhere";
    // When nothing shows, the failure is already recorded and this rectangle is only a filler, so
    // further Inside or Overlap failures for the same name carry no news.
    return r;
  }

  engine::Engine e;

 private:
  static void Reset() {
    Runner::world.reset();
    UIEntity::action.clear();
    DebugLog::Clear();
  }
};

// Allows half a unit past each edge, so that rounding in the layout does not count as being cut
// off. On a screen 1080 wide, a right edge at 1080.4 passes and one at 1080.6 fails.
bool Inside(const Rect& r, engine::Vec2 screen) {
  constexpr float kSlack = 0.5f;
  return r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= screen.x + kSlack &&
         r.y + r.h <= screen.y + kSlack;
}
bool Overlap(const Rect& a, const Rect& b) {
  // The comparisons are strict, so neighbours that only share an edge do not overlap: with `a`
  // from 0 to 100 and `b` starting at 100, `b.x < a.x + a.w` is 100 < 100, which is false.
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(MainSceneTest, EveryLookedUpNameNamesExactlyOneObject) {
  Load();
  // A braced list needs one element type, so the name lists are copied into vectors of views. Each
  // list is checked by itself, so a name that stands in two of them is no failure as long as the
  // scene has one such object.
  for (auto list :
       {std::vector<std::string_view>(names::kGameObjects.begin(), names::kGameObjects.end()),
        std::vector<std::string_view>(names::kStable.begin(), names::kStable.end()),
        std::vector<std::string_view>(names::kScreens.begin(), names::kScreens.end()),
        std::vector<std::string_view>(names::kGlobals.begin(), names::kGlobals.end())})
    for (std::string_view name : list) EXPECT_EQ(Count(name), 1) << name;
}

TEST_F(MainSceneTest, TheStartScreenShowsAndEverythingElseWaits) {
  // No Step follows: a frame would let the game open screens by itself, as it does with the map on
  // a first launch, and the table describes the scene before that.
  Load();
  const std::map<std::string, bool> shown = {{"StartUI", true},
                                             {"startBtn", true},
                                             {"GoldTxt", true},
                                             {"player", true},
                                             {"Elevator", true},
                                             {"meterNeedle", true},
                                             {"Bit", true},
                                             {"GameUI", false},
                                             {"OverUI", false},
                                             {"FadeUI", false},
                                             {"energy", false},
                                             {"gradeBubble", false},
                                             {"elevatorCable", false},
                                             {"bitLight", false},
                                             {"cardOpen", false},
                                             {"overLineEnd", false},
                                             {"overLineDash0", false},
                                             {"collectDot", false},
                                             {"mapScreen", false},
                                             {"lvUpScreen", false},
                                             {"settingPanel", false},
                                             {"collectPanel", false},
                                             {"discoverPanel", false},
                                             {"rateUsPopup", false},
                                             {"offlinePopup", false},
                                             {"cardDialog", false},
                                             {"cardBonusPopup", false},
                                             {"cardLimitPopup", false},
                                             {"adPanel", false},
                                             {"finishPanel", false}};
  for (const auto& [name, active] : shown) {
    GameObject* o = Obj(name);
    // Stops the test at the first missing name, because the next line reads through the pointer.
    ASSERT_NE(o, nullptr) << name;
    EXPECT_EQ(o->activeInHierarchy(), active) << name;
  }
  // The bonus depth label stays active but shows at no size until a press.
  EXPECT_TRUE(Obj("meterTip")->activeSelf());
  EXPECT_EQ(Obj("meterTip")->localScale().x, 0);
}

TEST_F(MainSceneTest, TheRunnerBindsTheGlobalsInGlobalNameOrder) {
  Load();
  Step();
  // The message is built only when the assertion fails, which means there is at least one line, so
  // front() has something to read. Checking the log first shows a logged binding problem directly,
  // before it turns up as a puzzling mismatch below.
  ASSERT_TRUE(DebugLog::lines().empty()) << DebugLog::lines().front();
  World& w = *Runner::world;
  // Fatal, because the lookups below go by position: with a global missing or added, they could
  // reach the wrong entity.
  ASSERT_EQ(w.globals.size(), names::kGlobals.size());

  auto global = [&](GlobalName n) { return WorldEx::GetGlobal(w, n); };
  // A null entity, a missing RenderdObject and an empty reference all give "(nothing)", so a
  // broken binding fails as a readable name mismatch and does not crash the test.
  auto shows = [](const EntityPtr& g) {
    auto r = g ? g->Get<RenderdObject>() : nullptr;
    return r && r->value ? r->value->name() : std::string("(nothing)");
  };
  // The names are asked of global 0's own reference table, not of the scene, so an object that
  // exists but was not wired into the table still fails.
  auto& refs = global(GlobalName::DefaultGlobl)->Need<GObjectRef>();
  for (auto list :
       {std::vector<std::string_view>(names::kGameObjects.begin(), names::kGameObjects.end()),
        std::vector<std::string_view>(names::kStable.begin(), names::kStable.end())})
    for (std::string_view name : list) EXPECT_NE(refs.Get(std::string(name)), nullptr) << name;
  // Global 0 is the miner too.
  EXPECT_EQ(shows(global(GlobalName::DefaultGlobl)), "player");

  EXPECT_EQ(shows(global(GlobalName::WatchHand)), "meterNeedle");
  EXPECT_TRUE(global(GlobalName::DigInfoAnimator)->Has<ObjScale>());
  EXPECT_TRUE(global(GlobalName::DigInfoAnimator)->Has<Scale>());
  EXPECT_EQ(shows(global(GlobalName::DigInfoAnimator)), "digInfo");
  EXPECT_TRUE(global(GlobalName::AutoDigAnimator)->Has<Scale>());
  EXPECT_EQ(shows(global(GlobalName::AutoDigAnimator)), "autoDig");

  const EntityPtr bit = global(GlobalName::Bit);
  EXPECT_EQ(shows(bit), "Bit");
  EXPECT_TRUE(bit->Has<MoveTo>());
  // Read after one frame has run. The float comparison allows only a tiny rounding difference, so
  // a bit that had already set off would fail here.
  EXPECT_FLOAT_EQ(bit->Need<Position>().value.y, 1.61f);
  EXPECT_TRUE(global(GlobalName::BossLv)->Has<AnimAddedValue>());

  // The music waits for the game to start it, at full volume.
  const EntityPtr bgm = global(GlobalName::BGM);
  EXPECT_FLOAT_EQ(bgm->Need<Alpha>().value, 1);
  auto* player = Obj("BGM")->GetComponent<engine::AudioSource>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->music && player->loop);
  EXPECT_NE(player->clip, nullptr);
  EXPECT_FALSE(player->isPlaying());
}

// These indices are a contract with the game code: inserting or reordering a child breaks its
// reader even though every name still resolves. Where a test asks for an exact child count, an
// added child fails as well.
TEST_F(MainSceneTest, TheGameFindsWhatItReadsByChildPosition) {
  Load();
  // The depth line: the last segment holds the flag and the depth label.
  GameObject* line = Obj("OverLine");
  ASSERT_GT(line->childCount(), 1);
  GameObject* last = line->GetChild(line->childCount() - 1);
  ASSERT_EQ(last->childCount(), 2);
  EXPECT_NE(last->GetChild(1)->GetComponent<engine::Text>(), nullptr);
  // The result list's grid, the multiplied gold, the depth on the finish bar's marker.
  EXPECT_NE(Obj("OverUI")->GetChild(0)->GetComponent<engine::GridLayoutGroup>(), nullptr);
  EXPECT_NE(Obj("overDouble")->GetChild(1)->GetComponent<engine::Text>(), nullptr);
  EXPECT_NE(Obj("distancePoint")->GetChild(1)->GetComponent<engine::Text>(), nullptr);
  // The lift's cable and the drill's light are their objects' first children.
  EXPECT_EQ(Obj("Elevator")->GetChild(0)->name(), "elevatorCable");
  EXPECT_EQ(Obj("Bit")->GetChild(0)->name(), "bitLight");
  // Switches: track, off decoration, gliding knob.
  for (const char* name : {"settingMusic", "settingEffect", "settingVib"}) {
    GameObject* sw = Obj(name);
    // Child 1, the off decoration, is covered only by this count; the track at 0 and the knob at 2
    // are also checked for their components.
    ASSERT_EQ(sw->childCount(), 3) << name;
    EXPECT_NE(sw->GetChild(0)->GetComponent<engine::Image>(), nullptr) << name;
    EXPECT_NE(sw->GetChild(2)->GetComponent<SceneMoveTo>(), nullptr) << name;
  }
  // The book scrolls one page per map, and each page's award sits on its holder's first child.
  auto* book = Obj("collectPanel")->GetComponent<engine::ScrollRect>();
  ASSERT_NE(book, nullptr);
  ASSERT_EQ(book->content->gameObject()->childCount(), 7);
  // Pages count from 0, so seven maps use collectAward0 to collectAward6.
  for (int lv = 0; lv < 7; ++lv) {
    EXPECT_EQ(Obj("collectAward" + std::to_string(lv))->GetChild(0)->childCount(), 2) << lv;
  }
  // The map's islands are buttons on their pictures.
  auto* map = Obj("mapScroll")->GetComponent<engine::ScrollRect>();
  ASSERT_NE(map, nullptr);
  // Index 6 is the last of seven islands counted from 0; the others are not looked at here.
  EXPECT_EQ(Obj("mapIsland6")->parent()->name(), "mapIslandPic6");
}

TEST_F(MainSceneTest, TheTemplatesBuildWhatTheGameReads) {
  Load();
  // The world pointer was emptied by the fixture, so a frame has to run before it is dereferenced
  // below.
  Step();
  World& w = *Runner::world;
  auto& res = e.resources();
  for (const char* path :
       {kGoldLabelTemplate, kOverHeadTemplate, kBackdropTemplate, kDepthMarkTemplate}) {
    GameObject* root = res.Instantiate(path);
    ASSERT_NE(root, nullptr) << path;
    EXPECT_NE(root->GetComponent<SceneEntity>(), nullptr) << path;
  }

  // A gold label becomes an entity that can fly, scale and end.
  EntityPtr label = WorldEx::AddEntity(w, kGoldLabelTemplate);
  for (bool has : {label->Has<Position>(), label->Has<Scale>(), label->Has<RenderdObject>(),
                   label->Has<MoveTo>(), label->Has<ScaleTo>(), label->Has<Active>()})
    EXPECT_TRUE(has);

  GameObject* entry = res.Instantiate(kOverHeadTemplate);
  ASSERT_EQ(entry->childCount(), 3);
  EXPECT_NE(entry->GetChild(0)->GetComponent<engine::Image>(), nullptr);
  EXPECT_NE(entry->GetChild(1)->GetComponent<engine::Text>(), nullptr);
  EXPECT_NE(entry->GetChild(2)->GetComponent<engine::Image>(), nullptr);

  GameObject* mark = res.Instantiate(kDepthMarkTemplate);
  // The second child is held only by this count; the first must be the text.
  ASSERT_EQ(mark->childCount(), 2);
  EXPECT_NE(mark->GetChild(0)->GetComponent<engine::Text>(), nullptr);

  // Each backdrop tile keeps the depth scale it was made with: a material of its own.
  auto* a = res.Instantiate(kBackdropTemplate)->GetComponent<engine::SpriteRenderer>();
  auto* b = res.Instantiate(kBackdropTemplate)->GetComponent<engine::SpriteRenderer>();
  // Fatal, since the shader is read through the material below.
  ASSERT_TRUE(a->material && b->material);
  // Compares addresses, not contents: with one shared material, a depth scale set for one tile
  // would change the other as well.
  EXPECT_NE(a->material, b->material);
  EXPECT_EQ(a->material->shader(), kBackdropShader);
  ASSERT_NE(a->sprite, nullptr);
}

TEST_F(MainSceneTest, TheLoadingSceneHandsOverToTheMainScene) {
  Load("Loading");
  // Two frames are the whole allowance: the main scene has to be current by the end of the second.
  Step();
  Step();
  EXPECT_EQ(e.scene().name(), "Main");
  // The name alone could change without the objects being there, so one of them is looked up too.
  EXPECT_NE(Obj("Runner"), nullptr);
}

// The screen shapes of the phones the game is laid out for.
class MainSceneLayoutTest : public MainSceneTest,
                            public ::testing::WithParamInterface<engine::Vec2> {
 protected:
  // GetParam already works here, while the base is being built, because googletest sets the
  // parameter before it creates the fixture.
  MainSceneLayoutTest() : MainSceneTest(GetParam()) {}
};

TEST_P(MainSceneLayoutTest, NothingOfTheStartScreenIsCutOffOrOverlaps) {
  Load();
  // The order matters for the exception below: drillRig must stand before Elevator, or the pair
  // comes up the other way round and is compared after all.
  const std::vector<std::string> parts = {"startBtn",  "propBtn0",   "propBtn1",    "propBtn2",
                                          "mapOpen",   "collectBtn", "settingOpen", "goldPill",
                                          "meterDial", "drillRig",   "Elevator"};
  // Filled in the order of `parts`, so one index serves both.
  std::vector<Rect> rects;
  for (const auto& name : parts) {
    rects.push_back(ScreenRectOf(name));
    EXPECT_TRUE(Inside(rects.back(), GetParam())) << name << " is cut off";
  }
  // Starting `j` after `i` takes each pair once and never a part with itself: 11 parts give 55
  // pairs, of which 54 are compared.
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j) {
      // The lift stands inside the drill's gantry.
      if (parts[i] == "drillRig" && parts[j] == "Elevator") continue;
      EXPECT_FALSE(Overlap(rects[i], rects[j])) << parts[i] << " overlaps " << parts[j];
    }
}

// Opens everything at once and asks only whether each part fits on the screen. Overlaps between
// screens mean nothing in that state, so just two pairs of the HUD are compared at the end.
TEST_P(MainSceneLayoutTest, EveryScreenAndPanelFitsOnTheScreen) {
  Load();
  const std::vector<std::string> screens = {
      "GameUI",        "OverUI",         "finishPanel",    "mapScreen",   "collectPanel",
      "discoverPanel", "lvUpScreen",     "settingPanel",   "rateUsPopup", "offlinePopup",
      "cardDialog",    "cardBonusPopup", "cardLimitPopup", "adPanel",     "energy",
      "gradeBubble",   "depthBest"};
  for (const auto& name : screens) Obj(name)->SetActive(true);
  // Titles and buttons are listed beside their panels because a child can stick out of a panel
  // that itself fits.
  const std::vector<std::string> parts = {"depthTrack",
                                          "digInfo",
                                          "autoDig",
                                          "DoubleHead",
                                          "overGrid",
                                          "finishPanel",
                                          "finishTitle",
                                          "overNormal",
                                          "overDouble",
                                          "mapGo",
                                          "mapTitle",
                                          "collectTitle",
                                          "collectClose",
                                          "collectNext",
                                          "collectFront",
                                          "collectGet0",
                                          "discoverPanel",
                                          "discoverTitle",
                                          "lvUpScreenPanel",
                                          "lvUpScreenTitle",
                                          "settingPanelPanel",
                                          "settingPanelTitle",
                                          "settingClose",
                                          "rateUsPopupPanel",
                                          "rateUsPopupTitle",
                                          "offlinePopupPanel",
                                          "offlinePopupTitle",
                                          "cardDialogPanel",
                                          "cardDialogTitle",
                                          "cardBonusPopupPanel",
                                          "cardLimitPopupPanel",
                                          "adClose",
                                          "energy",
                                          "gradeBubble",
                                          "meterTip",
                                          "depthBestLine"};
  for (const auto& name : parts) EXPECT_TRUE(Inside(ScreenRectOf(name), GetParam())) << name;
  // The HUD's corners stay apart.
  EXPECT_FALSE(Overlap(ScreenRectOf("digInfo"), ScreenRectOf("autoDig")));
  EXPECT_FALSE(Overlap(ScreenRectOf("depthTrack"), ScreenRectOf("digInfo")));
}

// Each layout test runs once per shape, both 1080 wide: 16:9 and the taller 19.5:9. The plain
// MainSceneTest cases are not repeated and run at their default size only.
INSTANTIATE_TEST_SUITE_P(Phones, MainSceneLayoutTest,
                         ::testing::Values(engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340}),
                         [](const auto& info) {
                           // The cast drops the decimals, as to_string on a float would give
                           // "2340.000000" and googletest does not accept a dot in a test name.
                           // The width is fixed text, so a shape of another width needs this
                           // changed, and names must stay unique.
                           return "1080x" + std::to_string(int(info.param.y));
                         });

}  // namespace
}  // namespace drelmoor::content
