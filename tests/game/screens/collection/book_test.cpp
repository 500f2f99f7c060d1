// The collection book: paging by buttons and swipes, the look of discovered and undiscovered
// cells, claiming a page's award once, and the notification dot.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/main_scene/templates.h"
#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/progression/level.h"
#include "game/screens/collection/collect_ui.h"
#include "game/screens/collection/collect_ui_awake.h"
#include "game/screens/collection/collection_menu.h"
#include "game/screens/collection/iawardable.h"
#include "game/screens/collection/page.h"
#include "game/screens/collection/tip_check.h"
#include "game/setup/progress/keys.h"
#include "game/setup/tables/collection_config.h"
#include "game/setup/tables/resouse_config.h"
#include "support/world_fixture.h"
#include "toolkit/scene/scene_move_to.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

using engine::GameObject;

// An award that counts its grants and shows its claimed look as a flag.
class CountingAward : public engine::Behaviour, public IAwardable {
 public:
  void isUnLocked(bool v) override { claimedLook = v; }
  // Counted rather than flagged, so a second payment shows up as 2 where a flag would hide it.
  void Unlock() override { ++grants; }
  bool claimedLook = false;
  int grants = 0;
};

// A 100 by 100 rectangle; a null parent puts it at the root of the scene.
GameObject* Rect(const std::string& name, GameObject* parent) {
  GameObject* o = GameObject::Create(name, parent);
  o->AddComponent<engine::RectTransform>()->Set({0, 0}, {0, 0}, {0, 0}, {100, 100}, {});
  return o;
}

// A needed find's slot, laid out as the scene's cells are: background, mark, find.
GameObject* Slot(GameObject* parent) {
  GameObject* cell = Rect("cell", parent);
  Rect("bg", cell)->AddComponent<engine::Image>();
  // The mark starts hidden, so a visible one proves that the page found the item collected.
  Rect("got", cell)->SetActive(false);
  Rect("item", cell)->AddComponent<engine::Image>();
  cell->AddComponent<CollectItem>();
  return cell;
}

// The book's pages as the scene lays them out, on the scene's own cell template.
class BookTest : public testing::WorldFixture {
 protected:
  // Pages run from 0 to 6, and the array index is also the page number used for opening and for
  // the collection tables.
  static constexpr int kPages = 7;

  BookTest() {
    UseStore();
    ShareWorld();
    names = g->Add<ResouseConfig>();
    content::RegisterBookTemplates(e.resources());
    auto sprite = [this](const std::string& path) {
      e.resources().AddSprite(path, engine::Sprite::Solid(path, 2, 2, {1, 1, 1, 1}));
    };
    // The names come from the component added above, so it has to exist before this loop. Each
    // sprite is named by its path, which lets a test read from a cell which picture it shows.
    for (const auto& [type, name] : names->itemName) sprite("Texture/items/" + name);
    sprite(CollectItem::kNeedBG);
    sprite(CollectItem::kCellBG);

    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    GameObject* book = Rect("book", canvas);
    auto* scroll = book->AddComponent<engine::ScrollRect>();
    scroll->vertical = false;
    GameObject* content = Rect("content", book);
    // Seven pages of 100 in a viewport of 100 leave 600 to scroll, so each page is a sixth of the
    // normalized position: page 3 stands at 0.5 and page 6 at 1.
    engine::RectTransform::Of(content)->Set({0, 0}, {0, 0}, {0, 0}, {100.0f * kPages, 100}, {});
    scroll->content = engine::RectTransform::Of(content);
    scroll->viewport = engine::RectTransform::Of(book);
    menu = book->AddComponent<CollectionMenu>();
    for (int lv = 0; lv < kPages; ++lv) {
      GameObject* obj = Rect("page" + std::to_string(lv), content);
      auto* page = obj->AddComponent<Page>();
      for (int k = 0; k < 4; ++k) page->needs.emplace_back(Slot(obj)->GetComponent<CollectItem>());
      // Left empty here; the page fills it with its grid cells when it is first set up.
      page->collectParent = Rect("grid", obj);
      page->get = Rect("get", obj)->AddComponent<engine::Button>();
      page->light = Rect("light", obj);
      GameObject* holder = Rect("award", obj);
      // The page is given the holder and not the award itself, so it has to look beneath it. An
      // empty holder is how page 6 comes to have no award, and awards[6] stays null.
      page->award = holder;
      // Page 6 has lost its award.
      if (lv != 6) awards[lv] = Rect("prize", holder)->AddComponent<CountingAward>();
      pages[lv] = page;
    }
    menu->next = Rect("next", book)->AddComponent<engine::Button>();
    menu->front = Rect("front", book)->AddComponent<engine::Button>();
    // Closed at first, so that Open has to bring it up.
    book->SetActive(false);
  }

