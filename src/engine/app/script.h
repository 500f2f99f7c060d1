#pragma once
// Automation scripts: a JSON array of steps that drives the game frame by frame (taps on named
// objects or points, keys, focus changes, device-clock jumps, waits, conditions, screenshots and
// state dumps). Steps are checked when the script is loaded; a step that cannot be done while
// running (an unknown object, a timeout) stops the run with a message naming it.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/backend.h"
#include "engine/core/input.h"
#include "engine/core/math.h"

namespace engine {

class GameObject;

struct ScriptStep {
  enum class Kind {
    Wait,
    Frames,
    TapObject,
    TapPoint,
    Down,
    Move,
    Up,
    Key,
    Focus,
    Clock,
    Until,
    Screenshot,
    State
  };
  Kind kind;
  double seconds = 0;  // Wait, Clock; Until's timeout
  int64_t frames = 0;
  std::string name;  // TapObject, Until's object, Screenshot and State files
  Vec2 point;
  engine::Key key = engine::Key::Space;
  bool flag = false;  // Focus: has focus; Until: wait for active (true) or inactive
  std::string text;   // the step as written, for messages
};

// How deep a script may nest (the array of steps, a step, an "until" object, a point).
inline constexpr int kMaxScriptDepth = 16;

// Reads and checks a script; on failure returns nothing and sets `error`.
std::optional<std::vector<ScriptStep>> ParseScript(const nlohmann::json& j, std::string& error);
std::optional<std::vector<ScriptStep>> LoadScript(const std::string& file, std::string& error);

// What the runner needs from the app.
struct ScriptHost {
  std::function<bool(const std::string& file)> screenshot;
  std::function<bool(const std::string& file)> state;
};

class ScriptRunner {
 public:
  ScriptRunner(std::vector<ScriptStep> steps, double dt, ScriptHost host)
      : steps_(std::move(steps)), dt_(dt), host_(std::move(host)) {}

  // Called at the start of each frame's event step: injects this frame's input and lifecycle
  // events. Returns false when the script has ended (the game stops) or failed (see `error`).
  bool BeforeFrame(Input& input, std::vector<Lifecycle>& events);
  bool finished() const { return index_ >= steps_.size(); }
  const std::string& error() const { return error_; }

  // Resolves the tap point of a named object in screen points; false (with the reason) when it
  // cannot be tapped. The browser page's test driver locates objects through it too.
  static bool ObjectPoint(const std::string& name, Vec2& out, std::string& why);

 private:
  bool Fail(const std::string& why);
  // Whether a press at `p` reaches `o`: not clipped away by a view around it, not taken by
  // another interactive object on top. Says why not in `why`.
  static bool Pressable(const GameObject* o, Vec2 p, std::string& why);

  std::vector<ScriptStep> steps_;
  double dt_;
  ScriptHost host_;
  size_t index_ = 0;
  int phase_ = 0;       // sub-step of a two-frame step (tap, key)
  double elapsed_ = 0;  // time spent in the current step
  int64_t framesDone_ = 0;
  Vec2 tapPoint_;
  std::string error_;
};

}  // namespace engine
