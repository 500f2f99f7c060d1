#pragma once
// World operations over the scene: entities made from scene-entity templates, and one-shot
// timers. Other layers add their own operations to this namespace.

#include <functional>
#include <string>

#include "engine/core/resources.h"
#include "framework/entity.h"

namespace drelmoor {

class World;

namespace WorldEx {

// Instantiates the scene-entity template at resource path `path` and binds it to a new entity.
// Throws NotFoundEntitiyPrefabException when no such template exists.
EntityPtr AddEntity(World& world, const std::string& path);
// Instantiates `prefab` (as a scene root) and returns its SceneEntity's Create(world). Throws
// NotFoundEntitiyPrefabException when the copy has no SceneEntity on its root.
EntityPtr AddEntity(World& world, const engine::Template& prefab);
// A new entity whose Wait runs `callback` once after `time` seconds; the entity then leaves the
// world. Returns that entity.
EntityPtr Wait(World& world, float time, std::function<void()> callback);

}  // namespace WorldEx
}  // namespace drelmoor
