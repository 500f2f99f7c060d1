#include "game/screens/feel/hints.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/runner.h"
#include "game/digsite/auto_dig_limit.h"
#include "game/digsite/energy.h"
#include "game/progression/gold.h"
#include "game/screens/feel/feel.h"
#include "game/setup/progress/keys.h"

namespace drelmoor {
namespace {

constexpr float kPi = 3.14159265f;
// By Id, from the control's centre (logical pixels): the spot the arrow points at, and the
// callout's centre. The meter's callout lies over the lower half of its dial and points up at
// the red band, where the needle should stop.
constexpr std::array<engine::Vec2, Hints::kCount> kAims{engine::Vec2{0, 165}, engine::Vec2{0, 0},
                                                        engine::Vec2{0, 0}, engine::Vec2{0, 0}};
constexpr std::array<engine::Vec2, Hints::kCount> kBoxes{
    engine::Vec2{0, -100}, engine::Vec2{0, -250}, engine::Vec2{-200, 360}, engine::Vec2{0, 420}};
// The callout keeps this far from the screen's sides: half its width and a margin.
constexpr float kHalfWidth = 360;
// The hand's centre from the upgrade button's centre: its fingertip rests on the button.
constexpr engine::Vec3 kHandOffset{75, -25, 0};

bool ShownObj(const engine::ObjectRef& o) {
  engine::GameObject* obj = o.get();
  return obj && obj->activeInHierarchy();
}

void SetActive(const engine::ObjectRef& o, bool on) {
  if (engine::GameObject* obj = o.get()) obj->SetActive(on);
}

engine::Text* TextIn(engine::GameObject* o) {
  if (!o) return nullptr;
  if (auto* t = o->GetComponent<engine::Text>()) return t;
  for (const auto& child : o->children())
    if (auto* t = child->GetComponent<engine::Text>()) return t;
  return nullptr;
}

EntityPtr Global() {
  return Runner::world ? Runner::world->GetGlobal(0) : nullptr;
}

}  // namespace

void Hints::Start() {
  on_ = FeelOn();
  for (const auto* o : {&callout, &arrow, &hand, &ring, &newMapLine}) SetActive(*o, false);
}

std::string Hints::showing() const {
  return current_ >= 0 ? kNames[size_t(current_)] : "";
}

bool Hints::Covered() const {
  return std::any_of(covers.begin(), covers.end(), ShownObj);
}

engine::GameObject* Hints::Target(int id) const {
  switch (id) {
    case Meter:
      return meter.get();
    case Energy:
      return energy.get();
    case AutoDig:
      return autoDig.get();
    case Upgrade: {
      EntityPtr g = Global();
      auto count = g ? g->Get<PropCount>() : nullptr;
      auto gold = g ? g->Get<Gold>() : nullptr;
      if (!count || !gold || count->currentCount.size() < size_t(kPropCount)) return nullptr;
      // The first upgrade the balance pays for.
      for (int i = 0; i < kPropCount; ++i)
        if (count->currentCount[i] < count->maxCount[i] && gold->value >= count->cast[i] &&
            ShownObj(props[i]))
          return props[i].get();
      return nullptr;
    }
    default:
      return nullptr;
  }
}

bool Hints::Holds(int id) const {
  if (Covered()) return false;
  engine::GameObject* target = Target(id);
  if (!target || !target->activeInHierarchy()) return false;
  EntityPtr g = Global();
  switch (id) {
    case Meter:
    case Upgrade:
      return ShownObj(startScreen);
    case Energy: {
      auto e = g ? g->Get<drelmoor::Energy>() : nullptr;
      return e && (e->value > 0 || e->adding > 0);
    }
    case AutoDig: {
      auto limit = g ? g->Get<AutoDigLimit>() : nullptr;
      return ShownObj(hud) && limit && limit->cur > 0;
    }
    default:
      return false;
  }
}

engine::Vec3 Hints::Local(engine::GameObject* o) const {
  if (engine::RectTransform::Of(o)) return gameObject()->InverseTransformPoint(CentreOf(*o));
  // A world object: where the camera shows it, from the screen's centre.
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {};
  const engine::Vec2 half = engine::Engine::Get().screenSize() * 0.5f;
  const engine::Vec2 screen = camera->WorldToScreenPoint(o->position()) - half;
  return {screen.x, screen.y, 0};
}

void Hints::Show(int id) {
  current_ = id;
  shownFor_ = 0;
  if (engine::Store* store = engine::Engine::Get().store())
    store->SetInt(Keys::Hint(kNames[size_t(id)]), Keys::kMarkerValue);
  done_[size_t(id)] = true;
  if (engine::Text* text = TextIn(callout.get())) text->text = kTexts[size_t(id)];
  SetActive(callout, true);
  // The hand is the upgrade's pointer.
  SetActive(arrow, id != Upgrade);
  SetActive(hand, id == Upgrade);
  SetActive(ring, id == AutoDig);
  Place(0);
}

void Hints::Hide() {
  current_ = -1;
  for (const auto* o : {&callout, &arrow, &hand, &ring}) SetActive(*o, false);
}

void Hints::Place(float dt) {
  shownFor_ += dt;
  engine::GameObject* target = Target(current_);
  if (!target) return;
  const engine::Vec3 at = Local(target);
  const engine::Vec2 aim2 = kAims[size_t(current_)];
  const engine::Vec2 offset = kBoxes[size_t(current_)];
  const engine::Vec3 aim = at + engine::Vec3{aim2.x, aim2.y, 0};
  const float half = engine::Engine::Get().screenSize().x / 2 - kHalfWidth;
  const float bob = kBob * std::sin(2 * kPi * shownFor_);
  engine::Vec3 box{std::clamp(at.x + offset.x, -half, half), at.y + offset.y + bob, 0};
  if (engine::GameObject* o = callout.get()) o->localPosition(box);

  // The arrow upright over (or under) the spot it points at, halfway to the callout, bobbing
  // towards the spot; its picture points down and is turned over to point up.
  if (engine::GameObject* o = arrow.get()) {
    const float dy = aim.y - box.y;
    const float down = dy < 0 ? 1.0f : -1.0f;
    o->localPosition({aim.x, box.y + dy * 0.5f - down * bob, 0});
    o->localScale({1, down, 1});
  }
  if (engine::GameObject* o = hand.get())
    o->localPosition(at + kHandOffset + engine::Vec3{0, -bob, 0});
  if (engine::GameObject* o = ring.get()) {
    o->localPosition(at);
    // A ring that swells from the button and fades, twice a second.
    const float u = std::fmod(shownFor_ * 2, 1.0f);
    const float s = 1 + 0.6f * u;
    o->localScale({s, s, 1});
    if (auto* image = o->GetComponent<engine::Image>()) image->color.a = 1 - u;
  }
}

void Hints::NewMapLine() {
  if (!ShownObj(newMapScreen)) {
    if (newMapShowing_) SetActive(newMapLine, false);
    newMapShowing_ = false;
    return;
  }
  if (newMapShowing_ || newMapDone_) return;
  engine::Store* store = engine::Engine::Get().store();
  newMapDone_ = true;
  if (!store || store->HasKey(Keys::Hint(kNewMap))) return;
  store->SetInt(Keys::Hint(kNewMap), Keys::kMarkerValue);
  if (engine::Text* text = TextIn(newMapLine.get())) text->text = kNewMapText;
  SetActive(newMapLine, true);
  newMapShowing_ = true;
}

void Hints::Update(float dt) {
  if (!on_) return;
  NewMapLine();
  if (current_ >= 0) {
    // A key that plays (dig left or right, start, back) counts as a tap.
    const engine::Input& in = engine::Engine::Get().input();
    const bool tapped = in.pointerWentDown() || in.GetKeyDown(engine::Key::Left) ||
                        in.GetKeyDown(engine::Key::Right) || in.GetKeyDown(engine::Key::Space) ||
                        in.GetKeyDown(engine::Key::Escape);
    if ((tapped && shownFor_ >= kGrace) || !Holds(current_))
      Hide();
    else
      Place(dt);
  }
  if (current_ < 0) {
    engine::Store* store = engine::Engine::Get().store();
    for (int id = 0; id < kCount; ++id) {
      if (done_[size_t(id)] || !Holds(id)) continue;
      // Shown in an earlier game: remembered, never again.
      if (!store || store->HasKey(Keys::Hint(kNames[size_t(id)]))) {
        done_[size_t(id)] = true;
        continue;
      }
      Show(id);
      break;
    }
  }
  if (EntityPtr g = Global())
    if (auto shown = g->Get<FeelShown>()) shown->callout = showing();
}

}  // namespace drelmoor
