// The collection book: a full-screen panel that slides up, with a horizontal scroll of seven
// pages, one per map, each one screen wide. A page shows the four finds that complete it, the
// grid its finds are laid out in (the book builds the cells when it is first opened), the award
// and the button that claims it.

#include <string>

#include "content/main_scene/art.h"
#include "content/main_scene/curves.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/screens.h"
#include "content/main_scene/ui_kit.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "toolkit/scene/rotate.h"
#include "toolkit/scene/scene_move_to.h"

namespace drelmoor::content {
namespace {

namespace L = layout;
namespace B = layout::book;

constexpr int kNeeded = 4;
constexpr int kGridColumns = 3;

// A slot for one find: background (child 0), the got-it mark (child 1), the find (child 2).
void BuildNeededSlot(GameObject* page, const std::string& name, float x) {
  GameObject* slot = Node(name, page, Place::At(L::kTop, B::kSlot, {x, -B::kSlotsTop}));
  Picture(name + "Bg", slot, Place::Fill(), art::kSlot);
  Picture(name + "Got", slot, Place::At(L::kBottomRight, B::kSlotMark, B::kSlotMarkPos),
          art::kCheck)
      ->SetActive(false);
  Node(name + "Item", slot, Place::Centered(B::kSlotItem))->AddComponent<engine::Image>();
}

void BuildPage(GameObject* content, int lv) {
  const std::string n = std::to_string(lv);
  GameObject* page = Node("collectPage" + n, content,
                          {L::kBottomLeft,
                           L::kTopLeft,
                           L::kLeft,
                           {L::kScreenWidth, 0},
                           {float(lv) * L::kScreenWidth, 0}});
  GameObject* name =
      TitleRibbon("collectNameBG" + n, page, Place::At(L::kTop, B::kTitle, {0, -B::kTitleTop}),
                  "MINE " + std::to_string(lv + 1));
  Node("collectNameImg" + n, name, Place::Centered({}))->AddComponent<engine::Image>();

  Label("collectNeedCaption" + n, page,
        Place::At(L::kTop, B::kNeedCaption, {0, -B::kNeedCaptionTop}),
        "Discover these four:", style::OnPanel(style::kBody, true));
  for (int k = 0; k < kNeeded; ++k) {
    const float x = (float(k) - (kNeeded - 1) / 2.0f) * B::kSlotStep;
    BuildNeededSlot(page, "collectNeed" + n + "_" + std::to_string(k), x);
  }

  GameObject* gridBack = Picture("collectGridBG" + n, page,
                                 Place::At(L::kTop, B::kGrid, {0, -B::kGridTop}), art::kBoard);
  auto* grid = Layer("collectGrid" + n, gridBack)->AddComponent<engine::GridLayoutGroup>();
  grid->cellSize = B::kGridCell;
  grid->spacing = B::kGridSpacing;
  grid->padding = {B::kGridPadding, B::kGridPadding, B::kGridPadding, B::kGridPadding};
  grid->childAlignment = engine::TextAnchor::MiddleCenter;
  grid->constraint = engine::GridLayoutGroup::Constraint::FixedColumnCount;
  grid->constraintCount = kGridColumns;

  // It turns about its middle, which is the award's.
  GameObject* light = Picture(
      "collectLight" + n, page,
      {L::kBottom, L::kBottom, L::kCenter, B::kLight, {0, B::kAwardBottom + B::kAward.y / 2}},
      art::kShine);
  light->AddComponent<Rotate>();
  light->SetActive(false);
  // The award sits on the holder's first child: its picture (child 0) and the claimed mark.
  GameObject* holder =
      Node("collectAward" + n, page, Place::At(L::kBottom, B::kAward, {0, B::kAwardBottom}));
  GameObject* award = Layer("collectAwardItem" + n, holder);
  Picture("collectAwardPic" + n, award, Place::Fill(), art::kChest);
  Picture("collectAwardGot" + n, award, Place::At(L::kBottomRight, B::kAwardMark), art::kCheck)
      ->SetActive(false);

  CaptionButton("collectGet" + n, page, Place::At(L::kBottom, B::kGet, {0, B::kGetBottom}),
                art::kBtnGreen, "CLAIM")
      ->SetActive(false);
}

}  // namespace

void BuildCollectionBook(GameObject* canvas) {
  GameObject* book = Layer("collectPanel", canvas);
  AddPicture(book, art::kPanel);
  auto* slide = book->AddComponent<SceneMoveTo>();
  slide->useLocal = true;
  slide->curve = curves::Smooth();

  GameObject* view = Node("collectViewport", book, Place::Fill(0, 0, B::kViewTop, B::kViewBottom));
  view->AddComponent<engine::RectMask2D>();
  AddBlock(view, style::kClear);
  GameObject* content =
      Node("collectContent", view,
           {L::kBottomLeft, L::kTopLeft, L::kLeft, {L::kScreenWidth * L::kMaps, 0}, {}});
  for (int lv = 0; lv < L::kMaps; ++lv) BuildPage(content, lv);
  auto* scroll = book->AddComponent<engine::ScrollRect>();
  scroll->vertical = false;
  scroll->content = engine::RectTransform::Of(content);
  scroll->viewport = engine::RectTransform::Of(view);

  TitleRibbon("collectTitle", book, Place::At(L::kTop, L::panel::kRibbon, {0, -L::kMargin}),
              "COLLECTION");
  PressButton("collectClose", book,
              Place::At(L::kTopRight, L::panel::kClose, {-L::kMargin, -L::kMargin}),
              art::kBtnClose);
  PressButton("collectNext", book, Place::Centered(B::kArrow, {B::kArrowX, 0}), art::kArrow);
  PressButton("collectFront", book, Place::Centered(B::kArrow, {-B::kArrowX, 0}), art::kArrow)
      ->localRotation(180);
  book->SetActive(false);
}

}  // namespace drelmoor::content
