/*
 * Turns a JSON script into checked steps, then plays them into the game frame by frame. Parsing
 * settles the form of every step up front, so BeforeFrame can rely on the fields that belong to a
 * step's kind; what depends on the running game, such as whether an object exists or can be
 * pressed, is tested only when its step comes up. BeforeFrame keeps its place in an index plus a
 * few per-step counters, and works through steps until one uses up the frame, one fails or the
 * list ends.
 */
#include "engine/app/script.h"

#include <cmath>

#include "engine/core/engine.h"
#include "engine/platform/json_file.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_mask.h"

namespace engine {
namespace {

// The finite check runs after narrowing to float, so a number such as 1e300 that turns infinite is
// refused too. `out` may have been written even when this returns false.
bool ReadPoint(const nlohmann::json& v, Vec2& out) {
  if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number()) return false;
  out = {v[0].get<float>(), v[1].get<float>()};
  return std::isfinite(out.x) && std::isfinite(out.y);
}

// Names match exactly, in lower case; "back" and "escape" give the same key.
bool ReadKey(const std::string& s, Key& out) {
  static const std::pair<const char*, Key> names[] = {
      {"left", Key::Left},   {"right", Key::Right},   {"up", Key::Up},      {"down", Key::Down},
      {"space", Key::Space}, {"escape", Key::Escape}, {"back", Key::Escape}};
  for (auto& [n, k] : names)
    if (s == n) {
      out = k;
      return true;
    }
  return false;
}

// Zero passes and negatives don't. The clock step has its own check instead, because it may move
// the clock backwards.
bool ReadSeconds(const nlohmann::json& v, double& out) {
  if (!v.is_number()) return false;
  out = v.get<double>();
  return std::isfinite(out) && out >= 0;
}

}  // namespace

// Stops at the first bad step and returns no partial list, so a script runs whole or not at all.
std::optional<std::vector<ScriptStep>> ParseScript(const nlohmann::json& j, std::string& error) {
  if (!j.is_array()) {
    error = "a script is a JSON array of steps";
    return std::nullopt;
  }
  // No step nests deeper than an "until" with its object; far deeper values are refused before
  // anything walks them.
  if (!JsonWithinDepth(j, kMaxScriptDepth)) {
    error = "a script nests deeper than " + std::to_string(kMaxScriptDepth) + " levels";
    return std::nullopt;
  }
  std::vector<ScriptStep> steps;
  for (size_t i = 0; i < j.size(); ++i) {
    const auto& s = j[i];
    ScriptStep st{};
    st.text = s.dump();
    // Messages quote the step; a long one is cut.
    constexpr size_t kQuoted = 120;
    if (st.text.size() > kQuoted) st.text = st.text.substr(0, kQuoted) + "...";
    // Steps are numbered from 1 in messages, as they are in Fail. The nullopt result lets each
    // check set the error and leave in one statement.
    auto bad = [&](const std::string& why) {
      error = "step " + std::to_string(i + 1) + " " + st.text + ": " + why;
      return std::nullopt;
    };
    if (!s.is_object() || s.empty()) return bad("a step is an object such as {\"wait\": 1}");
    // This is the one step with two keys, so it has to be handled before the exactly-one-key check
    // below, which would refuse it.
    if (s.contains("until")) {
      const auto& v = s["until"];
      if (!v.is_object() || v.size() != 1 || !(v.contains("active") || v.contains("inactive")))
        return bad("until needs {\"active\": name} or {\"inactive\": name}");
      st.kind = ScriptStep::Kind::Until;
      // The size check above leaves a single key, so if it isn't "active" it must be "inactive",
      // and begin() is its value.
      st.flag = v.contains("active");
      const auto& n = v.begin().value();
      if (!n.is_string()) return bad("until needs an object name");
      st.name = n.get<std::string>();
      if (!s.contains("timeout") || !ReadSeconds(s["timeout"], st.seconds))
        return bad("until needs \"timeout\": seconds");
      // Both keys have been found by now, so any other size means there are extra ones.
      if (s.size() != 2) return bad("until takes only \"until\" and \"timeout\"");
      steps.push_back(st);
      continue;
    }
    if (s.size() != 1) return bad("a step has exactly one key");
    const std::string kind = s.begin().key();
    const auto& v = s.begin().value();
    if (kind == "wait") {
      st.kind = ScriptStep::Kind::Wait;
      if (!ReadSeconds(v, st.seconds)) return bad("wait needs seconds");
    } else if (kind == "frames") {
      st.kind = ScriptStep::Kind::Frames;
      // A value written as 2.0 is a float in JSON and is refused; 0 is accepted and uses no frame.
      if (!v.is_number_integer() || v.get<int64_t>() < 0) return bad("frames needs a count");
      st.frames = v.get<int64_t>();
    } else if (kind == "tap") {
      if (v.is_string()) {
        st.kind = ScriptStep::Kind::TapObject;
        st.name = v.get<std::string>();
      } else {
        st.kind = ScriptStep::Kind::TapPoint;
        if (!ReadPoint(v, st.point)) return bad("tap needs an object name or [x, y]");
      }
    } else if (kind == "down" || kind == "move" || kind == "up") {
      st.kind = kind == "down"   ? ScriptStep::Kind::Down
                : kind == "move" ? ScriptStep::Kind::Move
                                 : ScriptStep::Kind::Up;
      if (!ReadPoint(v, st.point)) return bad(kind + " needs [x, y]");
    } else if (kind == "key") {
      st.kind = ScriptStep::Kind::Key;
      if (!v.is_string() || !ReadKey(v.get<std::string>(), st.key))
        return bad("key needs one of left, right, up, down, space, escape, back");
    } else if (kind == "focus") {
      st.kind = ScriptStep::Kind::Focus;
      if (!v.is_boolean()) return bad("focus needs true or false");
      st.flag = v.get<bool>();
    } else if (kind == "clock") {
      st.kind = ScriptStep::Kind::Clock;
      if (!v.is_number() || !std::isfinite(v.get<double>())) return bad("clock needs seconds");
      st.seconds = v.get<double>();
    } else if (kind == "screenshot" || kind == "state") {
      st.kind = kind == "screenshot" ? ScriptStep::Kind::Screenshot : ScriptStep::Kind::State;
      if (!v.is_string() || v.get<std::string>().empty()) return bad(kind + " needs a file name");
      st.name = v.get<std::string>();
    } else {
      return bad("unknown step \"" + kind + "\"");
    }
    steps.push_back(st);
  }
  return steps;
}