  // What counts is that the key exists: the value 0 is enough to mark a find as discovered.
  void Discover(const std::string& name) { e.store()->SetInt(Keys::Disover(name), 0); }
  void DiscoverNeeded(int page) {
    for (const std::string& name : CollectionConfig::NeededsOf(page)) Discover(name);
  }

  std::shared_ptr<ResouseConfig> names;
  CollectionMenu* menu;
  Page* pages[kPages] = {};
  CountingAward* awards[kPages] = {};
};

TEST_F(BookTest, OpensAtTheCurrentMapKeptWithinThePagesAndPagesByButtons) {
  menu->Open(9);
  EXPECT_TRUE(menu->gameObject()->activeSelf());
  // A map number of 9 is held at the last page.
  EXPECT_EQ(menu->idx, 6);
  // Opening puts the view straight on the page, before any update has had a chance to ease it
  // there.
  EXPECT_FLOAT_EQ(menu->scroll->horizontalNormalizedPosition(), 1);
  // The buttons are shown or hidden during the update, so it has to run before they are checked.
  menu->Update(0.02f);
  EXPECT_FALSE(menu->next->gameObject()->activeSelf());
  EXPECT_TRUE(menu->front->gameObject()->activeSelf());

  // Six presses lead from page 6 to page 0; the other two must leave the index there and not take
  // it below zero.
  for (int i = 0; i < 8; ++i) menu->front->onClick.Invoke();
  EXPECT_EQ(menu->idx, 0);
  // The view eases there: a tenth of a second's frames go most of the way.
  for (int i = 0; i < 30; ++i) menu->Update(0.02f);
  EXPECT_NEAR(menu->scroll->horizontalNormalizedPosition(), 0, 0.01f);
  EXPECT_TRUE(menu->next->gameObject()->activeSelf());
  EXPECT_FALSE(menu->front->gameObject()->activeSelf());
  menu->next->onClick.Invoke();
  EXPECT_EQ(menu->idx, 1);
}

TEST_F(BookTest, ASwipeTurnsOnePageForwardOrBackByWholePageWidths) {
  struct Case {
    int from;
    float dx;
    int to;
  };
  // A drag to the left turns one page however long it is: -3000 and -1 both lead from 3 to 4. To
  // the right the length counts: 500 goes back one page and 2200 goes back two. The last two cases
  // show that the first and last page hold.
  const Case cases[] = {{3, -3000, 4}, {3, 2200, 1}, {3, 500, 2},
                        {3, -1, 4},    {0, 500, 0},  {6, -3000, 6}};
  menu->Open(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dx);
    menu->idx = c.from;
    // The first point is where the finger is now and the second where it went down. canRun is off
    // for the length of the drag and on again once it ends.
    menu->OnBeginDrag({{600, 900}, {600, 900}});
    EXPECT_FALSE(menu->canRun);
    menu->OnEndDrag({{600 + c.dx, 900}, {600, 900}});
    EXPECT_TRUE(menu->canRun);
    EXPECT_EQ(menu->idx, c.to);
  }
}

