/*
 * Plays named states as frame sequences and scale curves. Play, a change of controller, Awake and
 * transitions all go through Enter, which sets the state and its time and shows the frame at once.
 * LateUpdate advances the time, then either enters the state of the first matching transition or
 * refreshes the picture through Show. The current state is a raw pointer into the controller's
 * list, so it must be dropped whenever the controller is replaced.
 */
#include "engine/media/animator.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {
// Frame times summed over many frames fall a hair short of a boundary they really reached.
constexpr float kTimeSlack = 1e-5f;
}  // namespace

// currentState returns a reference, so the empty name needs an object that outlives the call.
const std::string Animator::kNone;

float AnimatorState::length() const {
  if (!frames.empty()) return frameRate > 0 ? float(frames.size()) / frameRate : 0;
  return scale.empty() ? 0 : scale.endTime();
}

AnimatorState& AnimatorController::AddState(std::string name,
                                            std::vector<std::shared_ptr<Sprite>> frames,
                                            float frameRate, bool loop) {
  AnimatorState s;
  s.name = std::move(name);
  s.frames = std::move(frames);
  s.frameRate = frameRate;
  s.loop = loop;
  // Replacing a state in place keeps its address, so an animator already playing it stays on a
  // valid pointer. The whole state is overwritten: its speed and scale go back to their defaults
  // until the caller sets them on the returned reference.
  for (AnimatorState& existing : states_) {
    if (existing.name == s.name) return existing = std::move(s);
  }
  return states_.emplace_back(std::move(s));
}

void AnimatorController::AddTransition(std::string from, std::string to, std::string parameter,
                                       bool value) {
  transitions_.push_back({std::move(from), std::move(to), std::move(parameter), value, false});
}

void AnimatorController::AddExit(std::string from, std::string to) {
  transitions_.push_back({std::move(from), std::move(to), {}, true, true});
}

