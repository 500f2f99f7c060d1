// A run on the real main scene, played the way a player plays it: the start button, the elevator
// ride down the shaft, then taps left and right of the screen's centre. What a player sees is
// checked on the dig site itself: the cell dug on the tapped side, the dig counter, the find in
// the dug cell turning into a gold label, the fall through cells that are already open, and the
// end of the run with the last allowed dig.
//
// Finds are put into the cells by the test itself, so every tap has a known find to eat whatever
// the generator placed. The rows dug here lie above the first cavities and passages of map 0, so
// no cell below the miner is open unless a test opens it.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/platform/store.h"
#include "framework/debug_log.h"
#include "framework/runner.h"
#include "framework/ui_entity.h"
#include "framework/world.h"
#include "game/digsite/dig/cell_clean.h"
#include "game/digsite/dig/item_helper.h"
#include "game/digsite/backdrop.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/energy.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/ground.h"
#include "game/digsite/ground/genrate_a_ground.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/digsite/player.h"
#include "game/progression/gold.h"
#include "game/run/start/meter_tip.h"
#include "game/setup/global_name.h"
#include "game/setup/tables/item_config.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/scene/btn_on_tap.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

using engine::Vec2i;

constexpr float kDt = 1.0f / 60;
constexpr uint64_t kSeed = 3;
// Tap points on the 1080 by 1920 screen, left and right of the centre, away from the buttons.
constexpr engine::Vec2 kLeft{300, 900};
constexpr engine::Vec2 kRight{800, 900};
// A flash chance that never comes up, and one that always does.
constexpr float kNeverFlash = 0.0001f;
constexpr float kAlwaysFlash = 100;

class DigRunSceneTest : public ::testing::Test {
 protected:
  explicit DigRunSceneTest(float screenHeight = 1920) {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Reset();
    e.screenSize({1080, screenHeight});
    e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    e.store(std::make_unique<engine::Store>(""));
    e.random().InitState(kSeed);
    content::Register(e);
  }
  ~DigRunSceneTest() override { Reset(); }

  void Step() { e.Step(kDt); }
  // Steps frames until `done` holds, for at most `seconds` of game time.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds / kDt); ++i) {
      if (done()) return true;
      Step();
    }
    return done();
  }

  // Loads the scene, lets start-up arm the start button, stops the meter's needle at `needle`
  // (the loop value: 0 is upright, ±1 the ends of the swing), presses the button with the energy
  // bar at `energy`, and rides down until the miner stands at the shaft's bottom and takes taps.
  void StartRun(float needle, float energy) {
    ASSERT_TRUE(e.LoadSceneNow("Main"));
    ASSERT_TRUE(StepUntil(
        [&] {
          if (!Runner::world) return false;
          g = Runner::world->GetGlobal(0);
          auto tip = g ? g->Get<MeterTip>() : nullptr;
          return tip && tip->startBtn && tip->startBtn->onClick;
        },
        1))
        << "the start button was never armed";
    EntityPtr hand = WorldEx::GetGlobal(*Runner::world, GlobalName::WatchHand);
    ASSERT_TRUE(hand && hand->Has<LoopValue>());
    hand->Get<LoopValue>()->value = needle;
    g->Need<Energy>().value = energy;
    g->Need<MeterTip>().startBtn->onClick();

    toucher = g->Get<Toucher>();
    player = g->Get<Player>();
    grounds = g->Get<Grounds>();
    count = g->Get<DigCount>();
    ASSERT_TRUE(toucher && player && grounds && count);
    ASSERT_TRUE(StepUntil([&] { return toucher->onStart != nullptr; }, 15))
        << "the miner never reached the bottom of the shaft";
    ASSERT_FALSE(player->isMoving);
  }

  // The cell the next tap on `side` digs: straight down on the first dig under an even shaft,
  // else the lower neighbour on that side.
  Vec2i Target(int side) const {
    Vec2i t = player->curPos;
    if (count->cur == 0 && g->Need<FirstDigging>().depth % 2 == 0) return t;
    (side > 0 ? t.y : t.x) += 1;
    return t;
  }

  // Empties `cell` of whatever find the generator put there and puts a `type` find in it.
  std::shared_ptr<Item> PlaceFind(const EntityPtr& cell, ItemType type, float flashRate) {
    CellClean::RemoveFind(cell);
    EXPECT_TRUE(ItemHelper::AddItem(g, cell, type, flashRate));
    return cell->Get<Item>();
  }

  // Opens `cell` as a cavity does: dug, holding nothing.
  void Open(Vec2i c) {
    EntityPtr cell = grounds->Get(c);
    ASSERT_TRUE(cell) << c.x << "," << c.y;
    CellClean::RemoveFind(cell);
    if (!cell->Has<Digged>()) cell->Add<Digged>();
  }

  // Taps the screen and lets the miner come to rest.
  void Tap(engine::Vec2 p) {
    ASSERT_TRUE(toucher->onStart);
    toucher->onStart(p);
    Step();
    ASSERT_TRUE(StepUntil([&] { return !player->isMoving; }, 5)) << "the miner never stopped";
  }

  // The gold labels of `type` collected so far.
  size_t Labels(ItemType type) const {
    for (const auto& [t, labels] : g->Need<ItemCollection>().values)
      if (t == type) return labels.size();
    return 0;
  }
  EntityPtr LastLabel(ItemType type) const {
    for (const auto& [t, labels] : g->Need<ItemCollection>().values)
      if (t == type && !labels.empty()) return labels.back();
    return nullptr;
  }

  engine::Engine e;
  EntityPtr g;
  std::shared_ptr<Toucher> toucher;
  std::shared_ptr<Player> player;
  std::shared_ptr<Grounds> grounds;
  std::shared_ptr<DigCount> count;

 private:
  static void Reset() {
    Runner::world.reset();
    UIEntity::action.clear();
    DebugLog::Clear();
  }
};