std::optional<std::vector<ScriptStep>> LoadScript(const std::string& file, std::string& error) {
  const JsonFile read = ReadJsonFile(file, "script");
  if (!read.ok()) {
    error = read.error;
    return std::nullopt;
  }
  auto steps = ParseScript(read.value, error);
  if (!steps) error = "script " + file + ": " + error;
  return steps;
}

// Returns false so callers can fail in one statement. It reads the current step, so the index must
// be in range, as it is inside BeforeFrame's loop. The index stays put, which keeps finished()
// false and tells a failure from a normal end.
bool ScriptRunner::Fail(const std::string& why) {
  error_ = "script step " + std::to_string(index_ + 1) + " " + steps_[index_].text + ": " + why;
  return false;
}

// The point comes from the first behaviour that reports a screen rectangle, or else from the
// object's position seen through the main camera. `out` may be set even when the final press test
// fails, so callers must go by the result.
bool ScriptRunner::ObjectPoint(const std::string& name, Vec2& out, std::string& why) {
  GameObject* o = Engine::Get().FindObject(name);
  if (!o) {
    why = "no scene object named \"" + name + "\"";
    return false;
  }
  if (!o->activeInHierarchy()) {
    why = "scene object \"" + name + "\" is not active";
    return false;
  }
  Canvas::RefreshAll();
  bool placed = false;
  for (auto& b : o->behaviours()) {
    Rect r;
    if (b->ScreenRect(r)) {
      out = r.center();
      placed = true;
      break;
    }
  }
  if (!placed) {
    Camera* cam = Camera::main();
    if (!cam) {
      why = "scene object \"" + name + "\" has no place on the screen";
      return false;
    }
    out = cam->WorldToScreenPoint(o->position());
  }
  return Pressable(o, out, why);
}

namespace {

// An object counts as within itself, and a null `a` gives false.
bool Within(const GameObject* a, const GameObject* o) {
  for (const GameObject* p = a; p; p = p->parent())
    if (p == o) return true;
  return false;
}

std::string Quoted(const GameObject* o) {
  return "\"" + o->name() + "\"";
}

}  // namespace

