/*
 * Keeps a tree of nodes whose links, activity flags and transforms must stay in step. Ownership
 * sits in the parent's child list or the scene's root list, while `parent_` is a plain back
 * pointer. Activity is cached in each node and pushed downward on change; world transforms are
 * recomputed by recursing to the root at every query. Destroy() queues requests, and
 * MarkDestroyed() later notifies behaviours and makes Refs read empty.
 */
#include "engine/core/game_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace engine {

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  std::shared_ptr<GameObject> obj(new GameObject(std::move(name)));
  GameObject* raw = obj.get();
  if (parent) {
    raw->parent_ = parent;
    raw->scene_ = parent->scene_;
    // Copied from the parent, so an object built under an inactive one starts inactive in the
    // hierarchy even though its own `active_` is true.
    raw->activeInHierarchy_ = parent->activeInHierarchy_;
    parent->children_.push_back(std::move(obj));
  } else {
    Engine::Get().scene().AddRoot(std::move(obj));
  }
  return raw;
}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool active) {
  if (active == active_) return;
  active_ = active;
  RefreshHierarchyActivity();
}

void GameObject::RefreshHierarchyActivity() {
  const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_) return;  // nothing below changes either
  // Stored before the recursion below, because each child computes its own answer from this field.
  activeInHierarchy_ = now;
  if (now && !destroyed_ && Engine::Exists())
    for (auto& b : behaviours_)
      if (b->parked_) Engine::Get().Unpark(b.get());
  for (auto& c : children_) c->RefreshHierarchyActivity();
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  for (GameObject* p = parent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // World values are read while the old parent is still linked; once `parent_` changes, these
  // getters would answer for the new place.
  const Vec3 worldPos = position();
  const float worldRot = rotation();
  const Vec3 worldScale = lossyScale();

  // Holds a strong reference while the object is in neither list; erasing its sole owner would
  // otherwise delete it mid-move.
  std::shared_ptr<GameObject> self;
  if (parent_) {
    auto& siblings = parent_->children_;
    auto it =
        std::find_if(siblings.begin(), siblings.end(), [this](auto& c) { return c.get() == this; });
    self = *it;
    siblings.erase(it);
  } else if (scene_) {
    self = scene_->TakeRoot(this);
  } else {
    self = shared_from_this();
  }
  parent_ = parent;
  if (parent) {
    scene_ = parent->scene_;
    parent->children_.push_back(std::move(self));
  } else {
    Engine::Get().scene().AddRoot(std::move(self));
  }
  RefreshHierarchyActivity();
  if (worldPositionStays) {
    position(worldPos);
    rotation(worldRot);
    // Divides out the new parent's scale per axis: world 3 under parent 2 is stored as 1.5. An
    // axis the parent flattens to 0 cannot be undone and becomes 0.
    const Vec3 ps = parent ? parent->lossyScale() : Vec3::One();
    auto div = [](float a, float b) { return b != 0 ? a / b : 0; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
  }
}

GameObject* GameObject::GetChild(int index) const {
  if (index < 0 || index >= childCount()) return nullptr;
  return children_[size_t(index)].get();
}

int GameObject::siblingIndex() const {
  const auto& list = parent_ ? parent_->children_ : scene_->roots();
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return int(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  const int from = siblingIndex();
  auto self = list[size_t(from)];
  list.erase(list.begin() + from);
  // Clamped after the removal, so the index means the final position: with three children two
  // remain here, and 5 becomes 2, the end.
  index = std::clamp(index, 0, int(list.size()));
  list.insert(list.begin() + index, std::move(self));
}

GameObject* GameObject::Find(const std::string& name) const {
  for (auto& c : children_) {
    if (c->name_ == name) return c.get();
    if (auto* f = c->Find(name)) return f;
  }
  return nullptr;
}

GameObject* FindInTree(GameObject* root, const std::string& name) {
  if (!root) return nullptr;
  if (root->name() == name) return root;
  return root->Find(name);
}

// World matrix of this object as a 2x2 linear part (a b / c d) and a translation.
void GameObject::ParentMatrix(float& a, float& b, float& c, float& d, Vec3& t) const {
  float pa = 1, pb = 0, pc = 0, pd = 1;
  Vec3 pt{};
  float pz = 1;
  if (parent_) {
    parent_->ParentMatrix(pa, pb, pc, pd, pt);
    pz = parent_->lossyScale().z;
  }
  const float r = localRotation_ * kDegToRad;
  const float cs = std::cos(r), sn = std::sin(r);
  // Local matrix: R(r) * S(sx, sy).
  const float la = cs * localScale_.x, lb = -sn * localScale_.y;
  const float lc = sn * localScale_.x, ld = cs * localScale_.y;
  a = pa * la + pb * lc;
  b = pa * lb + pb * ld;
  c = pc * la + pd * lc;
  d = pc * lb + pd * ld;
  // A parent turned 90 degrees with scale 2 has the linear part (0 -2 / 2 0), so a child at local
  // (1, 0) lands at (0, 2) plus the parent's translation. z ignores rotation and uses only the
  // product of the z scales.
  t = {pa * localPosition_.x + pb * localPosition_.y + pt.x,
       pc * localPosition_.x + pd * localPosition_.y + pt.y, pt.z + pz * localPosition_.z};
}

Vec3 GameObject::TransformPoint(Vec3 p) const {
  float a, b, c, d;
  Vec3 t;
  ParentMatrix(a, b, c, d, t);
  return {a * p.x + b * p.y + t.x, c * p.x + d * p.y + t.y, t.z + lossyScale().z * p.z};
}

Vec3 GameObject::InverseTransformPoint(Vec3 w) const {
  float a, b, c, d;
  Vec3 t;
  ParentMatrix(a, b, c, d, t);
  const float det = a * d - b * c;
  // A zero x or y scale here or further up flattens the plane and leaves no inverse, so the answer
  // is the origin, z included.
  if (det == 0) return {};
  const float x = w.x - t.x, y = w.y - t.y;
  const float sz = lossyScale().z;
  return {(d * x - b * y) / det, (-c * x + a * y) / det, sz != 0 ? (w.z - t.z) / sz : 0};
}

Vec3 GameObject::position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void GameObject::position(Vec3 world) {
  localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
}

float GameObject::rotation() const {
  return parent_ ? parent_->rotation() + localRotation_ : localRotation_;
}

void GameObject::rotation(float worldDegrees) {
  localRotation_ = parent_ ? worldDegrees - parent_->rotation() : worldDegrees;
}

Vec3 GameObject::lossyScale() const {
  return parent_ ? Vec3::Scale(parent_->lossyScale(), localScale_) : localScale_;
}

uint32_t detail::NextBehaviourTypeId() {
  static uint32_t next = 1;  // 0 is "no number"
  return next++;
}

void GameObject::AttachBehaviour(Behaviour* b) {
  b->gameObject_ = this;
  if (Engine::Exists()) Engine::Get().OnBehaviourAdded(b);
}

void GameObject::Destroy() {
  if (destroyRequested_) return;
  destroyRequested_ = true;
  for (auto& c : children_) c->Destroy();
  // Every object asked to go is listed, so the end of the frame finds them without a walk of the
  // whole scene (a child moved elsewhere before then still goes).
  if (Engine::Exists()) Engine::Get().destroyRequests_.push_back(weak_from_this());
}

void GameObject::MarkDestroyed() {
  // Runs while `destroyed_` is still false, so Refs to this object still resolve inside OnDestroy;
  // they read empty once the flag is set. Descendants are notified after this object.
  for (auto& b : behaviours_) b->OnDestroy();
  destroyed_ = true;
  destroyRequested_ = true;
  for (auto& c : children_) c->MarkDestroyed();
}

}  // namespace engine
