/*
 * Turns pointer and key events into held states that last across frames and edge flags that last
 * until the next BeginFrame(), which must therefore run before each frame's events.
 */
#include "engine/core/input.h"

namespace engine {

void Input::BeginFrame() {
  wentDown_ = wentUp_ = false;
  keysDown_.fill(false);
  keysUp_.fill(false);
}

void Input::Feed(const InputEvent& e) {
  switch (e.type) {
    case InputEvent::Type::Down:
      PointerDown(e.position);
      break;
    case InputEvent::Type::Move:
      PointerMove(e.position);
      break;
    case InputEvent::Type::Up:
      PointerUp(e.position);
      break;
    case InputEvent::Type::KeyDown:
      KeyDown(e.key);
      break;
    case InputEvent::Type::KeyUp:
      KeyUp(e.key);
      break;
  }
}

void Input::PointerDown(Vec2 pos) {
  if (journal_) journal_->push_back({InputEvent::Type::Down, pos});
  wentDown_ = true;
  isDown_ = true;
  position_ = pos;
}

void Input::PointerMove(Vec2 pos) {
  if (journal_) journal_->push_back({InputEvent::Type::Move, pos});
  position_ = pos;
}

void Input::PointerUp(Vec2 pos) {
  if (journal_) journal_->push_back({InputEvent::Type::Up, pos});
  wentUp_ = true;
  isDown_ = false;
  position_ = pos;
}

void Input::KeyDown(Key k) {
  if (journal_) journal_->push_back({InputEvent::Type::KeyDown, {}, k});
  // A repeated KeyDown for a held key makes no new edge, though it is still journaled. A press and
  // release within one frame leaves both edges set and the key up.
  if (!keys_[size_t(k)]) keysDown_[size_t(k)] = true;
  keys_[size_t(k)] = true;
}

void Input::KeyUp(Key k) {
  if (journal_) journal_->push_back({InputEvent::Type::KeyUp, {}, k});
  if (keys_[size_t(k)]) keysUp_[size_t(k)] = true;
  keys_[size_t(k)] = false;
}

}  // namespace engine