bool ScriptRunner::Pressable(const GameObject* o, Vec2 p, std::string& why) {
  const std::string self = "scene object " + Quoted(o);
  // Laid out and ranked as the press will find them.
  Canvas::RefreshAll();
  if (RectMask2D::ClipsOut(o, p)) {
    const GameObject* view = o->parent();
    while (view && !view->GetComponent<RectMask2D>()) view = view->parent();
    why = self + " is outside its view" + (view ? " " + Quoted(view) : std::string());
    return false;
  }
  // The press goes to what is on top there: it must be the object (or the widget it is part
  // of), or, for an object that takes no presses, nothing else that does.
  GameObject* hit = EventSystem::Raycast(p);
  GameObject* taker = EventSystem::PressHandler(hit);
  // Comparing handlers, not the objects themselves, lets a script name a label inside a button:
  // both resolve to the button, so the press counts as reaching the label.
  GameObject* wanted = EventSystem::PressHandler(const_cast<GameObject*>(o));
  if (wanted) {
    // The second case accepts a child that takes the press inside the named object, such as a
    // button at the centre of a pressable panel.
    if (taker == wanted || (taker && Within(taker, o))) return true;
    why = self + (hit ? " is covered by " + Quoted(taker ? taker : hit)
                      : " takes no press at its centre");
    return false;
  }
  // An object that takes no presses passes when nothing there takes them, even if something is
  // drawn over it.
  if (taker && !Within(taker, o)) {
    why = self + " is covered by " + Quoted(taker);
    return false;
  }
  return true;
}

// Steps that `continue` cost no frame, so several can run in one call; those that return true let
// the frame run before the script goes on.
bool ScriptRunner::BeforeFrame(Input& input, std::vector<Lifecycle>& events) {
  using K = ScriptStep::Kind;
  while (index_ < steps_.size()) {
    const ScriptStep& s = steps_[index_];
    // Clears every per-step counter along with the move; a leftover `elapsed_` would cut the next
    // wait short. `s` still refers to the finished step afterwards.
    auto next = [&] {
      ++index_;
      phase_ = 0;
      elapsed_ = 0;
      framesDone_ = 0;
    };
    switch (s.kind) {
      case K::Clock:
        Engine::Get().deviceClock().Advance(s.seconds);
        next();
        continue;
      case K::Screenshot:
        if (!host_.screenshot(s.name)) return Fail("cannot write the screenshot");
        next();
        continue;
      case K::State:
        if (!host_.state(s.name)) return Fail("cannot write the state");
        next();
        continue;
      case K::Wait:
        // Let `seconds` of game time pass, a frame at a time.
        if (elapsed_ + 1e-9 >= s.seconds) {
          next();
          continue;
        }
        // Time is counted in the fixed `dt_`, not measured. With `dt_` 0.02 a wait of 0.05 lets
        // three frames pass (0.02, 0.04, 0.06). The small tolerance in the test keeps rounding in
        // the sum from adding a frame.
        elapsed_ += dt_;
        return true;
      case K::Frames:
        // For 3 frames, three calls return true; the fourth moves on and gives its frame to the
        // next step.
        if (framesDone_ >= s.frames) {
          next();
          continue;
        }
        ++framesDone_;
        return true;
      case K::Until: {
        // Looked up afresh each frame, so no pointer is held while the game runs. A missing object
        // fails at once and isn't waited for.
        GameObject* o = Engine::Get().FindObject(s.name);
        if (!o) return Fail("no scene object named \"" + s.name + "\"");
        // Tested before the timeout, so a change seen on the last allowed frame still passes, and
        // a timeout of 0 checks the present state once.
        if (o->activeInHierarchy() == s.flag) {
          next();
          continue;
        }
        if (elapsed_ + 1e-9 >= s.seconds)
          return Fail("\"" + s.name + "\" did not become " + (s.flag ? "active" : "inactive") +
                      " within " + std::to_string(s.seconds) + " s");
        elapsed_ += dt_;
        return true;
      }
      case K::TapObject:
      case K::TapPoint:
        // A tap spans two frames: phase 0 presses, and the next call releases and moves on.
        if (phase_ == 0) {
          // Kept in a member so the release lands where the press did, even if the object has
          // moved since.
          tapPoint_ = s.point;
          std::string why;
          if (s.kind == K::TapObject && !ObjectPoint(s.name, tapPoint_, why)) return Fail(why);
          input.PointerDown(tapPoint_);
          phase_ = 1;
        } else {
          input.PointerUp(tapPoint_);
          next();
        }
        return true;
      case K::Down:
        // The pointer stays down over the following steps until an "up" step, which is how a
        // script drags.
        input.PointerDown(s.point);
        next();
        return true;
      case K::Move:
        input.PointerMove(s.point);
        next();
        return true;
      case K::Up:
        input.PointerUp(s.point);
        next();
        return true;
      case K::Key:
        // Press and release go into separate frames, as for a tap.
        if (phase_ == 0) {
          input.KeyDown(s.key);
          phase_ = 1;
        } else {
          input.KeyUp(s.key);
          next();
        }
        return true;
      case K::Focus:
        events.push_back(s.flag ? Lifecycle::FocusGained : Lifecycle::FocusLost);
        next();
        return true;
    }
  }
  // Reached only when the steps have run out, so finished() is true here and `error_` is still
  // empty.
  return false;
}

}  // namespace engine
