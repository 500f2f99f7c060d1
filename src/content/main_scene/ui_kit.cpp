/*
 * Builds the main scene's interface and world objects out of small steps that call one another.
 * Interface objects start in Node, which gives them a rect transform; AddPicture, AddBlock and
 * AddLabel then put a graphic on them, and the buttons, ribbons and popups are combinations of
 * those. World objects take the shorter path through WorldSprite and AddSprite and have a plain
 * position and scale instead. The builders keep no state of their own, but Art and Find go through
 * the global engine, so it must exist before they are called.
 */
#include "content/main_scene/ui_kit.h"

#include "content/main_scene/art.h"
#include "content/main_scene/deferred_image.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/screens/sound/botton_sound.h"
#include "toolkit/scene/buttton_scale.h"

namespace drelmoor::content {

namespace L = layout;

std::shared_ptr<engine::Sprite> Art(const std::string& path) {
  return engine::Engine::Get().resources().LoadSprite(path);
}

GameObject* Find(const std::string& name) {
  GameObject* o = engine::Engine::Get().FindObject(name);
  if (!o) engine::Log("main scene: no object named \"" + name + "\"");
  return o;
}

GameObject* Node(const std::string& name, GameObject* parent, const Place& p) {
  GameObject* o = GameObject::Create(name, parent);
  o->AddComponent<engine::RectTransform>()->Set(p.anchorMin, p.anchorMax, p.pivot, p.size, p.pos);
  return o;
}

GameObject* Layer(const std::string& name, GameObject* parent) {
  return Node(name, parent, Place::Fill());
}

engine::Image* AddPicture(GameObject* o, const std::string& art, engine::Color tint) {
  auto* image = o->AddComponent<DeferredImage>();
  image->art = art;
  image->color = tint;
  return image;
}

engine::Image* AddBlock(GameObject* o, engine::Color color) {
  auto* image = o->AddComponent<engine::Image>();
  // The white sprite takes on the tint, which gives a flat rectangle of exactly `color`.
  image->sprite = engine::Graphic::WhiteSprite();
  image->color = color;
  return image;
}

// The style is copied field by field, so a field added to LabelStyle has no effect until it is
// copied here too.
engine::Text* AddLabel(GameObject* o, const std::string& text, const style::LabelStyle& s) {
  auto* label = o->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = s.size;
  label->color = s.color;
  label->alignment = s.align;
  label->fontStyle = s.bold ? engine::FontStyle::Bold : engine::FontStyle::Normal;
  label->outline = s.outline;
  label->outlineColor = s.outlineColor;
  label->outlineWidth = s.outlineWidth;
  // Labels only show; presses go to the button or panel under them.
  label->raycastTarget(false);
  return label;
}

GameObject* Picture(const std::string& name, GameObject* parent, const Place& place,
                    const std::string& art) {
  GameObject* o = Node(name, parent, place);
  AddPicture(o, art);
  return o;
}

GameObject* Label(const std::string& name, GameObject* parent, const Place& place,
                  const std::string& text, const style::LabelStyle& s) {
  GameObject* o = Node(name, parent, place);
  AddLabel(o, text, s);
  return o;
}

GameObject* PressButton(const std::string& name, GameObject* parent, const Place& place,
                        const std::string& art, bool growsWhenPressed) {
  GameObject* o = Picture(name, parent, place, art);
  o->AddComponent<engine::Button>();
  o->AddComponent<BottonSound>();
  if (growsWhenPressed) o->AddComponent<ButttonScale>();
  return o;
}

GameObject* CaptionButton(const std::string& name, GameObject* parent, const Place& place,
                          const std::string& art, const std::string& caption,
                          const style::LabelStyle& s) {
  GameObject* o = PressButton(name, parent, place, art);
  // As a child of the button, the caption scales along with it when the press effect runs.
  Label(name + "Caption", o, Place::Fill(), caption, s);
  return o;
}

GameObject* IconButton(const std::string& name, GameObject* parent, const Place& place,
                       const std::string& icon, const std::string& caption) {
  // The caption is anchored to the button's bottom edge but pivots on its own top, so it hangs
  // outside the button's rectangle, the gap's width below it.
  GameObject* o = PressButton(name, parent, place, art::kBtnRound);
  Picture(name + "Icon", o, Place::Centered(L::start::kSideIcon), icon);
  Label(
      name + "Caption", o,
      Place{
          L::kBottom, L::kBottom, L::kTop, L::start::kSideCaption, {0, -L::start::kSideCaptionGap}},
      caption, style::Outlined(style::kSmall));
  return o;
}

GameObject* CloseButton(const std::string& name, GameObject* panel) {
  return PressButton(name, panel, Place::At(L::kTopRight, L::panel::kClose, L::panel::kCloseInset),
                     art::kBtnClose);
}

// The title's rectangle loses half the overlap at its bottom, which lifts its centre by a quarter:
// an overlap of 40 makes it 20 shorter and moves the text up by 10.
GameObject* TitleRibbon(const std::string& name, GameObject* parent, const Place& place,
                        const std::string& title) {
  GameObject* ribbon = Picture(name, parent, place, art::kRibbon);
  // The ribbon's band is above its folded ends.
  Label(name + "Text", ribbon, Place::Fill(0, 0, 0, L::panel::kRibbonOverlap / 2), title,
        style::Outlined(style::kRibbon));
  return ribbon;
}

GameObject* Ribbon(const std::string& name, GameObject* panel, const std::string& title) {
  // The ribbon's centre, not its edge, is placed above the panel's top. With a height of 120 and
  // an overlap of 40 it would reach from 100 above that edge to 20 below it.
  return TitleRibbon(
      name, panel,
      Place{L::kTop, L::kTop, L::kCenter, L::panel::kRibbon, {0, L::panel::kRibbonOverlap}}, title);
}

// The panel is a child of the dimmed root, so activating the root shows both. An empty title
// leaves the ribbon out, and the caller adds a close button with CloseButton if it wants one.
Popup MakePopup(const std::string& name, GameObject* parent, Vec2 size, const std::string& title,
                Vec2 pos) {
  Popup p;
  p.root = Layer(name, parent);
  AddBlock(p.root, style::kDim);
  p.panel = Picture(name + "Panel", p.root, Place::Centered(size, pos), art::kPanel);
  if (!title.empty()) Ribbon(name + "Title", p.panel, title);
  p.root->SetActive(false);
  return p;
}

engine::SpriteRenderer* AddSprite(GameObject* o, const std::string& art, int order) {
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  // The sprite is fetched at once, not deferred as in AddPicture, because callers read it straight
  // away: BuildDrillRig measures its height and BuildGrass hands it to a material. It can be null,
  // so test it before use.
  r->sprite = Art(art);
  r->sortingOrder = order;
  return r;
}

GameObject* WorldSprite(const std::string& name, GameObject* parent, const std::string& art,
                        Vec3 position, int order, float scale) {
  GameObject* o = GameObject::Create(name, parent);
  o->localPosition(position);
  // Only x and y are scaled; a caller that needs an uneven stretch sets localScale again
  // afterwards, as BuildGrass does.
  o->localScale({scale, scale, 1});
  AddSprite(o, art, order);
  return o;
}

}  // namespace drelmoor::content