TEST_F(BookTest, DiscoveredCellsShowInColourTheOthersAsGreySilhouettes) {
  Discover("iron1");                         // page 0's first grid cell
  Discover("diamond1");                      // page 0's first needed find
  // This has to happen before the book is opened, since opening is what builds the cells from the
  // names.
  names->itemName.erase(ItemType::silver1);  // a kind without a picture
  menu->Open(0);

  Page& page = *pages[0];
  ASSERT_EQ(page.collects.size(), CollectionConfig::CollectedsOf(0).size());
  CollectItem& iron = *page.collects[0];
  CollectItem& gold = *page.collects[3];
  EXPECT_TRUE(iron.isCollected());
  // No material means the picture is drawn in its own colours; an undiscovered cell gets one that
  // darkens it to grey.
  EXPECT_EQ(iron.itemImg->material, nullptr);
  ASSERT_TRUE(iron.itemImg->sprite);
  EXPECT_EQ(iron.itemImg->sprite->name(), "Texture/items/iron1");
  EXPECT_FALSE(gold.isCollected());
  ASSERT_TRUE(gold.itemImg->material);
  const float grey = 70.0f / 255.0f;
  EXPECT_EQ(gold.itemImg->material->color, (engine::Color{grey, grey, grey, 1}));
  // A grid cell keeps the mark hidden even when its item is found; the mark belongs to the needed
  // slots.
  EXPECT_FALSE(iron.getBG->activeSelf());
  EXPECT_EQ(iron.bg->sprite->name(), "Texture/cell0");

  // silver1 keeps the template's picture.
  CollectItem& silver = *page.collects[2];
  EXPECT_EQ(silver.itemImg->sprite, nullptr);

  // Needed slots show their mark once got, and the slot background.
  EXPECT_TRUE(page.needs[0]->getBG->activeSelf());
  EXPECT_FALSE(page.needs[1]->getBG->activeSelf());
  EXPECT_EQ(page.needs[0]->bg->sprite->name(), "Texture/collection/needBG");
  // One needed find out of the page's slots is not enough for a claim.
  EXPECT_FALSE(page.get->gameObject()->activeSelf());

  // Reopening refreshes the cells without building them again.
  Discover("silver1");
  // The references taken above stay usable because the cells are kept. If they were built again
  // the grid would hold twice as many children. A kind without a picture still turns to collected.
  menu->Open(0);
  EXPECT_EQ(page.collects.size(), CollectionConfig::CollectedsOf(0).size());
  EXPECT_EQ(page.collectParent->childCount(), static_cast<int>(page.collects.size()));
  EXPECT_TRUE(silver.isCollected());
}

TEST_F(BookTest, PagesBuildTheirCellsFromTheTemplateTheEngineHasNow) {
  // A second game in one program brings a new engine with templates of its own; a page built
  // then must not use the template of the engine before.
  pages[0]->Init(0);
  // This owns the template that the lambda below points to, so it must live until page 1 has been
  // set up.
  engine::Resources fresh;
  content::RegisterBookTemplates(fresh);
  const engine::Template* cellTemplate = fresh.LoadTemplate(Page::kItemPrefab);
  ASSERT_NE(cellTemplate, nullptr);
  // Registers again under the same key, as a new engine would. The new name on each cell is the
  // trace that shows which template was used; a template remembered from page 0 would leave the
  // old name.
  e.resources().RegisterTemplate(Page::kItemPrefab, [cellTemplate](GameObject* parent) {
    GameObject* cell = cellTemplate->Instantiate(parent);
    cell->name("cell of the new engine");
    return cell;
  });
  pages[1]->Init(1);
  GameObject* grid = pages[1]->collectParent.get();
  // Guards the next line, which needs a first child to read.
  ASSERT_GT(grid->childCount(), 0);
  EXPECT_EQ(grid->GetChild(0)->name(), "cell of the new engine");
}

TEST_F(BookTest, AClaimPaysOnceRecordsThePageAndPutsTheDotOut) {
  GameObject* button = Rect("collectBtn", nullptr);
  auto* tip = button->AddComponent<TipCheck>();
  tip->point = Rect("dot", button);
  // No time passes here: the dot follows the saved keys at once on an update.
  tip->Update(0);
  EXPECT_FALSE(tip->point->activeSelf());

  DiscoverNeeded(2);
  tip->Update(0);
  EXPECT_TRUE(tip->point->activeSelf());
  menu->Open(2);
  Page& page = *pages[2];
  EXPECT_TRUE(page.get->gameObject()->activeSelf());
  EXPECT_TRUE(page.light->activeSelf());
  EXPECT_FALSE(awards[2]->claimedLook);

  // Two presses in one frame.
  page.get->onClick.Invoke();
  // Invoking goes past the hidden button, so it is the page itself that has to refuse the second
  // claim.
  page.get->onClick.Invoke();
  EXPECT_EQ(awards[2]->grants, 1);
  // Spelled out instead of taken from Keys, so a renamed key, which would forget claims already
  // saved, fails here.
  EXPECT_TRUE(e.store()->HasKey("dr_unlocked_item2"));
  EXPECT_FALSE(page.get->gameObject()->activeSelf());
  EXPECT_FALSE(page.light->activeSelf());
  tip->Update(0);
  EXPECT_FALSE(tip->point->activeSelf());

  // The claim was recorded in the store, and opening the page again has to show the award as
  // already taken.
  menu->Open(2);
  EXPECT_TRUE(awards[2]->claimedLook);
  EXPECT_FALSE(page.get->gameObject()->activeSelf());
}

