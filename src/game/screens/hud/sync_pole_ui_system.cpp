#include "game/screens/hud/sync_pole_ui_system.h"

#include <cmath>

#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace drelmoor {
namespace {

engine::Sprite* OwnSprite(const engine::GameObject& obj) {
  auto* r = obj.GetComponent<engine::SpriteRenderer>();
  return r ? r->sprite.get() : nullptr;
}

// The pole's picture: its own, else the first one below it (the picture may hang on a child so
// that it starts at the pole's origin).
engine::Sprite* PoleSprite(const engine::GameObject& obj) {
  if (engine::Sprite* own = OwnSprite(obj)) return own;
  for (auto* r : obj.GetComponentsInChildren<engine::SpriteRenderer>(true))
    if (r->sprite) return r->sprite.get();
  return nullptr;
}

}  // namespace

void SyncPoleUISystem::update(float) {
  const BitUI& ui = global()->Need<BitUI>();
  engine::Animator* animator = ui.bit.get();
  engine::GameObject* pole = ui.stretching.get();
  if (!animator || !pole) return;
  const engine::GameObject& bit = *animator->gameObject();
  engine::Sprite* bitSprite = OwnSprite(bit);
  engine::Sprite* poleSprite = PoleSprite(*pole);
  if (!bitSprite || !poleSprite || poleSprite->size().y <= 0) return;
  const float hb = bitSprite->size().y;
  const float hp = poleSprite->size().y;
  const float yb = bit.position().y;
  const float yp = pole->position().y;
  pole->localScale({1, std::fabs(yb + hb / 200 - yp) / (hp / 100), 1});
}

}  // namespace drelmoor
