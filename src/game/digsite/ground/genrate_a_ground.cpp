#include "game/digsite/ground/genrate_a_ground.h"

#include <memory>
#include <string>

#include "engine/core/log.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/world.h"
#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"
#include "toolkit/helpers/gobj_pool.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {
namespace {

// The shader whose drawer shapes a cell from its parameters.
constexpr const char* kCellShader = "Ground";

NullAddInfo nullAddInfo;
AddNormal addNormal;
AddDoubleEarning addDoubleEarning;

std::string Cell(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

// Puts the cell's picture on its object, sized to one cell, and places it.
void Dress(engine::GameObject& obj, const Grounds& grounds, int x, int y) {
  obj.position(engine::Vec3(grounds.GetWPos(x, y)));
  auto* renderer = obj.GetComponent<engine::SpriteRenderer>();
  if (!renderer) {
    engine::LogOnce("ground.norenderer", "ground: the cell object has no sprite renderer");
    return;
  }
  if (grounds.groundUI) {
    renderer->sprite = grounds.groundUI;
  } else {
    engine::LogOnce("ground.nosprite", "ground: no cell picture yet; cells keep the one they have");
  }
  if (renderer->sprite) {
    const engine::Vec2 px = renderer->sprite->size();
    if (px.x > 0 && px.y > 0)
      obj.localScale({grounds.size * 101 / px.x, grounds.size * 101 / px.y, 1});
  }
  // Every cell draws its own shape, so it needs a material of its own.
  if (!renderer->material)
    renderer->material = std::make_shared<engine::Material>(kCellShader);
  else if (renderer->material.use_count() > 1)
    renderer->material = std::make_shared<engine::Material>(*renderer->material);
}

}  // namespace

std::array<IAddOtherInfo*, 3> GenrateAGround::funcs{&nullAddInfo, &addNormal, &addDoubleEarning};

EntityPtr GenrateAGround::Genrate(World& world, Grounds& grounds, int x, int y) {
  EntityPtr cell = world.AddEntity();
  cell->Add<Active>();
  cell->Add<Ground>();
  auto id = cell->Add<Id>();
  id->x = x;
  id->y = y;

  auto renderd = cell->Add<RenderdObject>();
  engine::GameObject* obj = nullptr;
  // Without a template only an idle pooled object can serve. With neither, the cell still exists
  // for the game (digging, finds); it is just not drawn.
  if (grounds.groundPrefab || !GOBJPool::queue.empty()) obj = GOBJPool::Take(grounds.groundPrefab);
  if (obj) {
    renderd->value = obj;
    Dress(*obj, grounds, x, y);
  } else {
    engine::LogOnce("ground.noobject", "ground: no cell template; cells are not drawn");
  }

  grounds.Set(x, y, cell);

  const int which = idx;
  IAddOtherInfo* strategy =
      which >= 0 && which < static_cast<int>(funcs.size()) ? funcs[which] : nullptr;
  if (!strategy) {
    engine::LogOnce(
        "ground.nostrategy." + std::to_string(which),
        "ground: no placement strategy " + std::to_string(which) + "; new cells hold nothing");
    return cell;
  }
  try {
    strategy->Add(world, cell, x, y);
  } catch (const std::exception& e) {
    engine::Log("error: placing the contents of cell " + Cell(x, y) + " failed: " + e.what());
    throw;
  } catch (...) {
    engine::Log("error: placing the contents of cell " + Cell(x, y) + " failed");
    throw;
  }
  return cell;
}

}  // namespace drelmoor
