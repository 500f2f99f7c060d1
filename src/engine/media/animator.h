#pragma once
// Animators: states by name that play frame sequences on the object's sprite, switched by the
// game (`Play`) or by transitions on bool parameters and on the end of a sequence.
//
// The states and transitions form an animation set (`AnimatorController`), shared by every
// animator that wears it; a skin is another set with the same state names. The animator advances
// in LateUpdate, so parameters and plays of the frame's updates show in the same frame.

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/media/animation_curve.h"

namespace engine {

class Sprite;

struct AnimatorState {
  std::string name;
  // The pictures of the sequence, shown `frameRate` per second.
  std::vector<std::shared_ptr<Sprite>> frames;
  float frameRate = 12;
  // A looping state starts over when its sequence ends; another one holds its last frame.
  bool loop = true;
  // Playback speed factor of this state.
  float speed = 1;
  // Optional: uniform scale of the object by the state's time in seconds (pop-ins, pulses);
  // empty leaves the scale alone.
  AnimationCurve scale;

  // Seconds of one pass: the frames' time, or the scale curve's when there are no frames.
  float length() const;
};

struct AnimatorTransition {
  // The state it leaves; empty: from any state.
  std::string from;
  std::string to;
  // Taken while the bool `parameter` holds `value`; empty: no condition on parameters.
  std::string parameter;
  bool value = true;
  // Taken only once the state's sequence has ended (a non-looping state at its end, a looping one
  // at the end of a pass).
  bool atEnd = false;
};

class AnimatorController {
 public:
  explicit AnimatorController(std::string name = {}) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  // Adds (or replaces) a state; the first one added is the default unless `defaultState` is set.
  AnimatorState& AddState(std::string name, std::vector<std::shared_ptr<Sprite>> frames = {},
                          float frameRate = 12, bool loop = true);
  // `from` → `to` while bool `parameter` is `value`.
  void AddTransition(std::string from, std::string to, std::string parameter, bool value = true);
  // `from` → `to` when `from`'s sequence ends.
  void AddExit(std::string from, std::string to);
  void AddTransition(AnimatorTransition t) { transitions_.push_back(std::move(t)); }

  const AnimatorState* FindState(const std::string& name) const;
  // States keep their addresses while more are added.
  const std::deque<AnimatorState>& states() const { return states_; }
  const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
  // The state an animator enters when it gets this set; the first state when unset.
  std::string defaultState;
  const AnimatorState* entryState() const;

 private:
  std::string name_;
  std::deque<AnimatorState> states_;
  std::vector<AnimatorTransition> transitions_;
};

class Animator : public Behaviour {
 public:
  // Shows a frame. By default it sets the sprite of the SpriteRenderer on the same object; an
  // interface image hooks in by replacing it.
  std::function<void(const std::shared_ptr<Sprite>&)> apply;
  // Playback speed of every state.
  float speed = 1;

  // The animation set. Giving a new one keeps the current state (and its time) when the new set
  // has a state of that name, otherwise enters the new set's default state. Bools are kept.
  const std::shared_ptr<AnimatorController>& controller() const { return controller_; }
  void controller(std::shared_ptr<AnimatorController> c);

  // Enters `state` from `normalizedTime` (0 the start, 1 the end of one pass) and shows its frame
  // at once. An unknown state logs once and the current one goes on.
  void Play(const std::string& state, float normalizedTime = 0);
  void SetBool(const std::string& name, bool value);
  // False for a parameter never set.
  bool GetBool(const std::string& name) const;

  // Name of the state playing; empty when the animator has no set.
  const std::string& currentState() const { return state_ ? state_->name : kNone; }
  bool IsInState(const std::string& name) const { return currentState() == name; }
  // Time in the state in passes: the fraction is the progress of the current pass; a looping
  // state counts its passes in the integer part, a non-looping one stops at 1.
  float normalizedTime() const;
  // Seconds since the state was entered (scaled by the speeds).
  float stateTime() const { return time_; }
  // Index of the frame shown, -1 when the state has no frames.
  int frameIndex() const { return frame_; }

  void Awake() override;
  void LateUpdate(float dt) override;

 private:
  static const std::string kNone;
  void Enter(const AnimatorState* state, float time);
  void Show(bool force);
  bool ended() const;
  const AnimatorTransition* FindTransition() const;

  std::shared_ptr<AnimatorController> controller_;
  const AnimatorState* state_ = nullptr;
  float time_ = 0;
  int frame_ = -1;
  // A pass of the state ended in the last advance (for "at end" transitions of looping states).
  bool passEnded_ = false;
  std::map<std::string, bool> bools_;
};

}  // namespace engine
