#pragma once
// Scene objects: a named node of the scene tree with a 2D transform (position, scale, z rotation),
// activation, ordered children and attached behaviours.
//
// Ownership: the scene owns its root objects, every object owns its children and its behaviours.
// Everything else refers to objects through `Ref`, which reads as empty once the object has been
// destroyed. `Destroy()` takes effect at the end of the frame.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Behaviour;
class Scene;
class GameObject;

// A handle to a scene object (or to a behaviour on one) that reads as empty once the object has
// been destroyed, also while somebody still holds the object itself.
template <class T = GameObject>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p);  // defined below GameObject
  T* get() const;
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  std::weak_ptr<GameObject> owner_;
  T* ptr_ = nullptr;
};

using ObjectRef = Ref<GameObject>;

class GameObject : public std::enable_shared_from_this<GameObject> {
 public:
  // Creates an object under `parent`, or as a root of the current scene when `parent` is null.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  const std::string& name() const { return name_; }
  void name(std::string n) { name_ = std::move(n); }

  // Activation: an object is active in the hierarchy when it and all its ancestors are active.
  // The hierarchy's answer is kept up to date on every change (activation, new parent), so asking
  // costs no walk up the parents: the frame asks it of every behaviour.
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  // Moves the object under `parent` (null: a root of its scene), appended as the last child.
  // With `worldPositionStays` the world position, scale and rotation are kept.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  const std::vector<std::shared_ptr<GameObject>>& children() const { return children_; }
  int childCount() const { return static_cast<int>(children_.size()); }
  GameObject* GetChild(int index) const;
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  // First descendant (depth first, this object excluded) with the given name, or null.
  GameObject* Find(const std::string& name) const;

  // Transform. Positions are in world units; rotation is about z in degrees, counter-clockwise.
  Vec3 localPosition() const { return localPosition_; }
  void localPosition(Vec3 p) { localPosition_ = p; }
  Vec3 localScale() const { return localScale_; }
  void localScale(Vec3 s) { localScale_ = s; }
  float localRotation() const { return localRotation_; }
  void localRotation(float degrees) { localRotation_ = degrees; }
  Vec3 position() const;
  void position(Vec3 world);
  float rotation() const;
  void rotation(float worldDegrees);
  // The product of the scales down the hierarchy.
  Vec3 lossyScale() const;
  // Parent space to world and back.
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 InverseTransformPoint(Vec3 world) const;

  // Behaviours, in the order they were added.
  template <class T, class... Args>
  T* AddComponent(Args&&... args);
  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // Behaviours of type T on this object and its descendants, depth first in child order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Behaviour>>& behaviours() const { return behaviours_; }

  // Marks this object and its descendants for destruction at the end of the frame.
  void Destroy();
  bool destroyRequested() const { return destroyRequested_; }
  bool destroyed() const { return destroyed_; }
  // The object and its subtree survive scene loads (only meaningful on a root).
  void DontDestroyOnLoad() { keepOnLoad_ = true; }
  bool keepOnLoad() const { return keepOnLoad_; }

  Scene* scene() const { return scene_; }

 private:
  friend class Scene;
  friend class Engine;
  explicit GameObject(std::string name) : name_(std::move(name)) {}
  void AttachBehaviour(Behaviour* b);
  void MarkDestroyed();
  void ParentMatrix(float& a, float& b, float& c, float& d, Vec3& t) const;
  // Recomputes activeInHierarchy_ here and below from the parent's.
  void RefreshHierarchyActivity();

  std::string name_;
  bool active_ = true;
  bool activeInHierarchy_ = true;
  bool destroyRequested_ = false;
  bool destroyed_ = false;
  bool keepOnLoad_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Behaviour>> behaviours_;
  Vec3 localPosition_{};
  Vec3 localScale_ = Vec3::One();
  float localRotation_ = 0;
};

// Searches, in `root` and its descendants, the first object with `name`.
GameObject* FindInTree(GameObject* root, const std::string& name);

}  // namespace engine

#include "engine/core/behaviour.h"

namespace engine {

template <class T>
Ref<T>::Ref(T* p) : ptr_(p) {
  if (!p) return;
  if constexpr (std::is_base_of_v<GameObject, T>) {
    owner_ = p->weak_from_this();
  } else {
    owner_ = p->gameObject()->weak_from_this();
  }
}

template <class T>
T* Ref<T>::get() const {
  if (!ptr_) return nullptr;
  auto owner = owner_.lock();
  if (!owner || owner->destroyed()) return nullptr;
  return ptr_;
}

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Behaviour, T>, "components are behaviours");
  auto owned = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = owned.get();
  raw->typeId_ = detail::BehaviourTypeId<T>();
  behaviours_.push_back(std::move(owned));
  AttachBehaviour(raw);
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  for (auto& b : behaviours_)
    if (auto* t = As<T>(b.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& b : behaviours_)
    if (auto* t = As<T>(b.get())) out.push_back(t);
  return out;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy()) return out;
  auto mine = GetComponents<T>();
  out.insert(out.end(), mine.begin(), mine.end());
  for (auto& c : children_) {
    if (!includeInactive && !c->activeSelf()) continue;
    auto sub = c->GetComponentsInChildren<T>(includeInactive);
    out.insert(out.end(), sub.begin(), sub.end());
  }
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  auto all = GetComponentsInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
