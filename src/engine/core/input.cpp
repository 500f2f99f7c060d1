#include "engine/core/input.h"

namespace engine {

void Input::BeginFrame() {
  wentDown_ = wentUp_ = false;
  keysDown_.fill(false);
  keysUp_.fill(false);
}

void Input::PointerDown(Vec2 pos) {
  wentDown_ = true;
  isDown_ = true;
  position_ = pos;
}

void Input::PointerMove(Vec2 pos) {
  position_ = pos;
}

void Input::PointerUp(Vec2 pos) {
  wentUp_ = true;
  isDown_ = false;
  position_ = pos;
}

void Input::KeyDown(Key k) {
  if (!keys_[size_t(k)]) keysDown_[size_t(k)] = true;
  keys_[size_t(k)] = true;
}

void Input::KeyUp(Key k) {
  if (keys_[size_t(k)]) keysUp_[size_t(k)] = true;
  keys_[size_t(k)] = false;
}

}  // namespace engine
