#include "game/digsite/dig/dig_the_hole.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/world.h"
#include "game/digsite/dig/cell_clean.h"
#include "game/digsite/ground.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {
namespace {

// The cells the shaft works on. The ground around the shaft is generated just before it is dug,
// so a missing cell is a fault upstream: it is skipped and reported once per shaft.
class ShaftCells {
 public:
  explicit ShaftCells(const Grounds& grounds) : grounds_(grounds) {}

  EntityPtr Get(int x, int y) {
    EntityPtr cell = grounds_.Get(x, y);
    if (!cell && missing_++ == 0) firstMissing_ = {x, y};
    return cell;
  }

  // Cleans the cell and its neighbours right, left, down-left, down-right and down, in this
  // order; returns the cell.
  EntityPtr CleanAround(int x, int y) {
    EntityPtr cell = Get(x, y);
    CellClean::CleanCell(cell);
    CellClean::CleanCell(Get(x - 1, y + 1));
    CellClean::CleanCell(Get(x + 1, y - 1));
    CellClean::CleanCell(Get(x + 1, y));
    CellClean::CleanCell(Get(x, y + 1));
    CellClean::CleanCell(Get(x + 1, y + 1));
    return cell;
  }

  void Deactivate(int x, int y) {
    if (EntityPtr cell = Get(x, y))
      if (auto active = cell->Get<Active>()) active->value = false;
  }

  void ReportMissing(int depth) const {
    if (missing_ == 0) return;
    engine::Log("shaft of depth " + std::to_string(depth) + ": " + std::to_string(missing_) +
                " cell lookups found no ground, first at (" + std::to_string(firstMissing_.x) +
                ", " + std::to_string(firstMissing_.y) + "); those cells were skipped");
  }

 private:
  const Grounds& grounds_;
  int missing_ = 0;
  engine::Vec2i firstMissing_{};
};

// A hollow cell drawn with a straight cut.
void Cut(const EntityPtr& cell, engine::Vec2 halfValue, engine::Vec2 halfDir) {
  if (!cell) return;
  auto ground = cell->Get<Ground>();
  if (!ground) return;
  ground->cutInverse = true;
  ground->halfValue = halfValue;
  ground->halfDir = halfDir;
}

engine::SpriteRenderer* RendererOf(engine::GameObject* obj) {
  if (auto* r = obj->GetComponent<engine::SpriteRenderer>()) return r;
  return obj->GetComponentInChildren<engine::SpriteRenderer>(true);
}

// The two fillets that round off the bottom corners of the shaft: made on the first shaft,
// reused (and shown again) by every later one.
void PlaceFillets(World& world, Grounds& grounds, int depth) {
  auto sprite = engine::Engine::Get().resources().LoadSprite(
      "Texture/Bgs/fillet" + std::to_string(CellClean::MapNumber(world)));
  for (int k = 0; k < 2; ++k) {
    if (!grounds.conners[k]) {
      if (!grounds.connerPrefab) {
        engine::LogOnce("shaft.nofillet", "shaft: no fillet template, the corners stay square");
        return;
      }
      grounds.conners[k] = grounds.connerPrefab->Instantiate(nullptr);
    }
    engine::GameObject* fillet = grounds.conners[k].get();
    if (!fillet) continue;
    fillet->SetActive(true);
    engine::SpriteRenderer* renderer = RendererOf(fillet);
    if (renderer && sprite) renderer->sprite = sprite;
    // The fillets darken with depth like the cells around them.
    if (renderer && renderer->material) renderer->material->SetFloat("_Max", Ground::max);
    const engine::Vec2 px =
        renderer && renderer->sprite ? renderer->sprite->size() : engine::Vec2{};
    const float side = k == 0 ? -1.0f : 1.0f;
    const float x = (grounds.size - px.x * 0.005f) * side;
    const float y = -(grounds.size * static_cast<float>(depth / 2) - px.y * 0.005f) -
                    grounds.size * static_cast<float>(depth % 2) * 0.5f;
    fillet->position({x, y, 0});
    // The right fillet is the left one mirrored.
    fillet->localScale({k == 0 ? 1.0f : -1.0f, 1, 1});
  }
}

}  // namespace

void DigTheHole::Execute() {
  const EntityPtr& g = global();
  const int d = g->Need<FirstDigging>().depth;
  const int n = g->Need<FirstDigging>().GetDepth();
  Grounds& grounds = g->Need<Grounds>();
  ShaftCells cells(grounds);

  // The centre line and the cells beside it are open space: not drawn at all.
  for (int i = 0; i < n; ++i) {
    cells.CleanAround(i, i);
    cells.Deactivate(i, i);
  }
  for (int i = 0; i < d / 2; ++i) {
    cells.CleanAround(i, i + 1);
    cells.Deactivate(i, i + 1);
    cells.Deactivate(i + 1, i);
  }
  // The side walls: half cells whose open half faces the shaft, mirrored left and right.
  for (int i = 0; i < n; ++i) {
    EntityPtr right = cells.CleanAround(i - 1, i + 1);
    EntityPtr left = cells.CleanAround(i + 1, i - 1);
    Cut(right, {0.5f, 1}, {0, 0});
    Cut(left, {0.5f, 1}, {1, 0});
  }
  // The floor: two half-height cells under an odd shaft, a centre cell with two corner halves
  // under an even one.
  if (d % 2 != 0) {
    EntityPtr a = cells.CleanAround(n, n - 1);
    EntityPtr b = cells.CleanAround(n - 1, n);
    Cut(a, {1, 0.5f}, {0, 1});
    Cut(b, {1, 0.5f}, {0, 1});
  } else {
    EntityPtr centre = cells.CleanAround(n, n);
    EntityPtr right = cells.CleanAround(n - 1, n + 1);
    EntityPtr left = cells.CleanAround(n + 1, n - 1);
    Cut(centre, {1, 0.5f}, {0, 1});
    Cut(right, {0.5f, 0.5f}, {0, 1});
    Cut(left, {0.5f, 0.5f}, {1, 1});
  }
  cells.ReportMissing(d);

  PlaceFillets(*world(), grounds, d);
}

}  // namespace drelmoor
