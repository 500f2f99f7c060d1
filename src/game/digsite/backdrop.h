#pragma once
// Behind and around the ground: the backdrop tiles, the level's sky and view pictures, the grass
// at the top of the shaft and the depth marks beside it (components of global entity 0).

#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "framework/component.h"
#include "toolkit/helpers/math_helper.h"

namespace drelmoor {

struct BackGrounds : IComponent {
  const engine::Template* prefab = nullptr;
  int hashBase = 4000;
  // Tiles by `y + x * hashBase`; never removed.
  std::unordered_map<int, engine::ObjectRef> bgs;
  // World size of a tile.
  engine::Vec2 size{10.8f, 19.2f};
  // Offsets from the camera whose tiles must exist, in the order they are checked.
  std::vector<engine::Vec2> simplePoints{
      {5.2f, 9.6f}, {-5.2f, 9.6f}, {0, -9.6f}, {5.2f, -9.6f}, {-5.2f, -9.6f}};

  int Key(int x, int y) const { return y + x * hashBase; }
  // Centre of tile (x, y).
  engine::Vec2 getWpos(int x, int y) const { return {size.x * x, -size.y * y - size.y * 0.5f}; }
  engine::Vec2i GetIdx(engine::Vec2 wpos) const {
    return {MathHelper::ToInt(wpos.x / size.x),
            MathHelper::ToInt((wpos.y + size.y * 0.5f) / -size.y)};
  }
  bool Has(int x, int y) const { return bgs.count(Key(x, y)) != 0; }
};

// The current map's sky and view pictures.
struct BGUI : IComponent {
  engine::Ref<engine::SpriteRenderer> sky;
  std::vector<engine::Ref<engine::SpriteRenderer>> bg;
};

// The grass at the surface: the middle piece over the shaft and the two beside it.
struct GrassUI : IComponent {
  engine::ObjectRef center;
  engine::Ref<engine::SpriteRenderer> left;
  engine::Ref<engine::SpriteRenderer> right;
  // Every grass picture; the level display gives them the map's grass sprite.
  std::vector<engine::Ref<engine::SpriteRenderer>> alls;

  // true before a run: the middle piece covers the shaft; false once the shaft is dug: the side
  // pieces are cut back to the shaft's edges.
  void active(bool v);
};

struct MeterMarks : IComponent {
  const engine::Template* prefab = nullptr;
  // The marks of the current run.
  std::vector<engine::ObjectRef> marks;
};

}  // namespace drelmoor
