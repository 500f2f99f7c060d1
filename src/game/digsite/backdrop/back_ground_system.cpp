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
  const BackGrounds::Span span = bgs.TilesOver(camera->viewRect());
  // The view is at most a few tiles across (the screen's shape is held to a portrait range);
  // a broken view costs no more than this.
  constexpr int kMaxSpan = 8;
  if (span.last.x - span.first.x >= kMaxSpan || span.last.y - span.first.y >= kMaxSpan) return;
  for (int y = span.first.y; y <= span.last.y; ++y) {
    for (int x = span.first.x; x <= span.last.x; ++x) {
      if (bgs.Has(x, y)) continue;
      engine::GameObject* tile = bgs.prefab->Instantiate();
      if (!tile) return;
      tile->position(engine::Vec3(bgs.getWpos(x, y)));
      bgs.bgs.emplace(bgs.Key(x, y), engine::ObjectRef(tile));
      auto* r = tile->GetComponent<engine::SpriteRenderer>();
      if (!r || !r->material) continue;
      r->material->SetFloat("_Max", Ground::max);
      const engine::Sprite* sprite = r->sprite ? r->sprite.get() : r->material->mainTexture.get();
      if (sprite) r->material->SetFloat("_HalfHight", sprite->size().y / 200);
    }
  }
}

}  // namespace drelmoor
