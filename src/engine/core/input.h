#pragma once
// Per-frame input: the primary pointer (mouse or first finger, in logical pixels with the origin
// at the bottom left) and the keys the game reads. The backend feeds raw events during the
// frame's event step; game code reads the frame's state.

#include <array>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class Key { Left, Right, Up, Down, Space, Escape, Count };

// One raw event fed into the input, as a recording keeps it.
struct InputEvent {
  enum class Type { Down, Move, Up, KeyDown, KeyUp };
  Type type = Type::Down;
  Vec2 position;         // pointer events
  Key key = Key::Space;  // key events
  bool operator==(const InputEvent&) const = default;
};

class Input {
 public:
  // Readers.
  bool pointerWentDown() const { return wentDown_; }
  bool pointerIsDown() const { return isDown_; }
  bool pointerWentUp() const { return wentUp_; }
  Vec2 pointerPosition() const { return position_; }
  bool GetKey(Key k) const { return keys_[size_t(k)]; }
  bool GetKeyDown(Key k) const { return keysDown_[size_t(k)]; }
  bool GetKeyUp(Key k) const { return keysUp_[size_t(k)]; }

  // Feeding, by the backends and the automation.
  // Clears the per-frame edges; called at the start of the event step.
  void BeginFrame();
  void PointerDown(Vec2 pos);
  void PointerMove(Vec2 pos);
  void PointerUp(Vec2 pos);
  void KeyDown(Key k);
  void KeyUp(Key k);
  // Applies one event as its feeding call would.
  void Feed(const InputEvent& e);
  // While set, every event fed is also appended to `journal` (a recording's frame).
  void journal(std::vector<InputEvent>* journal) { journal_ = journal; }

 private:
  bool wentDown_ = false, isDown_ = false, wentUp_ = false;
  Vec2 position_;
  std::array<bool, size_t(Key::Count)> keys_{}, keysDown_{}, keysUp_{};
  std::vector<InputEvent>* journal_ = nullptr;
};

}  // namespace engine
