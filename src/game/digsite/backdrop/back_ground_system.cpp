#include "game/digsite/backdrop/back_ground_system.h"

#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "game/digsite/ground.h"

namespace drelmoor {

void BackGroundSystem::update(float /*tick*/) {
  const EntityPtr& g = global();
  BackGrounds& bgs = g->Need<BackGrounds>();
  engine::Camera* camera = g->Need<SceneCamera>().main.get();
  if (!camera || !camera->gameObject() || !bgs.prefab) return;
  const engine::Vec2 at = camera->gameObject()->position().xy();
  for (const engine::Vec2& s : bgs.simplePoints) {
    const engine::Vec2i i = bgs.GetIdx(at + s);
    if (bgs.Has(i.x, i.y)) continue;
    engine::GameObject* tile = bgs.prefab->Instantiate();
    if (!tile) return;
    tile->position(engine::Vec3(bgs.getWpos(i.x, i.y)));
    bgs.bgs.emplace(bgs.Key(i.x, i.y), engine::ObjectRef(tile));
    auto* r = tile->GetComponent<engine::SpriteRenderer>();
    if (!r || !r->material) continue;
    r->material->SetFloat("_Max", Ground::max);
    const engine::Sprite* sprite = r->sprite ? r->sprite.get() : r->material->mainTexture.get();
    if (sprite) r->material->SetFloat("_HalfHight", sprite->size().y / 200);
  }
}

}  // namespace drelmoor
