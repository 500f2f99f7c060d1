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
#include "engine/media/animator.h"
#include "engine/media/audio_source.h"
#include "engine/media/particle_system.h"
#include "engine/platform/store.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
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
#include "game/digsite/backdrop.h"
#include "game/digsite/item.h"
#include "game/progression/anim_gold_ui.h"
#include "game/progression/gold_award.h"
#include "game/progression/item_gold_ui.h"
#include "game/screens/collection/google_card_award.h"
#include "game/screens/collection/iawardable.h"
#include "game/screens/collection/page.h"
#include "game/screens/skins/charater_ui.h"
#include "game/screens/sound/simple_audio.h"
#include "game/setup/global_name.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/animators/time_count_system.h"
#include "toolkit/scene/scene_move_to.h"
#include "toolkit/sync/count_down_remove_system.h"
#include "toolkit/sync/remove_renderd_system.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/move_to.h"
#include "toolkit/tweens/scale_to.h"

namespace drelmoor::content {
namespace {

using engine::GameObject;
using engine::Rect;

// Fixture giving each test an engine of its own with the content registered but no scene loaded.
// Tests that read the scene call Load first, and tests that need the runner's world also call Step
// before they touch it. Tests that only build templates can work straight from what Register set
// up.
class MainSceneTest : public ::testing::Test {
 protected:
  explicit MainSceneTest(engine::Vec2 screen = {1080, 1920}) {
    // No sound device: the music player only needs its clip.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The cleared state is static and shared by every test in the process, so it is emptied before
    // the engine is set up. Otherwise a world or log line left by an earlier test would show up in
    // this one.
    Reset();
    // The shape is fixed before a scene loads. The layout tests hand theirs in through the
    // constructor for this reason, and the other tests run on 1080 by 1920.
    e.screenSize(screen);
    e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    // The settings file, as the app loads it.
    e.settings().MergeFile(std::string(DRELMOOR_ASSETS_DIR) + "/settings.json");
    e.store(std::make_unique<engine::Store>(""));
    // Registered last, once the screen size, assets root, settings and store are in place, so
    // content set up here can already find all four.
    Register(e);
  }
  // A destructor's body runs before the members are destroyed, so the world is dropped while the
  // engine it was built on still exists.
  ~MainSceneTest() override { Reset(); }

  void Load(const char* scene = "Main") { ASSERT_TRUE(e.LoadSceneNow(scene)); }
  // One frame of the engine core, in the app's order.
  void Step() { e.Step(1.0f / 60); }
  // The tests need this to reach inactive objects too: the start screen test looks up hidden
  // panels and requires a non-null result before it asks whether they are active.
  GameObject* Obj(std::string_view name) { return e.FindObject(std::string(name)); }
  // Walks the whole scene, where Obj gives back a single object, so it can tell a missing name (0)
  // from a duplicated one (2 or more). Each comparison adds its bool as 0 or 1.
  int Count(std::string_view name) {
    int n = 0;
    e.scene().ForEach([&](GameObject* o) { n += o->name() == name; });
    return n;
  }
  // Where `name` shows on the logical screen, after laying the interface out.
  Rect ScreenRectOf(std::string_view name) {
    // The layout tests switch objects on and measure them without stepping a frame, so the layout
    // has to be brought up to date here or the rectangles would be stale.
    engine::Canvas::RefreshAll();
    Rect r;
    GameObject* o = Obj(name);
    // A fatal assertion can only be used in a function returning void, so this one records the
    // failure and carries on. That is why the object is tested again before its behaviours are
    // read.
    EXPECT_NE(o, nullptr) << name;
    bool found = false;
    // The first behaviour that reports a rectangle wins: once found is true the test stops short
    // of calling ScreenRect, so a later behaviour cannot overwrite the result. If none reports
    // one, the test fails and the caller gets a default rectangle.
    if (o)
      for (auto& b : o->behaviours())
        if (!found && b->ScreenRect(r)) found = true;
    EXPECT_TRUE(found) << name << " shows nowhere";
    return r;
  }

  engine::Engine e;

