#pragma once
// The small shapes the main scene is built from, so each screen reads as a list of its parts:
// rectangles placed against their parent, pictures, labels, buttons that grow while pressed,
// popups with a dimmed screen, a panel, a title ribbon and a close button, and world sprites.

#include <memory>
#include <string>

#include "content/main_scene/layout.h"
#include "content/main_scene/style.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {
class Image;
class Sprite;
class SpriteRenderer;
class Text;
}  // namespace engine

namespace drelmoor::content {

using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

// Where a rectangle sits in its parent's rectangle (see engine/ui/rect_transform.h).
struct Place {
  Vec2 anchorMin, anchorMax, pivot, size, pos;

  // Anchored and pivoted at the same point of the parent (kTop: hangs from the parent's top
  // edge, `pos` measured downward with negative y).
  static Place At(Vec2 anchor, Vec2 size, Vec2 pos = {}) {
    return {anchor, anchor, anchor, size, pos};
  }
  static Place Centered(Vec2 size, Vec2 pos = {}) { return At(layout::kCenter, size, pos); }
  // Stretched over the parent, kept `left`, `right`, `top`, `bottom` pixels inside its edges.
  static Place Fill(float left = 0, float right = 0, float top = 0, float bottom = 0) {
    return {{0, 0},
            {1, 1},
            layout::kCenter,
            {-(left + right), -(top + bottom)},
            {(left - right) / 2, (bottom - top) / 2}};
  }
  // Stretched along the parent's top edge, `height` tall, `gap` below it.
  static Place TopBand(float height, float gap = 0) {
    return {{0, 1}, {1, 1}, layout::kTop, {0, height}, {0, -gap}};
  }
};

// The picture at a resource path (null, and logged once, when the file is missing).
std::shared_ptr<engine::Sprite> Art(const std::string& path);
// The object named `name` anywhere in the scene, inactive ones included, or null (logged).
GameObject* Find(const std::string& name);

// --- interface ---
// An interface object with a rect transform.
GameObject* Node(const std::string& name, GameObject* parent, const Place& place);
// A node stretched over its parent (screens, layers).
GameObject* Layer(const std::string& name, GameObject* parent);
// A picture on `o`, stretched over its rectangle; read from its file when it first shows.
engine::Image* AddPicture(GameObject* o, const std::string& art,
                          engine::Color tint = style::kWhite);
// A plain coloured rectangle on `o` (fades, dimming layers, bars).
engine::Image* AddBlock(GameObject* o, engine::Color color);
engine::Text* AddLabel(GameObject* o, const std::string& text, const style::LabelStyle& s);
GameObject* Picture(const std::string& name, GameObject* parent, const Place& place,
                    const std::string& art);
GameObject* Label(const std::string& name, GameObject* parent, const Place& place,
                  const std::string& text, const style::LabelStyle& s);
// A pressable picture: the engine button (pressed and disabled looks) and, unless something
// else animates its scale, the press-and-grow effect.
GameObject* PressButton(const std::string& name, GameObject* parent, const Place& place,
                        const std::string& art, bool growsWhenPressed = true);
// A button with a caption across it.
GameObject* CaptionButton(const std::string& name, GameObject* parent, const Place& place,
                          const std::string& art, const std::string& caption,
                          const style::LabelStyle& s = style::Outlined(style::kButton));
// A round button with an icon and a caption under it.
GameObject* IconButton(const std::string& name, GameObject* parent, const Place& place,
                       const std::string& icon, const std::string& caption);
// The red round close button on the top-right corner of `panel`.
GameObject* CloseButton(const std::string& name, GameObject* panel);

struct Popup {
  GameObject* root = nullptr;   // the whole screen, dimmed; inactive
  GameObject* panel = nullptr;  // the panel in its middle
};
// A modal popup: the dimmed screen (it also swallows presses that miss the panel), a panel of
// `size` at `pos` from the centre and a ribbon with `title` over the panel's top edge.
Popup MakePopup(const std::string& name, GameObject* parent, Vec2 size, const std::string& title,
                Vec2 pos = {});
// A ribbon with `title` across it.
GameObject* TitleRibbon(const std::string& name, GameObject* parent, const Place& place,
                        const std::string& title);
// A title ribbon over the top edge of `panel`.
GameObject* Ribbon(const std::string& name, GameObject* panel, const std::string& title);

// --- world ---
engine::SpriteRenderer* AddSprite(GameObject* o, const std::string& art, int order);
GameObject* WorldSprite(const std::string& name, GameObject* parent, const std::string& art,
                        Vec3 position, int order, float scale = 1);

}  // namespace drelmoor::content
