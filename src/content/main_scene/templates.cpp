// The templates the game instantiates by resource path: the flying gold label of a find, an
// entry of the result list, a backdrop tile and a depth mark. Each root is a scene entity with
// the adapters its entity needs, so the game can also make entities of them.

#include "content/main_scene/templates.h"

#include <memory>

#include "content/main_scene/art.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/ui_kit.h"
#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene_entity.h"
#include "game/progression/item_gold_ui.h"
#include "toolkit/sync/sync_adapters.h"
#include "toolkit/tweens/tween_adapters.h"

namespace drelmoor::content {
namespace {

namespace L = layout;

namespace gold_label {
constexpr Vec2 kSize{300, 110};
constexpr Vec2 kItem{100, 100};
constexpr Vec2 kText{200, 100};
constexpr Vec2 kExtra{90, 56};
}  // namespace gold_label

// A find's gold flying up from where it was dug: its picture (set by the game), the amount in
// the plain style and, for finds blown up by an explosive, the outlined style; the marker of a
// doubled boss tap.
GameObject* BuildGoldLabel(GameObject* parent) {
  namespace G = gold_label;
  GameObject* root = Node("goldUI", parent, Place::Centered(G::kSize));
  root->AddComponent<SceneEntity>();
  root->AddComponent<PositionAdapter>();
  root->AddComponent<ScaleAdapter>();
  root->AddComponent<RenderdObjectAdapter>();
  root->AddComponent<MoveToAdapter>();
  root->AddComponent<ScaleToAdapter>();
  root->AddComponent<ActiveAdapter>();
  auto parts = std::make_shared<ItemGoldUI>();
  parts->image =
      Node("goldUIItem", root, Place::At(L::kLeft, G::kItem))->AddComponent<engine::Image>();
  const auto text =
      style::Aligned(style::Outlined(style::kLarge, style::kGold), engine::TextAnchor::MiddleLeft);
  auto plain = text;
  plain.outline = false;
  GameObject* gold = Label("goldUIGold", root, Place::At(L::kRight, G::kText), "", plain);
  GameObject* outlined = Label("goldUIGoldOutline", root, Place::At(L::kRight, G::kText), "", text);
  outlined->SetActive(false);
  parts->gold = gold->GetComponent<engine::Text>();
  parts->gold_outline = outlined->GetComponent<engine::Text>();
  GameObject* extra =
      Picture("goldUIExtra", root, Place::At(L::kTopRight, G::kExtra), art::kBadgeRed);
  Label("goldUIExtraTxt", extra, Place::Fill(), "x2", style::Outlined(style::kTiny));
  extra->SetActive(false);
  parts->extra = extra;
  // The game fills the picture and the amounts through these parts.
  root->AddComponent<ItemGoldUIAdapter>()->value = parts;
  return root;
}

// One kind of find in the result list: its picture (child 0), the count (child 1) and the
// "new" or "rare" tag (child 2). The list's grid sizes the entry.
GameObject* BuildOverHead(GameObject* parent) {
  namespace R = L::result;
  GameObject* root = Node("overHead", parent, Place::Centered(R::kCell));
  root->AddComponent<SceneEntity>();
  root->AddComponent<RenderdObjectAdapter>();
  root->AddComponent<ActiveAdapter>();
  AddPicture(root, art::kSlot);
  Node("overHeadItem", root, Place::Centered(R::kEntryItem, {0, R::kEntryItemY}))
      ->AddComponent<engine::Image>();
  Label("overHeadNum", root, Place::At(L::kBottom, R::kEntryCount, {0, 0}), "",
        style::Outlined(style::kBody));
  Picture("overHeadTag", root, Place::At(L::kTopRight, R::kEntryTag, R::kEntryTagPos),
          art::kNewTag);
  return root;
}

// A tile of the deep-earth backdrop. Its material darkens the earth with depth down to the
// current map's bottom ("_Max") and needs the tile's half height ("_HalfHight"); each tile has a
// material of its own, since a tile keeps the map it was made for.
GameObject* BuildBackdropTile(GameObject* parent) {
  GameObject* root = GameObject::Create("bg", parent);
  root->AddComponent<SceneEntity>();
  root->AddComponent<RenderdObjectAdapter>();
  auto* r = AddSprite(root, art::kBackdrop, L::world::kOrderBackdrop);
  r->material = std::make_shared<engine::Material>(kBackdropShader);
  r->material->mainTexture = r->sprite;
  return root;
}

// The label of a depth mark shows only while the whole of its text is on the screen. The marks
// stand beside the shaft near the screen's right edge, and the camera follows the miner sideways,
// so without this a label would be cut at the edge for as long as the miner digs to the left.
class WholeInView : public engine::Behaviour {
 public:
  void LateUpdate(float /*dt*/) override {
    auto* text = gameObject()->GetComponent<engine::Text>();
    auto* rect = engine::RectTransform::Of(gameObject());
    if (!text || !rect) return;
    text->enabled(Fits(*text, *rect));
  }

 private:
  static bool Fits(engine::Text& text, engine::RectTransform& rect) {
    engine::Rect shown;
    const float width = rect.rect().w;
    if (!engine::Camera::main() || width <= 0 || !text.ScreenRect(shown)) return true;
    // The text starts at the rectangle's left edge and may run past its right one.
    const float perPixel = shown.w / width;
    const float edge = text.outline ? text.outlineWidth * perPixel : 0;
    const float left = shown.x - edge;
    const float right = shown.x + text.preferredWidth() * perPixel + edge;
    return left >= 0 && right <= engine::Engine::Get().screenSize().x;
  }
};

// A depth mark beside the shaft: the depth's label (child 0) and the tick (child 1), whose
// scale the game sets to the tick's length in hundredths of a unit.
GameObject* BuildDepthMark(GameObject* parent) {
  namespace D = L::depth_mark;
  GameObject* root = GameObject::Create("meter", parent);
  root->AddComponent<SceneEntity>();
  root->AddComponent<RenderdObjectAdapter>();
  GameObject* label = GameObject::Create("meterLabel", root);
  label->localPosition(D::kLabel);
  AddLabel(
      label, "",
      style::Aligned(style::Outlined(style::kBody, style::kCream), engine::TextAnchor::MiddleLeft));
  label->AddComponent<WholeInView>();
  GameObject* tick = GameObject::Create("meterTick", root);
  GameObject* shape = GameObject::Create("meterTickShape", tick);
  shape->localScale({D::kTickShapeScale, D::kTickShapeScale, 1});
  AddSprite(shape, art::kTick, L::world::kOrderMarks);
  return root;
}

}  // namespace

void RegisterTemplates(engine::Resources& resources) {
  resources.RegisterTemplate(kGoldLabelTemplate, BuildGoldLabel);
  resources.RegisterTemplate(kOverHeadTemplate, BuildOverHead);
  resources.RegisterTemplate(kBackdropTemplate, BuildBackdropTile);
  resources.RegisterTemplate(kDepthMarkTemplate, BuildDepthMark);
  RegisterBookTemplates(resources);
  RegisterDigTemplates(resources);
}

}  // namespace drelmoor::content
