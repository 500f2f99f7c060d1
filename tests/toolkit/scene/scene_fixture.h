#pragma once
// A live engine with a canvas and the pointer dispatch, driven one full frame at a time the way
// the app drives it: pointer events first, then the behaviours' updates.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace drelmoor::testing {

class SceneBehaviourFixture : public ::testing::Test {
 protected:
  SceneBehaviourFixture() {
    canvasObject = engine::GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::Canvas>();
  }

  // One frame; `feed` puts this frame's pointer changes into the input.
  void Frame(float dt = 1.0f / 60, const std::function<void(engine::Input&)>& feed = {}) {
    e.BeginFrame(dt);
    e.input().BeginFrame();
    if (feed) feed(e.input());
    events.Process(e.input());
    e.StartAndUpdate();
    e.RunDueContinuations();
    e.LateUpdate();
    e.EndFrame();
  }
  void Frames(int n, float dt) {
    for (int i = 0; i < n; ++i) Frame(dt);
  }
  void PressFrame(engine::Vec2 p, float dt = 1.0f / 60) {
    Frame(dt, [p](engine::Input& in) { in.PointerDown(p); });
  }
  void ReleaseFrame(engine::Vec2 p, float dt = 1.0f / 60) {
    Frame(dt, [p](engine::Input& in) { in.PointerUp(p); });
  }

  // A white image of `size` logical pixels centred at `offset` from its parent's centre (the
  // canvas's when `parent` is null).
  engine::GameObject* UiImage(const std::string& name, engine::GameObject* parent,
                              engine::Vec2 size, engine::Vec2 offset = {0, 0}) {
    engine::GameObject* o = engine::GameObject::Create(name, parent ? parent : canvasObject);
    o->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size,
                                                  offset);
    auto* image = o->AddComponent<engine::Image>();
    image->sprite = engine::Graphic::WhiteSprite();
    return o;
  }

  // The centre of the default logical screen.
  static constexpr engine::Vec2 kCentre{540, 960};

  engine::Engine e;
  engine::EventSystem events;
  engine::GameObject* canvasObject = nullptr;
};

}  // namespace drelmoor::testing
