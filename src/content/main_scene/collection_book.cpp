// The collection book: a full-screen panel that slides up, with a horizontal scroll of seven
// pages, one per map, each one screen wide. A page shows the four finds that complete it, the
// grid its finds are laid out in (the book builds the cells from "Prefabs/collectionItem" when it
// is first opened), the award and the button that claims it.

#include <memory>
#include <string>

#include "content/main_scene/art.h"
#include "content/main_scene/curves.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/screens.h"
#include "content/main_scene/templates.h"
#include "content/main_scene/ui_kit.h"
#include "engine/core/resources.h"
#include "engine/render/material.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggle_group.h"
#include "game/progression/gold_award.h"
#include "game/screens/collection/collect_item.h"
#include "game/screens/collection/collect_ui.h"
#include "game/screens/collection/collection_menu.h"
#include "game/screens/collection/google_card_award.h"
#include "game/screens/collection/page.h"
#include "game/screens/skins/charater_skin.h"
#include "toolkit/scene/rotate.h"
#include "toolkit/scene/scene_move_to.h"

namespace drelmoor::content {
namespace {

namespace L = layout;
namespace B = layout::book;

constexpr int kNeeded = 4;
constexpr int kGridColumns = 3;

// What each page gives once its four finds are discovered. Pages 1, 3, 5 and 6 give the skins,
// alternating the miner's and the drill's, so both kinds can be won and each map has something
// to aim for. The first page gives a fixed sum of gold; pages 2 and 4 give gold drawn from a
// range together with a card bonus attempt. The gold is worth several upgrades on the page's map
// (the opening hole's first price there is 200 to 380 and grows by a fifth per level).
struct PageAward {
  enum class Kind { Gold, Card, Skin };
  Kind kind;
  int gold;     // a gold award's sum; the least a card award pays
  int goldMax;  // the most a card award pays
  Type skin;
  int skinId;
};
using K = PageAward::Kind;
constexpr PageAward kAwards[L::kMaps] = {
    {K::Gold, 1000, 0, Type::Player, 0},      {K::Skin, 0, 0, Type::Player, 1},
    {K::Card, 3000, 5000, Type::Player, 0},   {K::Skin, 0, 0, Type::Drill, 1},
    {K::Card, 10000, 14000, Type::Player, 0}, {K::Skin, 0, 0, Type::Player, 2},
    {K::Skin, 0, 0, Type::Drill, 2},
};

// Darkens undiscovered finds to a silhouette; CollectItem sets its grey.
std::shared_ptr<engine::Material> SilhouetteMaterial() {
  static const auto material = std::make_shared<engine::Material>("Silhouette");
  return material;
}

// One cell of a page's grid: background (child 0), the got-it mark (child 1), the find (child
// 2). The game sets the pictures.
GameObject* BuildCell(GameObject* parent) {
  GameObject* cell = Node("collectionItem", parent, Place::Centered(B::kGridCell));
  Node("collectCellBg", cell, Place::Centered(B::kGridCell))->AddComponent<engine::Image>();
  Picture("collectCellGot", cell, Place::At(L::kBottomRight, B::kCellMark), art::kCheck)
      ->SetActive(false);
  Node("collectCellItem", cell, Place::Centered(B::kCellItem))
      ->AddComponent<engine::Image>()
      ->preserveAspect = true;
  cell->AddComponent<CollectItem>()->material = SilhouetteMaterial();
  return cell;
}

// A slot for one needed find, laid out like a cell.
CollectItem* BuildNeededSlot(GameObject* page, const std::string& name, float x) {
  GameObject* slot = Node(name, page, Place::At(L::kTop, B::kSlot, {x, -B::kSlotsTop}));
  Node(name + "Bg", slot, Place::Centered(B::kSlot))->AddComponent<engine::Image>();
  Picture(name + "Got", slot, Place::At(L::kBottomRight, B::kSlotMark, B::kSlotMarkPos),
          art::kCheck)
      ->SetActive(false);
  Node(name + "Item", slot, Place::Centered(B::kSlotItem))
      ->AddComponent<engine::Image>()
      ->preserveAspect = true;
  auto* item = slot->AddComponent<CollectItem>();
  item->material = SilhouetteMaterial();
  return item;
}

// A gold award's look: the chest (child 0), the claimed mark (child 1) and the sum it pays.
GameObject* BuildChest(GameObject* holder, const std::string& n, const std::string& sum) {
  GameObject* award = Layer("collectAwardItem" + n, holder);
  Picture("collectAwardPic" + n, award, Place::Fill(), art::kChest);
  Picture("collectAwardGot" + n, award, Place::At(L::kBottomRight, B::kAwardMark), art::kCheck)
      ->SetActive(false);
  Label("collectAwardGold" + n, award, Place::At(L::kBottom, {B::kAward.x * 2, 70}, {0, -50}), sum,
        style::Outlined(style::kBody, style::kGold));
  return award;
}

void BuildGoldAward(GameObject* holder, const std::string& n, int gold) {
  // Appended, not "$" + temporary: GCC 12 at -O3 warns falsely (-Wrestrict) on that form.
  BuildChest(holder, n, std::string("$").append(std::to_string(gold)))
      ->AddComponent<GoldAward>()
      ->add = gold;
}

// A card award: the chest with the card on it, the range its gold is drawn from, and the gold
// award it pays through. The card award is added last, so the book claims it.
void BuildCardAward(GameObject* holder, const std::string& n, const PageAward& a) {
  GameObject* award =
      BuildChest(holder, n,
                 std::string("$").append(std::to_string(a.gold)) + "-" + std::to_string(a.goldMax));
  Picture("collectAwardCard" + n, award, Place::At(L::kTopRight, B::kAwardCard, B::kAwardCardPos),
          art::kIconCard);
  award->AddComponent<GoldAward>();
  auto* card = award->AddComponent<GoogleCardAward>();
  card->min = a.gold;
  // The top of the range is paid too.
  card->max = a.goldMax + 1;
}

// A skin award: the skin's picture and, once claimed, the switch that wears it. The switches of
// one kind are grouped: wearing one takes the other off.
void BuildSkinAward(GameObject* holder, const std::string& n, const PageAward& a,
                    engine::ToggleGroup* group) {
  GameObject* award = Layer("collectAwardItem" + n, holder);
  auto* skin = award->AddComponent<CharaterSkin>();
  skin->id = a.skinId;
  skin->type = a.skin;
  skin->bg =
      Node("collectAwardPic" + n, award, Place::Centered(B::kAward))->AddComponent<engine::Image>();
  GameObject* wear =
      Picture("collectWear" + n, award, Place::Centered(B::kWear, {B::kWearX, 0}), art::kPill);
  GameObject* box = Picture("collectWearBox" + n, wear,
                            Place::At(L::kLeft, B::kWearBox, {L::kMargin, 0}), art::kSlot);
  GameObject* mark = Picture("collectWearMark" + n, box, Place::Fill(), art::kCheck);
  Label("collectWearTxt" + n, wear, Place::Fill(B::kWearBox.x + L::kMargin, 0, 0, 0), "WEAR",
        style::Outlined(style::kBody));
  auto* toggle = wear->AddComponent<engine::Toggle>();
  toggle->graphic = mark->GetComponent<engine::Image>();
  toggle->SetIsOnWithoutNotify(false);
  toggle->group(group);
  skin->isUsed = toggle;
  wear->SetActive(false);
}

void BuildPage(GameObject* content, int lv, engine::ToggleGroup* groups[2]) {
  const std::string n = std::to_string(lv);
  GameObject* obj = Node("collectPage" + n, content,
                         {L::kBottomLeft,
                          L::kTopLeft,
                          L::kLeft,
                          {L::kScreenWidth, 0},
                          {float(lv) * L::kScreenWidth, 0}});
  auto* page = obj->AddComponent<Page>();

  GameObject* title =
      TitleRibbon("collectNameBG" + n, obj, Place::At(L::kTop, B::kTitle, {0, -B::kTitleTop}),
                  "MINE " + std::to_string(lv + 1));
  page->nameBG = title->GetComponent<engine::Image>();
  page->nameImg =
      Node("collectNameImg" + n, title,
           Place::At(L::kLeft, B::kNameImg, {B::kNameImgX, L::panel::kRibbonOverlap / 4}))
          ->AddComponent<engine::Image>();

  Label("collectNeedCaption" + n, obj,
        Place::At(L::kTop, B::kNeedCaption, {0, -B::kNeedCaptionTop}),
        "Discover these four:", style::Outlined(style::kBody));
  for (int k = 0; k < kNeeded; ++k) {
    const float x = (float(k) - (kNeeded - 1) / 2.0f) * B::kSlotStep;
    page->needs.emplace_back(BuildNeededSlot(obj, "collectNeed" + n + "_" + std::to_string(k), x));
  }

  GameObject* gridBack = Picture("collectGridBG" + n, obj,
                                 Place::At(L::kTop, B::kGrid, {0, -B::kGridTop}), art::kBoard);
  page->collectBG = gridBack->GetComponent<engine::Image>();
  GameObject* gridObj = Layer("collectGrid" + n, gridBack);
  auto* grid = gridObj->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = B::kGridCell;
  grid->spacing = B::kGridSpacing;
  grid->padding = {B::kGridPadding, B::kGridPadding, B::kGridPadding, B::kGridPadding};
  grid->childAlignment = engine::TextAnchor::MiddleCenter;
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kGridColumns;
  page->collectParent = gridObj;

  // It turns about its middle, which is the award's.
  GameObject* light = Picture(
      "collectLight" + n, obj,
      {L::kBottom, L::kBottom, L::kCenter, B::kLight, {0, B::kAwardBottom + B::kAward.y / 2}},
      art::kShine);
  light->AddComponent<Rotate>();
  light->SetActive(false);
  page->light = light;
  // The award sits on the holder's first child.
  GameObject* holder =
      Node("collectAward" + n, obj, Place::At(L::kBottom, B::kAward, {0, B::kAwardBottom}));
  const PageAward& a = kAwards[lv];
  switch (a.kind) {
    case K::Gold:
      BuildGoldAward(holder, n, a.gold);
      break;
    case K::Card:
      BuildCardAward(holder, n, a);
      break;
    case K::Skin:
      BuildSkinAward(holder, n, a, groups[static_cast<int>(a.skin)]);
      break;
  }
  page->award = holder;

  GameObject* get =
      CaptionButton("collectGet" + n, obj, Place::At(L::kBottom, B::kGet, {0, B::kGetBottom}),
                    art::kClaimButton, "CLAIM");
  page->get = get->GetComponent<engine::Button>();
  get->SetActive(false);
}

}  // namespace

void RegisterBookTemplates(engine::Resources& resources) {
  resources.RegisterTemplate(Page::kItemPrefab, BuildCell);
}

void BuildCollectionBook(GameObject* canvas) {
  // The panel is also the pages' viewport: a page's parts sit four levels below it, so a gold
  // award's label shows over the whole book.
  GameObject* book = Layer("collectPanel", canvas);
  AddPicture(book, art::kBookPanel);
  auto* slide = book->AddComponent<SceneMoveTo>();
  slide->useLocal = true;
  slide->curve = curves::Smooth();

  GameObject* content =
      Node("collectContent", book,
           {L::kBottomLeft, L::kTopLeft, L::kLeft, {L::kScreenWidth * L::kMaps, 0}, {}});
  // The wear switches of each kind of skin, grouped so only one of a kind is worn.
  engine::ToggleGroup* groups[2] = {
      Node("collectPlayerSkins", book, Place::Centered({}))->AddComponent<engine::ToggleGroup>(),
      Node("collectDrillSkins", book, Place::Centered({}))->AddComponent<engine::ToggleGroup>()};
  for (int lv = 0; lv < L::kMaps; ++lv) BuildPage(content, lv, groups);
  auto* scroll = book->AddComponent<engine::ScrollRect>();
  scroll->vertical = false;
  scroll->content = engine::RectTransform::Of(content);
  scroll->viewport = engine::RectTransform::Of(book);

  TitleRibbon("collectTitle", book, Place::At(L::kTop, L::panel::kRibbon, {0, -L::kMargin}),
              "COLLECTION");
  PressButton("collectClose", book,
              Place::At(L::kTopRight, L::panel::kClose, {-L::kMargin, -L::kMargin}),
              art::kBtnClose);
  auto* menu = book->AddComponent<CollectionMenu>();
  menu->next =
      PressButton("collectNext", book, Place::Centered(B::kArrow, {B::kArrowX, 0}), art::kArrow)
          ->GetComponent<engine::Button>();
  GameObject* front =
      PressButton("collectFront", book, Place::Centered(B::kArrow, {-B::kArrowX, 0}), art::kArrow);
  front->localRotation(180);
  menu->front = front->GetComponent<engine::Button>();
  book->SetActive(false);
}

void BuildCollectionBindings(GameObject* global) {
  auto* book = global->AddComponent<CollectUIAdapter>();
  book->menu = Find("collectPanel");
  book->collectBtn = Find("collectBtn");
  book->close = Find("collectClose");
}

}  // namespace drelmoor::content
