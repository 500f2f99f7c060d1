/*
 * Builds a fresh name-to-object map from the listed scene objects, then lets the base adapter bind
 * it to the entity.
 */
#include "framework/gameobject_reference_adapter.h"

#include <memory>

#include "framework/errors.h"

namespace drelmoor {

void GameobjectReferenceAdapter::Add(const EntityPtr& entity) {
  value = std::make_shared<GObjectRef>();
  for (const engine::ObjectRef& ref : objects) {
    engine::GameObject* obj = ref.get();
    if (!obj) continue;
    // On a repeated name emplace inserts nothing, and the throw skips the base Add below.
    if (!value->objs.emplace(obj->name(), ref).second)
      throw DuplicateKeyException("two scene objects named \"" + obj->name() +
                                  "\" in the references of \"" + gameObject()->name() + "\"");
  }
  CmpAdapter<GObjectRef>::Add(entity);
}

}  // namespace drelmoor