// A card award pays through the gold award beside it: the page claims the one added last, and
// only that one.
TEST_F(BookTest, AnAwardMadeOfTwoIsClaimedThroughTheOneAddedLast) {
  CountingAward* part = awards[3];
  // Added after the fixture has built the page but before it is opened, which is early enough for
  // the page to find it.
  CountingAward* lead = part->gameObject()->AddComponent<CountingAward>();
  DiscoverNeeded(3);
  menu->Open(3);
  ASSERT_TRUE(pages[3]->get->gameObject()->activeSelf());
  pages[3]->get->onClick.Invoke();
  EXPECT_EQ(lead->grants, 1);
  // The claimed look appears with the press itself, without opening the page again.
  EXPECT_TRUE(lead->claimedLook);
  EXPECT_EQ(part->grants, 0);
  EXPECT_FALSE(part->claimedLook);
}

TEST_F(BookTest, APageWithoutItsAwardShowsNoClaim) {
  DiscoverNeeded(6);
  menu->Open(6);
  // This asks about the finds alone. They are complete, so it is the absent award that keeps the
  // button and the light hidden.
  EXPECT_TRUE(pages[6]->canUnlocked());
  EXPECT_FALSE(pages[6]->get->gameObject()->activeSelf());
  EXPECT_FALSE(pages[6]->light->activeSelf());
  pages[6]->get->onClick.Invoke();
  // With nothing to pay out, the press must not record the page as claimed.
  EXPECT_FALSE(e.store()->HasKey("dr_unlocked_item6"));
}

TEST_F(BookTest, TheBookButtonOpensItOverTheDigSiteAndCloseGivesTheTouchesBack) {
  auto toucher = g->Add<Toucher>();
  g->Add<Level>()->value = 3;
  auto ui = g->Add<CollectUI>();
  ui->menu = menu;
  ui->movable = menu->gameObject()->AddComponent<SceneMoveTo>();
  ui->movable->useLocal = true;
  ui->movable->curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
  ui->collectBtn = Rect("collectBtn", nullptr)->AddComponent<engine::Button>();
  ui->close = Rect("collectClose", nullptr)->AddComponent<engine::Button>();
  world.AddCommand<CollectUIAwake>();
  // The command connects the two buttons when it runs, so a press before this update would do
  // nothing.
  world.Update(0.02f);

  // Read before the press, because opening moves the book away from this place.
  const engine::Vec3 at = menu->gameObject()->localPosition();
  ui->collectBtn->onClick.Invoke();
  EXPECT_FALSE(toucher->Enable);
  EXPECT_TRUE(menu->gameObject()->activeSelf());
  // The page comes from the current level, 3, and not from where the book was last.
  EXPECT_EQ(menu->idx, 3);
  // It starts a screen below its place and slides up.
  EXPECT_FLOAT_EQ(menu->gameObject()->localPosition().y, at.y - 1920);
  // 120 steps of 0.02 make 2.4, enough for the slide to end within half a unit of its place.
  for (int i = 0; i < 120; ++i) e.Step(0.02f);
  EXPECT_NEAR(menu->gameObject()->localPosition().y, 0, 0.5f);

  ui->close->onClick.Invoke();
  EXPECT_TRUE(toucher->Enable);
  // Closing hides the book at once, with no slide to wait for.
  EXPECT_FALSE(menu->gameObject()->activeSelf());
}

}  // namespace
}  // namespace drelmoor
