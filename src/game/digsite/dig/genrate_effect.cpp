#include "game/digsite/dig/genrate_effect.h"

#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/media/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "framework/errors.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/digsite/dig/cell_clean.h"
#include "game/digsite/first_digging.h"
#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/setup/tables/resouse_config.h"
#include "toolkit/sync/render_components.h"

namespace drelmoor {
namespace {

// An effect entity from its template; null (logged once per template) when the template is
// missing or is not a scene entity, so a missing effect never stops a dig.
EntityPtr Make(World& world, const std::string& path) {
  try {
    return WorldEx::AddEntity(world, path);
  } catch (const NotFoundEntitiyPrefabException& e) {
    engine::LogOnce("effect:" + path, std::string("effect not shown: ") + e.what());
    return nullptr;
  }
}

// Puts the effect's object at `pos`, and its Position too when it has one, so the position sync
// keeps it there.
void Place(const EntityPtr& effect, engine::Vec3 pos) {
  if (auto position = effect->Get<Position>()) position->value = pos;
  if (engine::GameObject* obj = CellClean::ObjectOf(effect)) obj->position(pos);
}

// Gives every renderer of the effect a material of its own with `texture` as its main texture.
// The template's material is shared by all copies of the template, and effects of different finds
// play side by side, so it is copied rather than changed. A particle system draws the main
// texture unless its template gave it a sprite of its own.
void SetMainTexture(const EntityPtr& effect, const std::shared_ptr<engine::Sprite>& texture) {
  engine::GameObject* obj = CellClean::ObjectOf(effect);
  if (!obj || !texture) return;
  auto own = [&](std::shared_ptr<engine::Material>& material) {
    material = material ? std::make_shared<engine::Material>(*material)
                        : std::make_shared<engine::Material>();
    material->mainTexture = texture;
  };
  for (auto* r : obj->GetComponentsInChildren<engine::SpriteRenderer>(true)) own(r->material);
  for (auto* p : obj->GetComponentsInChildren<engine::ParticleSystem>(true)) own(p->material);
}

std::shared_ptr<engine::Sprite> LoadSprite(const std::string& path) {
  return engine::Engine::Get().resources().LoadSprite(path);
}

}  // namespace

EntityPtr GenrateEffect::GenrateDigGround(World& world, int x, int y) {
  EntityPtr g = world.GetGlobal(0);
  auto grounds = g ? g->Get<Grounds>() : nullptr;
  if (!grounds) return nullptr;
  EntityPtr effect = Make(world, "Prefabs/Effect/digGroundEffect");
  if (!effect) return nullptr;
  Place(effect, engine::Vec3(grounds->GetWPos(x, y)));
  SetMainTexture(effect,
                 LoadSprite("Texture/Bgs/earth" + std::to_string(CellClean::MapNumber(world))));
  return effect;
}

EntityPtr GenrateEffect::GenrateDigHoleEnd(World& world) {
  EntityPtr g = world.GetGlobal(0);
  auto grounds = g ? g->Get<Grounds>() : nullptr;
  auto digging = g ? g->Get<FirstDigging>() : nullptr;
  if (!grounds || !digging) return nullptr;
  EntityPtr effect = Make(world, "Prefabs/Effect/digHoleEndEffect");
  if (!effect) return nullptr;
  Place(effect, {0, grounds->size * static_cast<float>(-digging->depth) * 0.5f - 0.2f, -2});
  return effect;
}

EntityPtr GenrateEffect::GenrateEatItem(World& world, const EntityPtr& cell) {
  if (!cell) return nullptr;
  EntityPtr effect = Make(world, "Prefabs/Effect/eatItemEffect");
  if (!effect) return nullptr;
  engine::Vec3 at{};
  if (engine::GameObject* obj = CellClean::ObjectOf(cell)) {
    at = obj->position();
  } else if (auto id = cell->Get<Id>()) {
    EntityPtr g = world.GetGlobal(0);
    if (auto grounds = g ? g->Get<Grounds>() : nullptr)
      at = engine::Vec3(grounds->GetWPos(id->x, id->y));
  }
  at.z = -1;
  Place(effect, at);
  // The sparkle takes the colours of the find: its highlighted picture, named after the find's
  // texture without its trailing number.
  EntityPtr g = world.GetGlobal(0);
  auto names = g ? g->Get<ResouseConfig>() : nullptr;
  auto item = cell->Get<Item>();
  if (names && item) {
    auto it = names->itemName.find(item->itemType);
    if (it != names->itemName.end() && !it->second.empty()) {
      const std::string stem = it->second.substr(0, it->second.size() - 1);
      SetMainTexture(effect, LoadSprite("Texture/items/" + stem + "_ui_h"));
    }
  }
  return effect;
}

}  // namespace drelmoor
