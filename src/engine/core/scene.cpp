/*
 * Adds a root object to a scene, pointing its whole subtree at that scene, and takes a root out
 * again.
 */
#include "engine/core/scene.h"

#include <algorithm>

namespace engine {

void Scene::AddRoot(std::shared_ptr<GameObject> o) {
  o->scene_ = this;
  o->parent_ = nullptr;
  // Children keep pointing at the scene they live in.
  struct Fix {
    static void Run(GameObject* g, Scene* s) {
      g->scene_ = s;
      for (auto& c : g->children()) Run(c.get(), s);
    }
  };
  Fix::Run(o.get(), this);
  roots_.push_back(std::move(o));
}

std::shared_ptr<GameObject> Scene::TakeRoot(GameObject* o) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [o](auto& r) { return r.get() == o; });
  if (it == roots_.end()) return nullptr;
  // The copy keeps the object alive through the erase, which drops the list's own reference.
  auto keep = *it;
  roots_.erase(it);
  return keep;
}

}  // namespace engine
