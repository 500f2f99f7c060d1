#pragma once
// Behaviours: the pieces of code and data attached to a scene object, with the engine's hooks.
//
// Hook order (see Engine::Frame): `Awake` when the behaviour is created (for objects built by a
// scene or template: once the whole build is done, in creation order); `Start` once, before the
// first `Update` of a frame in which its object is active; then `Update` and `LateUpdate` every
// frame while the behaviour is enabled and its object active in the hierarchy. A behaviour that
// does not override `Update` or `LateUpdate` drops out of that pass after its first call (the
// base hook tells the engine), so objects with only data and drawing cost nothing per frame.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class GameObject;

// A pointer event as the interface dispatch delivers it (logical pixels, origin bottom left).
struct PointerEvent {
  Vec2 position;
  Vec2 pressPosition;
};

class Behaviour {
 public:
  Behaviour() = default;
  virtual ~Behaviour() = default;
  Behaviour(const Behaviour&) = delete;
  Behaviour& operator=(const Behaviour&) = delete;

  GameObject* gameObject() const { return gameObject_; }
  bool enabled() const { return enabled_; }
  void enabled(bool e) { enabled_ = e; }
  // Enabled and on an object active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Creation serial: behaviours update in this order.
  uint64_t serial() const { return serial_; }
  // Small number of the behaviour's own (most derived) class, handed out the first time a class
  // is added to an object; 0 when the behaviour was not made by `AddComponent`.
  uint32_t typeId() const { return typeId_; }

  virtual void Awake() {}
  virtual void Start() {}
  virtual void Update(float /*dt*/) { updates_ = false; }
  virtual void LateUpdate(float /*dt*/) { lateUpdates_ = false; }
  virtual void OnPointerDown(const PointerEvent&) {}
  virtual void OnPointerUp(const PointerEvent&) {}
  virtual void OnPointerClick(const PointerEvent&) {}
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  virtual void OnEndDrag(const PointerEvent&) {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnDestroy() {}

  // Where the behaviour shows on the logical screen, when it shows somewhere (sprites, interface
  // rectangles); automation taps the centre of this rectangle.
  virtual bool ScreenRect(Rect& /*out*/) const { return false; }
  // Takes presses: the interface dispatch sends a press to the topmost such behaviour under the
  // pointer. `drawOrder` ranks targets that overlap (larger is on top).
  virtual bool raycastTarget() const { return false; }
  virtual double drawOrder() const { return 0; }

 private:
  friend class GameObject;
  friend class Engine;
  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool updates_ = true;      // false once the base Update ran: nothing to do per frame
  bool lateUpdates_ = true;  // the same for LateUpdate
  bool parked_ = false;      // out of the passes while its object is inactive in the hierarchy
  uint64_t serial_ = 0;
  uint32_t typeId_ = 0;
};

// --- looking a behaviour up by its class or by any class it derives from ---
//
// Whether a behaviour is a `T`, and where its `T` part lies, depends only on its own class. So the
// answer is worked out once per pair of classes (with the language's checked cast) and kept in a
// table per `T` indexed by `typeId()`; every later look-up is an array read. Scene objects and
// their behaviours belong to the game's main thread, and so do these tables.

namespace detail {

uint32_t NextBehaviourTypeId();

template <class T>
uint32_t BehaviourTypeId() {
  static const uint32_t id = NextBehaviourTypeId();
  return id;
}

// The offset of the `T` part of a behaviour of each class, by `typeId()`.
template <class T>
struct CastTable {
  static constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
  static constexpr std::ptrdiff_t kNotA = std::numeric_limits<std::ptrdiff_t>::max();
  static inline std::vector<std::ptrdiff_t> offsets;
};

template <class T>
T* LearnCast(Behaviour* b) {
  T* t = dynamic_cast<T*>(b);
  const uint32_t id = b->typeId();
  if (id == 0) return t;  // a class without a number is asked every time
  auto& offsets = CastTable<T>::offsets;
  if (offsets.size() <= id) offsets.resize(id + 1, CastTable<T>::kUnknown);
  offsets[id] = t ? reinterpret_cast<char*>(t) - reinterpret_cast<char*>(b) : CastTable<T>::kNotA;
  return t;
}

}  // namespace detail

// `b` as a `T` (its class or a base of it, also a second base), or null when it is none.
template <class T>
T* As(Behaviour* b) {
  if constexpr (std::is_base_of_v<T, Behaviour>) {
    return b;
  } else {
    if (!b) return nullptr;
    using Plain = std::remove_cv_t<T>;
    const auto& offsets = detail::CastTable<Plain>::offsets;
    const uint32_t id = b->typeId();
    if (id != 0 && id < offsets.size()) {
      const std::ptrdiff_t at = offsets[id];
      if (at == detail::CastTable<Plain>::kNotA) return nullptr;
      if (at != detail::CastTable<Plain>::kUnknown)
        return reinterpret_cast<Plain*>(reinterpret_cast<char*>(b) + at);
    }
    return detail::LearnCast<Plain>(b);
  }
}
template <class T>
const T* As(const Behaviour* b) {
  return As<const T>(const_cast<Behaviour*>(b));
}

}  // namespace engine
