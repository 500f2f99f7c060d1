#pragma once
// Behaviours: the pieces of code and data attached to a scene object, with the engine's hooks.
//
// Hook order (see Engine::Frame): `Awake` when the behaviour is created (for objects built by a
// scene or template: once the whole build is done, in creation order); `Start` once, before the
// first `Update` of a frame in which its object is active; then `Update` and `LateUpdate` every
// frame while the behaviour is enabled and its object active in the hierarchy. A behaviour that
// does not override `Update` or `LateUpdate` drops out of that pass after its first call (the
// base hook tells the engine), so objects with only data and drawing cost nothing per frame.

#include <cstdint>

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
  uint64_t serial_ = 0;
};

}  // namespace engine