 private:
  // Called at both ends of a test. The runner test requires an empty DebugLog after one frame, so
  // any line left over from before would make it fail for the wrong reason.
  static void Reset() {
    Runner::world.reset();
    UIEntity::action.clear();
    DebugLog::Clear();
  }
};

// True when the rectangle lies on the screen, give or take half a unit on each side. On a 1080
// wide screen, x = -0.4 with a width of 1080.8 ends at 1080.4 and passes, while x = -0.6 fails at
// once.
bool Inside(const Rect& r, engine::Vec2 screen) {
  constexpr float kSlack = 0.5f;
  return r.x >= -kSlack && r.y >= -kSlack && r.x + r.w <= screen.x + kSlack &&
         r.y + r.h <= screen.y + kSlack;
}
// The comparisons are strict, so rectangles that merely touch do not overlap. With a running from
// 0 to 100 and b starting at 100, the test 100 < 100 is false and the answer is no.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

TEST_F(MainSceneTest, EveryLookedUpNameNamesExactlyOneObject) {
  Load();
  // The lists are copied into vectors because a braced list in a range-based for needs one element
  // type, and each name list is an object of its own. Expecting exactly 1 catches a missing name
  // as well as a second object that a lookup by name could return instead.
  for (auto list :
       {std::vector<std::string_view>(names::kGameObjects.begin(), names::kGameObjects.end()),
        std::vector<std::string_view>(names::kStable.begin(), names::kStable.end()),
        std::vector<std::string_view>(names::kScreens.begin(), names::kScreens.end()),
        std::vector<std::string_view>(names::kGlobals.begin(), names::kGlobals.end())})
    for (std::string_view name : list) EXPECT_EQ(Count(name), 1) << name;
}

TEST_F(MainSceneTest, TheStartScreenShowsAndEverythingElseWaits) {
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
  // Each entry is compared with activeInHierarchy, so an object whose own flag is on still counts
  // as hidden under an inactive parent. Something listed as shown therefore needs every ancestor
  // active as well.
  for (const auto& [name, active] : shown) {
    GameObject* o = Obj(name);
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
  // The message is only evaluated when the assertion fails, so front() is never called on an empty
  // log. On failure it prints the first logged line, which is usually enough to see what start-up
  // complained about.
  ASSERT_TRUE(DebugLog::lines().empty()) << DebugLog::lines().front();
  World& w = *Runner::world;
  // Checked before the lookups by GlobalName: with a global too many or too few, the later checks
  // would report wrong objects instead of the real cause.
  ASSERT_EQ(w.globals.size(), names::kGlobals.size());

  auto global = [&](GlobalName n) { return WorldEx::GetGlobal(w, n); };
  // Names the object an entity shows. A null entity, a missing RenderdObject and an empty
  // reference all become "(nothing)", so a broken binding fails as a readable name mismatch and
  // not as a crash.
  auto shows = [](const EntityPtr& g) {
    auto r = g ? g->Get<RenderdObject>() : nullptr;
    return r && r->value ? r->value->name() : std::string("(nothing)");
  };
  // Global 0 carries the name table, and a name it cannot resolve comes back as null. Both lists
  // have to be complete here, on top of the objects existing in the scene.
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
  EXPECT_FLOAT_EQ(bit->Need<Position>().value.y, 1.61f);
  EXPECT_TRUE(global(GlobalName::BossLv)->Has<AnimAddedValue>());

  // The game starts the music at full volume.
  const EntityPtr bgm = global(GlobalName::BGM);
  EXPECT_FLOAT_EQ(bgm->Need<Alpha>().value, 1);
  EXPECT_TRUE(bgm->Has<SimpleAudio>());
  auto* player = Obj("BGM")->GetComponent<engine::AudioSource>();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->music && player->loop);
  EXPECT_NE(player->clip, nullptr);
  // Nothing in the test starts the music, so playback must have been started by the load and the
  // single frame before this point.
  EXPECT_TRUE(player->isPlaying());
}

// Here the child index is the contract. Putting a new child in front of one of these shifts the
// rest, so each lookup goes by position and then checks the component or name found there. Only
// the loaded structure is read, and no frame is stepped.
TEST_F(MainSceneTest, TheGameFindsWhatItReadsByChildPosition) {
  Load();
  // The depth line: the last segment holds the flag and the depth label.
  GameObject* line = Obj("OverLine");
  // Requires at least two segments, so the last one, which carries the flag and label, is never
  // also the first.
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
    // Fatal, because child 2 is read below and has to exist. Only the track and the knob are
    // checked by type; the decoration between them counts just towards the three.
    ASSERT_EQ(sw->childCount(), 3) << name;
    EXPECT_NE(sw->GetChild(0)->GetComponent<engine::Image>(), nullptr) << name;
    EXPECT_NE(sw->GetChild(2)->GetComponent<SceneMoveTo>(), nullptr) << name;
  }
  // The book scrolls one page per map; each page's award sits on its holder's first child, and
  // a gold award's panel is four levels above it.
  auto* book = Obj("collectPanel")->GetComponent<engine::ScrollRect>();
  ASSERT_NE(book, nullptr);
  // The loops below run lv from 0 to 6 and look up one award and one page for each, so a change in
  // the number of pages has to be carried into them.
  ASSERT_EQ(book->content->gameObject()->childCount(), 7);
  for (int lv = 0; lv < 7; ++lv) {
    GameObject* award = Obj("collectAward" + std::to_string(lv))->GetChild(0);
    EXPECT_NE(award->GetComponent<IAwardable>(), nullptr) << lv;
    GameObject* panel = award;
    // Climbs one parent per round. With four levels the first round reaches the holder
    // collectAwardN and the fourth has to land on collectPanel. The count comes from GoldAward
    // itself, so changing the nesting in the scene means changing that constant along with it.
    for (int up = 0; up < GoldAward::kPanelLevels; ++up) panel = panel->parent();
    EXPECT_EQ(panel->name(), "collectPanel") << lv;
  }
  // Pages 2 and 4 claim a card award, which pays its gold through the gold award beside it.
  for (int lv = 0; lv < 7; ++lv) {
    auto* page = Obj("collectPage" + std::to_string(lv))->GetComponent<Page>();
    // The cast gives null for any other kind of award, so the comparison below works both ways:
    // page 2 without a card award fails, and so does page 3 with one.
    auto* card = dynamic_cast<GoogleCardAward*>(page->Award());
    EXPECT_EQ(card != nullptr, lv == 2 || lv == 4) << lv;
    if (card) {
      EXPECT_NE(card->gameObject()->GetComponent<GoldAward>(), nullptr) << lv;
    }
  }
  // The map's islands are buttons on their pictures.
  auto* map = Obj("mapScroll")->GetComponent<engine::ScrollRect>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(Obj("mapIsland6")->parent()->name(), "mapIslandPic6");
}

TEST_F(MainSceneTest, TheTemplatesBuildWhatTheGameReads) {
  Load();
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
  // The entry is read by index, so the count is settled first and the three children are then
  // checked in the order picture, text, picture.
  ASSERT_EQ(entry->childCount(), 3);
  EXPECT_NE(entry->GetChild(0)->GetComponent<engine::Image>(), nullptr);
  EXPECT_NE(entry->GetChild(1)->GetComponent<engine::Text>(), nullptr);
  EXPECT_NE(entry->GetChild(2)->GetComponent<engine::Image>(), nullptr);

  GameObject* mark = res.Instantiate(kDepthMarkTemplate);
  ASSERT_EQ(mark->childCount(), 2);
  EXPECT_NE(mark->GetChild(0)->GetComponent<engine::Text>(), nullptr);

  // Each backdrop tile keeps the depth scale it was made with: a material of its own.
  auto* a = res.Instantiate(kBackdropTemplate)->GetComponent<engine::SpriteRenderer>();
  auto* b = res.Instantiate(kBackdropTemplate)->GetComponent<engine::SpriteRenderer>();
  ASSERT_TRUE(a->material && b->material);
  // Compares the pointers of two separate instances. If both shared one material, setting a value
  // on one tile would change the other as well.
  EXPECT_NE(a->material, b->material);
  EXPECT_EQ(a->material->shader(), kBackdropShader);
  ASSERT_NE(a->sprite, nullptr);
}

// The label of an eaten find (and of a boss level's gold) shows the find's picture and the gold
// from its first frame, in the plain style for an ordinary find and the outlined one for a find
// blown up by an explosive; the result flight shows the same label again.
TEST_F(MainSceneTest, AnEatenFindsGoldLabelShowsItsPictureAndAmount) {
  Load();
  Step();
  World& w = *Runner::world;
  struct Case {
    ItemType type;
    int gold;
    bool outlined;
  };
  // The first two cases use the same find with different amounts and styles, so only the outline
  // flag decides which text must show. The third covers a boss level's gold in the plain style.
  for (const Case& c : {Case{ItemType::amber, 40, false}, Case{ItemType::amber, 7, true},
                        Case{ItemType::Boss, 1250, false}}) {
    EntityPtr label = AnimGoldUI::Run(w, {0, 0, 0}, c.gold, c.type);
    ASSERT_NE(label, nullptr);
    auto ui = label->Get<ItemGoldUI>();
    ASSERT_NE(ui, nullptr) << "the label template gives the game nothing to fill";
    ui->ShowOutline(c.outlined);
    ASSERT_TRUE(ui->image && ui->gold && ui->gold_outline);
    EXPECT_NE(ui->image->sprite, nullptr);
    // Picks the text that should be visible for this case; the check on the other one below uses
    // the same condition with the two swapped.
    const engine::Text* shown = c.outlined ? ui->gold_outline.get() : ui->gold.get();
    EXPECT_TRUE(shown->gameObject()->activeInHierarchy());
    // The label shows bare digits with no currency sign or grouping, so 1250 must read "1250".
    EXPECT_EQ(shown->text, std::to_string(c.gold));
    // Looks at the text's own flag, so it cannot pass merely because a parent is hidden. The
    // visible text is checked through the whole hierarchy for the opposite reason.
    EXPECT_FALSE((c.outlined ? ui->gold : ui->gold_outline)->gameObject()->activeSelf());
    // The amount is also kept as a number on the label's Item, apart from the text, and both have
    // to agree with the gold passed to Run.
    EXPECT_EQ(label->Need<Item>().gold, c.gold);
  }
}

TEST_F(MainSceneTest, TheMinerTheSkyAndTheGrassReachGlobalZero) {
  Load();
  Step();
  const EntityPtr g = WorldEx::GetGlobal(*Runner::world, GlobalName::DefaultGlobl);
  // The miner's picture sits in a holder under "player" and plays the three animations.
  GameObject* holder = Obj("playerHolder");
  ASSERT_NE(holder, nullptr);
  EXPECT_EQ(holder->parent(), Obj("player"));
  const auto miner = g->Get<CharaterUI>();
  ASSERT_NE(miner, nullptr);
  EXPECT_EQ(miner->parent.get(), holder);
  ASSERT_NE(miner->animator.get(), nullptr);
  EXPECT_EQ(miner->animator->gameObject()->parent(), holder);
  for (const char* state : {"DigAnim", "Idle", "Idle1"}) {
    // An animation is looked up by state name, so a renamed state comes back null here. Each state
    // must also have at least one frame, and no frame may be null.
    const engine::AnimatorState* s = miner->animator->controller()->FindState(state);
    ASSERT_NE(s, nullptr) << state;
    EXPECT_FALSE(s->frames.empty()) << state;
    for (const auto& frame : s->frames) EXPECT_NE(frame, nullptr) << state;
  }
  EXPECT_EQ(miner->animator->currentState(), "Idle1");
  // Facing the other side mirrors the holder only.
  miner->dir(1);
  // Argument and scale have opposite signs: dir(1) leaves the holder at -1 on x. The scale of the
  // player object above it must stay 1, so anything else placed under it is not mirrored.
  EXPECT_EQ(holder->localScale().x, -1);
  EXPECT_EQ(Obj("player")->localScale().x, 1);

  const auto sky = g->Get<BGUI>();
  ASSERT_NE(sky, nullptr);
  EXPECT_EQ(sky->sky.get(), Obj("sky")->GetComponent<engine::SpriteRenderer>());
  // Fatal, since bg[0] is read on the next line.
  ASSERT_EQ(sky->bg.size(), 1u);
  EXPECT_EQ(sky->bg[0].get(), Obj("view")->GetComponent<engine::SpriteRenderer>());
  const auto grass = g->Get<GrassUI>();
  ASSERT_NE(grass, nullptr);
  EXPECT_EQ(grass->center.get(), Obj("grassCenter"));
  EXPECT_EQ(grass->left.get(), Obj("grassLeft")->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(grass->right.get(), Obj("grassRight")->GetComponent<engine::SpriteRenderer>());
  EXPECT_EQ(grass->alls.size(), 3u);
}

TEST_F(MainSceneTest, ADepthMarksLabelShowsInTheWorldAboveTheGround) {
  Load();
  GameObject* mark = e.resources().Instantiate(kDepthMarkTemplate);
  ASSERT_NE(mark, nullptr);
  auto* label = mark->GetChild(0)->GetComponent<engine::Text>();
  ASSERT_NE(label, nullptr);
  engine::WorldDrawable::SortKey key;
  // InWorld answers whether the text is drawn in the world and fills the key on the way, so the
  // key is only meaningful once this has returned true.
  ASSERT_TRUE(label->InWorld(key));
  // Drawn after the ground cells and the backdrop it stands on.
  GameObject* ground = e.resources().Instantiate("Prefabs/ground0");
  ASSERT_NE(ground, nullptr);
  auto* cell = ground->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(cell, nullptr);
  // Strictly greater, because with equal orders the label would no longer be guaranteed to come
  // after the cell by its sorting order alone.
  EXPECT_GT(key.sortingOrder, cell->sortingOrder);
  auto* tile = e.resources().Instantiate(kBackdropTemplate)->GetComponent<engine::SpriteRenderer>();
  EXPECT_GT(key.sortingOrder, tile->sortingOrder);
}

TEST_F(MainSceneTest, TheDigSiteTemplatesBuildWhatTheGameReads) {
  // No scene is loaded here, so these templates have to build from what Register alone provides.
  auto& res = e.resources();
  // A cell: a cell picture on the root, shaped through a material of its own.
  GameObject* a = res.Instantiate(kGroundTemplate);
  GameObject* b = res.Instantiate(kGroundTemplate);
  ASSERT_TRUE(a && b);
  auto* cell = a->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(cell->material && cell->sprite);
  EXPECT_EQ(cell->material->shader(), kCellShader);
  EXPECT_NE(cell->material, b->GetComponent<engine::SpriteRenderer>()->material);
  // One cell's picture is one cell across.
  EXPECT_EQ(cell->sprite->size().x, 290);
  EXPECT_EQ(cell->sprite->size().y, 290);

  GameObject* fillet = res.Instantiate(kFilletTemplate);
  ASSERT_NE(fillet, nullptr);
  auto* corner = fillet->GetComponent<engine::SpriteRenderer>();
  // The sprite and material are checked along with the component, since the shader is read through
  // the material next.
  ASSERT_TRUE(corner && corner->sprite && corner->material);
  EXPECT_EQ(corner->material->shader(), kFilletShader);

  // A find: its picture first, the highlight second and hidden.
  GameObject* find = res.Instantiate(kFindTemplate);
  ASSERT_EQ(find->childCount(), 2);
  EXPECT_NE(find->GetChild(0)->GetComponent<engine::SpriteRenderer>(), nullptr);
  auto* flash = find->GetChild(1)->GetComponent<engine::SpriteRenderer>();
  ASSERT_NE(flash, nullptr);
  EXPECT_NE(flash->sprite, nullptr);
  // Whether a find is worth double is read off this child's active flag in the run tests, so a
  // template that started with it on would make every plain find look like a flashing one.
  EXPECT_FALSE(find->GetChild(1)->activeSelf());
}

TEST_F(MainSceneTest, EveryDigSiteEffectShowsAndEndsByItself) {
  // A world of the test's own holding just the three systems that end an effect. The runner's
  // world is not involved, so nothing else can remove the effect early or keep it alive.
  World w;
  w.AddUpdate<TimeCountSystem>();
  w.AddUpdate<CountDownRemoveSystem>();
  w.AddUpdate<RemoveRenderdSystem>();
  // One frame of both halves: the world counts the effect's time and the engine moves its
  // particles. They get the same time step, so the two stay in pace.
  auto frame = [&] {
    w.Update(1.0f / 60);
    e.Step(1.0f / 60);
  };
  // The dust and the sparkle take the colours the game gives them as their main texture.
  const std::map<std::string, bool> takesTexture = {{kDigGroundEffect, true},
                                                    {kDigHoleEndEffect, false},
                                                    {kEatItemEffect, true},
                                                    {kBlastEffect, false}};
  for (const auto& [path, textured] : takesTexture) {
    EntityPtr fx = WorldEx::AddEntity(w, path);
    ASSERT_TRUE(fx->Has<TimeCount>() && fx->Has<Active>() && fx->Has<RenderdObject>()) << path;
    // A copy of the reference, kept so the object can still be asked about after the entity has
    // let go of it. It turns false once the object is destroyed, which the last check of the loop
    // relies on.
    const engine::ObjectRef object = fx->Need<RenderdObject>().value;
    ASSERT_TRUE(object) << path;
    const auto particles = object->GetComponentsInChildren<engine::ParticleSystem>();
    ASSERT_FALSE(particles.empty()) << path;
    int fromTexture = 0;
    // Counts the systems that have no sprite but do have a material. A textured effect needs at
    // least one of these, and the others must have none.
    for (auto* p : particles) fromTexture += !p->sprite && p->material;
    EXPECT_EQ(fromTexture > 0, textured) << path;

    // Something flies a moment after it starts.
    for (int i = 0; i < 6; ++i) frame();
    int flying = 0;
    for (auto* p : particles) flying += p->particleCount();
    EXPECT_GT(flying, 0) << path;
    // It ends once its time has run, and its object goes with it.
    const float life = fx->Need<TimeCount>().time;
    EXPECT_GT(life, 0.3f) << path;
    EXPECT_LT(life, 3) << path;
    for (float t = 6.0f / 60; t < life + 0.05f; t += 1.0f / 60) frame();
    EXPECT_FALSE(fx->Need<Active>().value) << path;
    // The end comes in two stages: the entity is inactive first, and one further frame is allowed
    // for its object to be destroyed.
    frame();
    EXPECT_FALSE(object) << path;
  }
}

TEST_F(MainSceneTest, TheLoadingSceneHandsOverToTheMainScene) {
  Load("Loading");
  Step();
  Step();
  EXPECT_EQ(e.scene().name(), "Main");
  // Finding an object of the main scene shows that its contents were built too, and not only that
  // the scene's name changed.
  EXPECT_NE(Obj("Runner"), nullptr);
}

// The screen shapes of the phones the game is laid out for.
class MainSceneLayoutTest : public MainSceneTest,
                            public ::testing::WithParamInterface<engine::Vec2> {
 protected:
  // GetParam is static, so it can be called here although the parameter interface is constructed
  // after MainSceneTest.
  MainSceneLayoutTest() : MainSceneTest(GetParam()) {}
};

TEST_P(MainSceneLayoutTest, NothingOfTheStartScreenIsCutOffOrOverlaps) {
  Load();
  const std::vector<std::string> parts = {"startBtn",  "propBtn0",   "propBtn1",    "propBtn2",
                                          "mapOpen",   "collectBtn", "settingOpen", "goldPill",
                                          "meterDial", "drillRig",   "elevatorCage"};
  // Filled in the same order as parts, so rects[i] belongs to parts[i] in the pair check below.
  std::vector<Rect> rects;
  for (const auto& name : parts) {
    rects.push_back(ScreenRectOf(name));
    EXPECT_TRUE(Inside(rects.back(), GetParam())) << name << " is cut off";
  }
  // j starts after i, so each of the 55 pairs of the 11 parts is looked at once and none is
  // compared with itself. The exception for the lift matches only with drillRig listed before
  // elevatorCage; swapping them in parts would bring the pair back into the check.
  for (size_t i = 0; i < parts.size(); ++i)
    for (size_t j = i + 1; j < parts.size(); ++j) {
      // The lift stands inside the drill's gantry.
      if (parts[i] == "drillRig" && parts[j] == "elevatorCage") continue;
      EXPECT_FALSE(Overlap(rects[i], rects[j])) << parts[i] << " overlaps " << parts[j];
    }
}

TEST_P(MainSceneLayoutTest, EveryScreenAndPanelFitsOnTheScreen) {
  Load();
  const std::vector<std::string> screens = {
      "GameUI",        "OverUI",         "finishPanel",    "mapScreen",   "collectPanel",
      "discoverPanel", "lvUpScreen",     "settingPanel",   "rateUsPopup", "offlinePopup",
      "cardDialog",    "cardBonusPopup", "cardLimitPopup", "adPanel",     "energy",
      "gradeBubble",   "depthBest"};
  // All of these are switched on together although the game would not show them so. That does no
  // harm, as each part is measured against the screen alone and only two pairs of HUD parts are
  // compared with each other.
  for (const auto& name : screens) Obj(name)->SetActive(true);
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

INSTANTIATE_TEST_SUITE_P(Phones, MainSceneLayoutTest,
                         ::testing::Values(engine::Vec2{1080, 1920}, engine::Vec2{1080, 2340}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores. Without the
                           // cast to int the height would come out as 1920.000000, and the dot is
                           // not allowed. The width is written as fixed text, so a further shape
                           // must differ in height or its name would clash.
                           return "1080x" + std::to_string(int(info.param.y));
                         });

}  // namespace
}  // namespace drelmoor::content
