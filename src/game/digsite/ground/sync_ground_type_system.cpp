/*
 * Copies the shape fields of active ground cells into their sprite materials, without testing
 * whether anything changed.
 */
#include "game/digsite/ground/sync_ground_type_system.h"

#include <string>

#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"

namespace drelmoor {
namespace {

// The cell material's properties, set on every live cell every frame.
const engine::Material::PropertyId kRadius = engine::Material::PropertyToID("_R");
const engine::Material::PropertyId kInverse = engine::Material::PropertyToID("_Inverse");
const engine::Material::PropertyId kHalfCut = engine::Material::PropertyToID("_HalfCut");
const engine::Material::PropertyId kCut = engine::Material::PropertyToID("_Cut");
const engine::Material::PropertyId kMax = engine::Material::PropertyToID("_Max");

// Turns one flag of a bit mask into a number for the material: a mask of Up and Left gives 1 for
// Up and 0 for Right.
float Bit(int type, int bit) {
  return (type & bit) != 0 ? 1.0f : 0.0f;
}

}  // namespace

void SyncGroundTypeSystem::update(float) {
  for (const EntityPtr& entity : entities()) {
    if (!entity->Need<Active>().value) continue;
    engine::GameObject* obj = entity->Need<RenderdObject>().value.get();
    // The component can outlive its object, so the reference is tested before use.
    if (!obj) continue;
    auto* renderer = obj->GetComponent<engine::SpriteRenderer>();
    if (!renderer || !renderer->material) continue;
    engine::Material& m = *renderer->material;
    const Ground& g = entity->Need<Ground>();
    m.SetFloat(kRadius, g.connerRadius);
    m.SetInt(kInverse, g.cutInverse ? 1 : 0);
    // Packed as direction then value for x, then the same pair for y; the shader has to read them
    // in this order.
    m.SetVector(kHalfCut, {g.halfDir.x, g.halfValue.x, g.halfDir.y, g.halfValue.y});
    // One component per flag, in the order Up, Right, Down, Left.
    m.SetVector(kCut, {Bit(g.connerType, Ground::Up), Bit(g.connerType, Ground::Right),
                       Bit(g.connerType, Ground::Down), Bit(g.connerType, Ground::Left)});
    m.SetFloat(kMax, Ground::max);
  }
}

}  // namespace drelmoor
