// The map screen: seven islands, one per map, from map 0 at the bottom to map 6 at the top of a
// vertical scroll, joined by winding roads; a numbered button on each island, the marker head
// over the current map's button, and the button that starts playing on the chosen map. The
// game dresses islands, buttons and roads locked or unlocked each time the screen opens.

#include <memory>
#include <string>

#include "content/main_scene/art.h"
#include "content/main_scene/curves.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/screens.h"
#include "content/main_scene/ui_kit.h"
#include "engine/core/behaviour.h"
#include "engine/media/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_rect.h"
#include "game/screens/start/show_map.h"

namespace drelmoor::content {
namespace {

namespace L = layout;
namespace M = layout::map_screen;

constexpr float kTipPop = 0.3f;  // seconds

// A piece of the scroll's content, its centre `y` pixels above the content's bottom.
Place OnMap(Vec2 size, float x, float y) {
  return {L::kBottom, L::kBottom, L::kCenter, size, {x, y}};
}
float IslandX(int map) {
  return map % 2 == 0 ? -M::kIslandX : M::kIslandX;
}
float IslandY(int map) {
  return M::kFirstIslandY + float(map) * M::kIslandStep;
}

// Turns the marker head's picture so its pointer aims at the button the head sits beside: the
// picture points right, so beside an odd map's button (to its right) it is mirrored. The head's
// own scale belongs to its pop-in animation, so the picture is a child of its own.
class FaceTheButton : public engine::Behaviour {
 public:
  void LateUpdate(float /*dt*/) override {
    GameObject* head = gameObject()->parent();
    if (!head) return;
    const float facing = head->localPosition().x > 0 ? -1.0f : 1.0f;
    const Vec3 s = gameObject()->localScale();
    if (s.x * facing < 0) gameObject()->localScale({-s.x, s.y, s.z});
  }
};

// The marker head pops in while "isShow" is up and vanishes while it is down.
std::shared_ptr<engine::AnimatorController> TipHeadAnimations() {
  auto set = std::make_shared<engine::AnimatorController>("tipHead");
  set->AddState("hidden", {}, 0, false).scale = engine::AnimationCurve::Constant(0, kTipPop, 0);
  set->AddState("shown", {}, 0, false).scale = curves::PopIn(kTipPop);
  set->AddTransition("hidden", "shown", "isShow", true);
  set->AddTransition("shown", "hidden", "isShow", false);
  return set;
}

void BuildIslands(GameObject* content) {
  // Roads first, so the islands cover their ends.
  for (int j = 0; j + 1 < L::kMaps; ++j) {
    Picture("mapRoad" + std::to_string(j), content,
            OnMap(M::kRoad, 0, (IslandY(j) + IslandY(j + 1)) / 2), art::kRoadsUnlocked[j % 2]);
  }
  for (int i = 0; i < L::kMaps; ++i) {
    const std::string n = std::to_string(i);
    GameObject* island = Picture("mapIslandPic" + n, content,
                                 OnMap(M::kIsland, IslandX(i), IslandY(i)), art::kIslands[i]);
    GameObject* button = CaptionButton(
        "mapIsland" + n, island, Place::Centered(M::kButton, {0, M::kButtonY}),
        art::kMapButtonUnlocked, std::to_string(i + 1), style::Outlined(style::kTitle));
    // A locked map's button has a picture of its own; the disabled tint would muddy it.
    button->GetComponent<engine::Button>()->colors.disabledColor = style::kWhite;
    if (i == 0) {
      // Where the game puts it beside an even map's button.
      const Vec2 beside{-ShowMap::kTipOffsetX, ShowMap::kTipOffsetY};
      GameObject* tip = Node("mapTipHead", button, Place::Centered(M::kTipHead, beside));
      tip->AddComponent<engine::Animator>()->controller(TipHeadAnimations());
      Picture("mapTipHeadPic", tip, Place::Fill(), art::kTipHead)->AddComponent<FaceTheButton>();
    }
  }
}

}  // namespace

void BuildMapScreen(GameObject* canvas) {
  GameObject* screen = Layer("mapScreen", canvas);
  AddPicture(screen, art::kSea);

  GameObject* view = Node("mapScroll", screen, Place::Fill(0, 0, M::kScrollTop, M::kScrollBottom));
  view->AddComponent<engine::RectMask2D>();
  // Clear, but it takes presses: a drag anywhere in the view scrolls it.
  AddBlock(view, style::kClear);
  GameObject* content =
      Node("mapContent", view,
           {L::kBottomLeft, L::kBottomRight, L::kBottom, {0, M::kContentHeight}, {}});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->horizontal = false;
  scroll->content = engine::RectTransform::Of(content);
  BuildIslands(content);

  TitleRibbon("mapTitle", screen, Place::At(L::kTop, L::panel::kRibbon, {0, -L::kMargin}),
              "CHOOSE A MINE");
  CaptionButton("mapGo", screen, Place::At(L::kBottom, M::kGo, {0, M::kGoBottom}), art::kBtnGreen,
                "PLAY!");
  CloseButton("mapClose", screen);
  screen->SetActive(false);
}

}  // namespace drelmoor::content
