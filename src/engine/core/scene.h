#pragma once
// A scene: a name and its root objects in order.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/game_object.h"

namespace engine {

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }
  // Every object in scene order: depth first, parents before children, siblings in order.
  template <class Fn>
  void ForEach(Fn&& fn, bool includeInactive = true) const {
    for (auto& r : roots_) Visit(r.get(), fn, includeInactive);
  }

 private:
  friend class GameObject;
  friend class Engine;
  template <class Fn>
  static void Visit(GameObject* o, Fn& fn, bool includeInactive) {
    if (!includeInactive && !o->activeSelf()) return;
    fn(o);
    for (auto& c : o->children()) Visit(c.get(), fn, includeInactive);
  }
  void AddRoot(std::shared_ptr<GameObject> o);
  std::shared_ptr<GameObject> TakeRoot(GameObject* o);

  std::string name_;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
