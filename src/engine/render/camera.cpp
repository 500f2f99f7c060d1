/*
 * Maps between world units and logical pixels around the camera object's position, with
 * unitsPerPixel as the one scale the conversions share. Cameras join a list in Awake and leave it
 * in the destructor, and main picks from that list in Awake order.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {
std::vector<Camera*>& Cameras() {
  static std::vector<Camera*> list;
  return list;
}
}  // namespace

void Camera::Awake() {
  Cameras().push_back(this);
}

Camera::~Camera() {
  std::erase(Cameras(), this);
}

Camera* Camera::main() {
  // An object marked destroyed may still be in the list until its camera is deleted, so it is
  // passed over.
  for (Camera* c : Cameras())
    if (c->gameObject() && !c->gameObject()->destroyed()) return c;
  return nullptr;
}

float Camera::unitsPerPixel() const {
  const float h = Engine::Get().screenSize().y;
  // With size 9.6 and a height of 1920 this is 19.2 / 1920 = 0.01. The fallback avoids dividing by
  // a zero height.
  return h > 0 ? 2 * orthographicSize / h : 0.01f;
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
  const Vec2 screen = Engine::Get().screenSize();
  const Vec3 cam = gameObject()->position();
  const float ppu = 1 / unitsPerPixel();
  return {(world.x - cam.x) * ppu + screen.x / 2, (world.y - cam.y) * ppu + screen.y / 2};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 p) const {
  const Vec2 screen = Engine::Get().screenSize();
  const Vec3 cam = gameObject()->position();
  const float upp = unitsPerPixel();
  return {cam.x + (p.x - screen.x / 2) * upp, cam.y + (p.y - screen.y / 2) * upp, p.z};
}

Rect Camera::viewRect() const {
  const Vec2 screen = Engine::Get().screenSize();
  const Vec3 cam = gameObject()->position();
  const float upp = unitsPerPixel();
  const float w = screen.x * upp, h = screen.y * upp;
  return {cam.x - w / 2, cam.y - h / 2, w, h};
}

}  // namespace engine