// How the run starts: where the needle stops and how full the energy bar is when the start button
// is pressed, and what that makes of the run.
struct RunStart {
  const char* name;
  float needle;
  float energy;
  int bonusDepth;  // the meter band's extra shaft depth
  int mutl;        // the run's earnings multiplier
};
void PrintTo(const RunStart& start, std::ostream* os) {
  *os << start.name;
}

class DigRunByStartTest : public DigRunSceneTest, public ::testing::WithParamInterface<RunStart> {};

TEST_P(DigRunByStartTest, EachTapDigsTheCellOnItsSideAndEatsTheFindInIt) {
  const RunStart& start = GetParam();
  ASSERT_NO_FATAL_FAILURE(StartRun(start.needle, start.energy));
  const FirstDigging& hole = g->Need<FirstDigging>();
  ASSERT_EQ(hole.depth, hole.baseDepth + start.bonusDepth);
  ASSERT_EQ(player->curPos, (Vec2i{hole.depth / 2, hole.depth / 2}));
  ASSERT_EQ(g->Need<ExtraIncome>().Mutl, start.mutl);
  ASSERT_EQ(GenrateAGround::idx, start.mutl == 2 ? 2 : 1);
  count->max = 20;

  const ItemConfig& table = g->Need<ItemConfig>();
  struct TapCase {
    engine::Vec2 at;
    ItemType find;
    float flashRate;
  };
  const TapCase taps[] = {
      {kRight, ItemType::gold1, kNeverFlash}, {kLeft, ItemType::diamond2, kAlwaysFlash},
      {kLeft, ItemType::gold1, kAlwaysFlash}, {kRight, ItemType::bottle, kNeverFlash},
      {kRight, ItemType::gold1, kNeverFlash}, {kLeft, ItemType::amber, kNeverFlash},
  };
  int digs = 0;
  for (const TapCase& tap : taps) {
    SCOPED_TRACE("tap " + std::to_string(digs + 1));
    const Vec2i t = Target(tap.at.x >= 540 ? 1 : -1);
    EntityPtr cell = grounds->Get(t);
    ASSERT_TRUE(cell);
    ASSERT_FALSE(cell->Has<Digged>());
    auto find = PlaceFind(cell, tap.find, tap.flashRate);
    ASSERT_TRUE(find);
    engine::GameObject* holder = CellClean::ObjectOf(cell);
    ASSERT_TRUE(holder && holder->childCount() > 0);
    engine::ObjectRef findObject = holder->GetChild(0);
    // The flash shows on the find, and only a flashing find is worth double.
    ASSERT_TRUE(findObject->childCount() > 1);
    const bool flashing = findObject->GetChild(1)->activeSelf();
    EXPECT_EQ(flashing, tap.flashRate == kAlwaysFlash);
    const int expectedGold = table.GetGold(tap.find) * (flashing ? 2 : 1) * start.mutl;
    const size_t before = Labels(tap.find);
    const int collected = g->Need<ItemCollection>().Count();

    ASSERT_NO_FATAL_FAILURE(Tap(tap.at));
    ++digs;

    EXPECT_EQ(player->curPos, t);
    EXPECT_TRUE(cell->Has<Digged>());
    EXPECT_EQ(count->cur, digs);
    EXPECT_FALSE(cell->Has<Item>());
    EXPECT_FALSE(findObject) << "the find's picture stays in the dug cell";
    EXPECT_EQ(g->Need<ItemCollection>().Count(), collected + 1);
    ASSERT_EQ(Labels(tap.find), before + 1);
    EXPECT_EQ(LastLabel(tap.find)->Need<Item>().gold, expectedGold);
    // The miner stands in the cell it dug.
    const engine::Vec3 stand = GroundsEx::CaculateMovedPos(*grounds, cell);
    const engine::Vec3 at = g->Need<Position>().value;
    EXPECT_NEAR(at.x, stand.x, 1e-3f);
    EXPECT_NEAR(at.y, stand.y, 1e-3f);
    EXPECT_TRUE(toucher->onStart) << "the run ended before its allowance was used up";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Runs, DigRunByStartTest,
    ::testing::Values(
        // Needle at the end of its swing: the lowest band, an odd shaft, an empty bar.
        RunStart{"OddShaftNormalRun", 1.0f, 0.0f, 2, 1},
        // Needle a quarter off upright: the second band, an even shaft whose first dig goes
        // straight down; the bar fills up and the run earns double.
        RunStart{"EvenShaftDoubleRun", 0.25f, 0.95f, 5, 2}),
    [](const ::testing::TestParamInfo<RunStart>& info) { return std::string(info.param.name); });

TEST_F(DigRunSceneTest, TheMinerFallsAndSlidesThroughOpenCellsAfterADig) {
  ASSERT_NO_FATAL_FAILURE(StartRun(1.0f, 0.0f));
  // The dug cell opens onto a cavity: two rows straight down, then one step down-left.
  const Vec2i t = Target(1);
  const Vec2i open[] = {{t.x + 1, t.y},     {t.x, t.y + 1},     {t.x + 1, t.y + 1},
                        {t.x + 2, t.y + 1}, {t.x + 1, t.y + 2}, {t.x + 2, t.y + 2},
                        {t.x + 3, t.y + 2}};
  for (Vec2i c : open) ASSERT_NO_FATAL_FAILURE(Open(c));
  EntityPtr cell = grounds->Get(t);
  PlaceFind(cell, ItemType::gold1, kNeverFlash);
  const int collected = g->Need<ItemCollection>().Count();

  ASSERT_NO_FATAL_FAILURE(Tap(kRight));

  const Vec2i rest{t.x + 3, t.y + 2};
  EXPECT_EQ(player->curPos, rest);
  EXPECT_EQ(count->cur, 1);
  // The find of the dug cell is eaten on the way through.
  EXPECT_TRUE(cell->Has<Digged>());
  EXPECT_FALSE(cell->Has<Item>());
  EXPECT_EQ(g->Need<ItemCollection>().Count(), collected + 1);
  const engine::Vec3 stand = GroundsEx::CaculateMovedPos(*grounds, grounds->Get(rest));
  const engine::Vec3 at = g->Need<Position>().value;
  EXPECT_NEAR(at.x, stand.x, 1e-3f);
  EXPECT_NEAR(at.y, stand.y, 1e-3f);

  // The next dig starts from where the miner came to rest.
  ASSERT_NO_FATAL_FAILURE(Tap(kLeft));
  EXPECT_EQ(player->curPos, (Vec2i{rest.x + 1, rest.y}));
  EXPECT_TRUE(grounds->Get(player->curPos)->Has<Digged>());
  EXPECT_EQ(count->cur, 2);
}

TEST_F(DigRunSceneTest, TheRunEndsWithTheLastAllowedDig) {
  ASSERT_NO_FATAL_FAILURE(StartRun(1.0f, 0.0f));
  const int allowed = count->max;
  ASSERT_GT(allowed, 1);
  for (int i = 1; i <= allowed; ++i) {
    SCOPED_TRACE("dig " + std::to_string(i));
    ASSERT_NO_FATAL_FAILURE(Tap(i % 2 ? kLeft : kRight));
    EXPECT_EQ(count->cur, i);
    // The last dig still digs its cell.
    EXPECT_TRUE(grounds->Get(player->curPos)->Has<Digged>());
    if (i < allowed) {
      ASSERT_TRUE(toucher->onStart) << "the run ended early";
    }
  }
  EXPECT_FALSE(toucher->onStart) << "taps still dig after the allowance is used up";
  EXPECT_EQ(count->cur, allowed);

  // The screen fades out and the dig site is rebuilt for the result, without finds.
  EXPECT_TRUE(StepUntil([&] { return GenrateAGround::idx == 0 && count->cur == 0; }, 5));
}

// Under the gold at the top of the screen nothing of the dig ahead hides: the cells the next tap
// can dig show below the top bar, and a find's gold label is drawn over the bar as it flies off
// the top of the screen.
TEST_F(DigRunSceneTest, TheTopBarHidesNeitherTheNextCellsNorAFlyingGoldLabel) {
  ASSERT_NO_FATAL_FAILURE(StartRun(1.0f, 0.0f));
  count->max = 20;
  engine::GameObject* canvas = e.FindObject("Canvas");
  engine::GameObject* bar = e.FindObject("TopBar");
  ASSERT_TRUE(canvas && bar);
  engine::Rect barRect;
  ASSERT_TRUE(engine::RectTransform::Of(bar)->ScreenRect(barRect));
  auto indexIn = [&](const engine::GameObject* o) {
    const auto& list = canvas->children();
    for (size_t i = 0; i < list.size(); ++i)
      if (list[i].get() == o) return static_cast<int>(i);
    return -1;
  };
  const engine::Camera* camera = engine::Camera::main();
  ASSERT_NE(camera, nullptr);
  // Let the camera settle at its height above the miner.
  ASSERT_TRUE(StepUntil([&] { return !g->Has<AnimAddedValue>(); }, 10));

  for (const engine::Vec2 side : {kLeft, kRight, kRight, kLeft, kLeft}) {
    for (int s : {-1, 1}) {
      EntityPtr next = grounds->Get(Target(s));
      ASSERT_TRUE(next);
      const engine::Vec2 at = camera->WorldToScreenPoint(CellClean::ObjectOf(next)->position());
      EXPECT_LT(at.y + grounds->size * 50, barRect.y) << "a cell the next tap digs is under the bar";
    }
    EntityPtr cell = grounds->Get(Target(side.x >= 540 ? 1 : -1));
    PlaceFind(cell, ItemType::gold1, kNeverFlash);
    ASSERT_NO_FATAL_FAILURE(Tap(side));
    EntityPtr label = LastLabel(ItemType::gold1);
    ASSERT_TRUE(label);
    engine::GameObject* shown = label->Need<RenderdObject>().value.get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->parent(), canvas);
    EXPECT_GT(indexIn(shown), indexIn(bar)) << "the label is drawn under the top bar";
  }
}