const AnimatorState* AnimatorController::FindState(const std::string& name) const {
  for (const AnimatorState& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

// A default name that matches no state falls back to the first one; the result is null just when
// there are no states.
const AnimatorState* AnimatorController::entryState() const {
  if (!defaultState.empty()) {
    if (const AnimatorState* s = FindState(defaultState)) return s;
  }
  return states_.empty() ? nullptr : &states_.front();
}

void Animator::controller(std::shared_ptr<AnimatorController> c) {
  // This must be a copy: currentState refers to a name inside the old set, which may be freed when
  // controller_ is assigned.
  const std::string previous = currentState();
  const float time = time_;
  controller_ = std::move(c);
  state_ = nullptr;
  if (!controller_) return;
  if (const AnimatorState* same = controller_->FindState(previous)) {
    Enter(same, time);
  } else {
    Enter(controller_->entryState(), 0);
  }
}

void Animator::Awake() {
  // A state entered before Awake, by Play or by the controller setter, is left running.
  if (controller_ && !state_) Enter(controller_->entryState(), 0);
}

void Animator::Play(const std::string& state, float normalizedTime) {
  const AnimatorState* s = controller_ ? controller_->FindState(state) : nullptr;
  if (!s) {
    const std::string set = controller_ ? controller_->name() : std::string("(none)");
    const std::string object = gameObject() ? gameObject()->name() : std::string();
    LogOnce("animator:" + set + ":" + state,
            "animator on \"" + object + "\": no state \"" + state + "\" in set \"" + set + "\"");
    return;
  }
  if (!std::isfinite(normalizedTime) || normalizedTime < 0) normalizedTime = 0;
  // Half way into 8 frames at 16 per second is 0.5 * 0.5 s = 0.25 s, which shows frame 4. Playing
  // the current state again restarts it.
  Enter(s, normalizedTime * s->length());
}

void Animator::SetBool(const std::string& name, bool value) {
  bools_[name] = value;
}

bool Animator::GetBool(const std::string& name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

float Animator::normalizedTime() const {
  if (!state_) return 0;
  const float len = state_->length();
  // A state without length counts as finished, which also avoids dividing by zero.
  if (len <= 0) return 1;
  const float n = time_ / len;
  return state_->loop ? n : std::min(n, 1.0f);
}

bool Animator::ended() const {
  if (!state_) return false;
  // A looping state's time keeps growing past its length, so its end is the moment LateUpdate saw
  // a pass boundary crossed.
  if (state_->loop) return passEnded_;
  return time_ + kTimeSlack >= state_->length();
}

// The first match in the order added wins. The caller makes sure that there are a controller and a
// state.
const AnimatorTransition* Animator::FindTransition() const {
  for (const AnimatorTransition& t : controller_->transitions()) {
    if (!t.from.empty() && t.from != state_->name) continue;
    // Without this, a transition from any state would re-enter its own target every frame while
    // its parameter holds, and the target would never get past its start.
    if (t.to == state_->name) continue;
    if (!t.parameter.empty() && GetBool(t.parameter) != t.value) continue;
    if (t.atEnd && !ended()) continue;
    return &t;
  }
  return nullptr;
}

void Animator::LateUpdate(float dt) {
  if (!state_ || !controller_) return;
  const float len = state_->length();
  const float before = time_;
  time_ += dt * speed * state_->speed;
  // Compares whole passes before and after the step: with a length of 0.5, going from 0.4 to 0.6
  // raises the count from 0 to 1. This must be set before FindTransition, which reads it through
  // ended.
  passEnded_ = state_->loop && len > 0 &&
               std::floor((time_ + kTimeSlack) / len) > std::floor((before + kTimeSlack) / len);

  if (const AnimatorTransition* t = FindTransition()) {
    if (const AnimatorState* next = controller_->FindState(t->to)) {
      Enter(next, 0);
      return;
    }
    LogOnce("animator:" + controller_->name() + ":" + t->to,
            "animator set \"" + controller_->name() + "\": transition to unknown state \"" + t->to +
                "\"");
  }
  Show(false);
}

void Animator::Enter(const AnimatorState* state, float time) {
  state_ = state;
  time_ = time;
  passEnded_ = false;
  Show(true);
}

// Picks the frame for the current time and applies it when it changed or when `force` is set;
// Enter forces it because a new state may show another sprite at the same index.
void Animator::Show(bool force) {
  if (!state_) return;
  const float len = state_->length();
  // Time within the current pass.
  float t = time_;
  // This wrapped time feeds the scale curve; the frame index is worked out from the full time
  // below.
  if (len > 0) t = state_->loop ? std::fmod(time_, len) : std::min(time_, len);

  const int n = static_cast<int>(state_->frames.size());
  int frame = -1;
  if (n > 0) {
    // The slack is added before rounding down: at 10 frames per second, 0.299999 s gives frame 3
    // rather than 2. A frame rate of zero or less stays on the first frame.
    const float raw =
        state_->frameRate > 0 ? std::floor((time_ + kTimeSlack) * state_->frameRate) : 0;
    if (state_->loop) {
      // With 4 frames, a count of 5 wraps to frame 1; without looping it stays at frame 3.
      frame = static_cast<int>(std::fmod(raw, float(n)));
    } else {
      frame = raw >= float(n) ? n - 1 : static_cast<int>(raw);
    }
  }
  if (frame >= 0 && (force || frame != frame_)) {
    const std::shared_ptr<Sprite>& sprite = state_->frames[frame];
    if (apply) {
      apply(sprite);
    } else if (GameObject* o = gameObject()) {
      if (auto* r = o->GetComponent<SpriteRenderer>()) r->sprite = sprite;
    }
  }
  frame_ = frame;

  if (!state_->scale.empty() && gameObject()) {
    const float s = state_->scale.Evaluate(t);
    // Scale is uniform in x and y; z keeps its value.
    const Vec3 old = gameObject()->localScale();
    gameObject()->localScale({s, s, old.z});
  }
}

}  // namespace engine
