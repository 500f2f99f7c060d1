#pragma once
// Behind and around the ground: the backdrop tiles, the level's sky and view pictures, the grass
// at the top of the shaft and the depth marks beside it (components of global entity 0).

#include <cmath>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_renderer.h"
#include "framework/component.h"

namespace drelmoor {

struct BackGrounds : IComponent {
  // A whole tile index; a broken (non-finite or far off) coordinate gives tile 0.
  static int TileIndex(float v) {
    constexpr float kFar = 1e6f;
    return std::isfinite(v) && std::abs(v) < kFar ? static_cast<int>(v) : 0;
  }

  const engine::Template* prefab = nullptr;
  int hashBase = 4000;
  // Tiles by `y + x * hashBase`; never removed.
  std::unordered_map<int, engine::ObjectRef> bgs;
  // World size of a tile.
  engine::Vec2 size{10.8f, 19.2f};

  int Key(int x, int y) const { return y + x * hashBase; }
  // Centre of tile (x, y).
  engine::Vec2 getWpos(int x, int y) const { return {size.x * x, -size.y * y - size.y * 0.5f}; }
  // The tile holding `wpos`: tile (x, y) reaches half a tile around its centre (x grows to the
  // right, y downward).
  engine::Vec2i GetIdx(engine::Vec2 wpos) const {
    return {TileIndex(std::floor(wpos.x / size.x + 0.5f)),
            TileIndex(std::floor((wpos.y + size.y * 0.5f) / -size.y + 0.5f))};
  }
  // The first and last tile (inclusive) that the world rectangle `r` reaches into; reaching
  // less than a ten-thousandth of a tile (a tenth of a pixel) into one is rounding, not reaching.
  struct Span {
    engine::Vec2i first, last;
  };
  Span TilesOver(const engine::Rect& r) const {
    constexpr float kHair = 1e-4f;
    const float left = r.x / size.x + 0.5f + kHair, right = (r.x + r.w) / size.x + 0.5f - kHair;
    const float top = -(r.y + r.h) / size.y + kHair, bottom = -r.y / size.y - kHair;
    return {{TileIndex(std::floor(left)), TileIndex(std::floor(top))},
            {TileIndex(std::ceil(right)) - 1, TileIndex(std::ceil(bottom)) - 1}};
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