// The depth marks stand beside the shaft near the screen's right edge and the camera follows the
// miner sideways. A label is either wholly on the screen or not drawn, on the shortest and the
// tallest phone shape (a landscape window shows the shortest one between bands).
class DepthMarksTest : public DigRunSceneTest, public ::testing::WithParamInterface<float> {
 protected:
  DepthMarksTest() : DigRunSceneTest(GetParam()) {}

  // The labels drawn now; each must lie wholly on the screen.
  int ShownLabels() {
    int shown = 0;
    for (engine::ObjectRef& mark : g->Need<MeterMarks>().marks) {
      engine::GameObject* label = mark ? mark->GetChild(0) : nullptr;
      auto* text = label ? label->GetComponent<engine::Text>() : nullptr;
      engine::WorldDrawable::SortKey key;
      if (!text || !text->InWorld(key)) continue;
      ++shown;
      engine::Rect r;
      EXPECT_TRUE(text->ScreenRect(r));
      // Left-aligned text runs from the rectangle's left edge; the outline stands out around it.
      const float perPixel = r.w / engine::RectTransform::Of(label)->rect().w;
      const float outline = text->outlineWidth * perPixel;
      const float right = r.x + text->preferredWidth() * perPixel + outline;
      EXPECT_GE(r.x - outline, 0) << text->text;
      EXPECT_LE(right, e.screenSize().x) << text->text << " is cut at the screen's right edge";
    }
    return shown;
  }
};

TEST_P(DepthMarksTest, ADepthMarksLabelIsNeverCutAtTheScreensEdge) {
  ASSERT_NO_FATAL_FAILURE(StartRun(1.0f, 0.0f));
  count->max = 20;
  Step();
  const int labelled = ShownLabels();
  EXPECT_GT(labelled, 0) << "no depth label shows beside the shaft at the start of digging";
  // Two digs down-left take the camera two cells to the left, two down-right bring it back.
  for (const engine::Vec2 side : {kLeft, kLeft, kRight, kRight}) {
    ASSERT_NO_FATAL_FAILURE(toucher->onStart(side));
    for (int frame = 0; frame < 30; ++frame) {
      Step();
      ShownLabels();
    }
    ASSERT_FALSE(player->isMoving);
  }
  EXPECT_EQ(ShownLabels(), labelled) << "the labels do not come back with the camera";
}

INSTANTIATE_TEST_SUITE_P(Shapes, DepthMarksTest, ::testing::Values(1920.0f, 2520.0f),
                         [](const ::testing::TestParamInfo<float>& info) {
                           return info.param > 2000 ? std::string("Tall") : std::string("Short");
                         });

}  // namespace
}  // namespace drelmoor
