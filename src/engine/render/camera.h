#pragma once
// The orthographic camera. It looks along +z at its object's position; `orthographicSize` is
// half the visible height in world units. Screen points are logical pixels with the origin at
// the bottom left.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class Camera : public Behaviour {
 public:
  ~Camera() override;
  float orthographicSize = 9.6f;
  Color backgroundColor = Color::Hex(0x79c7ee);
  // The bands beside (or above and below) the screen in a window of another shape.
  Color bandColor = Color::Hex(0x000000);

  // The first camera created that is still alive, or null.
  static Camera* main();

  // World units per logical pixel (0.01 when the screen shows 10.8 units across 1080 pixels).
  float unitsPerPixel() const;
  Vec2 WorldToScreenPoint(Vec3 world) const;
  // The world point under a screen point; z is taken from `screen.z` unchanged.
  Vec3 ScreenToWorldPoint(Vec3 screen) const;
  // The visible world rectangle.
  Rect viewRect() const;

  void Awake() override;
};

}  // namespace engine
