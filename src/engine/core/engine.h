#pragma once
// The engine's core context: the scene, the behaviours in creation order, the engine clock,
// asynchronous continuations, end-of-frame steps, random numbers, the device clock, input,
// resources and the persistent store. One instance is live at a time (`Engine::Get()`); the app
// (engine/app) drives it through one frame at a time in the order written in App::Frame.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/device_clock.h"
#include "engine/core/game_object.h"
#include "engine/core/input.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/core/scene.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"

namespace engine {

class Store;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // The live engine. Creating an Engine makes it the live one.
  static Engine& Get();
  static bool Exists();

  // --- scenes ---
  using SceneBuilder = std::function<void()>;
  void RegisterScene(const std::string& name, SceneBuilder builder);
  // Loads `name` at the end of the frame: roots not marked to survive are destroyed, then the
  // builder runs. Returns false (and logs) when no such scene is registered.
  bool LoadScene(const std::string& name);
  // Loads at once (start-up and tests).
  bool LoadSceneNow(const std::string& name);
  Scene& scene() { return *scene_; }
  // Every object of the scene with `name`, in scene order (depth first).
  GameObject* FindObject(const std::string& name, bool includeInactive = true) const;

  // --- building: behaviours created inside a build are woken when the outermost build ends ---
  class BuildScope {
   public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
  };

  // --- the engine clock ---
  float deltaTime() const { return deltaTime_; }
  double time() const { return time_; }
  uint64_t frameCount() const { return frameCount_; }
  // The longest frame time game code is given.
  static constexpr float kMaxDeltaTime = 0.1f;

  // --- asynchronous work, always resumed on the frame thread ---
  // Runs `fn` once the engine clock has advanced by `seconds` (at the earliest next frame).
  void Delay(double seconds, std::function<void()> fn);
  // Hands `fn` to the frame thread; safe to call from any thread (worker answers).
  void Post(std::function<void()> fn);
  // Runs `fn` at the end of the current frame (after destruction).
  void AtEndOfFrame(std::function<void()> fn);

  // --- services ---
  Random& random() { return random_; }
  DeviceClock& deviceClock() { return deviceClock_; }
  Input& input() { return input_; }
  Resources& resources() { return resources_; }
  Settings& settings() { return settings_; }
  // The persistent store; null until the app opened one.
  Store* store() { return store_.get(); }
  void store(std::unique_ptr<Store> s);
  // The HTTP client, made on first use (libcurl, with the timeouts of the settings
  // "http.connectTimeout" and "http.timeout" in seconds); answers come through Post. Shut down
  // at quit: what is still running is cancelled, not waited for.
  HttpClient& http();
  // Replaces the client (another backend, or a test double); the old one is shut down.
  void http(std::unique_ptr<HttpClient> client);

  // The logical screen: 1080 wide, height by the window's aspect.
  Vec2 screenSize() const { return screenSize_; }
  void screenSize(Vec2 s) { screenSize_ = s; }
  static constexpr float kLogicalWidth = 1080;

  // A quit request ends the loop after the current frame.
  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // --- the frame's steps, called in order by App::Frame ---
  void BeginFrame(float dt);
  void NotifyFocus(bool hasFocus);
  void NotifyPause(bool paused);
  void NotifyQuit();
  void StartAndUpdate();
  void RunDueContinuations();
  void LateUpdate();
  // Destroys what was destroyed, runs end-of-frame steps and a pending scene load.
  void EndFrame();
  // One frame of the core steps above, in their order, without platform events, interface
  // events or drawing: for tools and tests that drive the engine without the app.
  void Step(float dt);
  // Every live behaviour in creation order (the renderer and the interface dispatch read it).
  const std::vector<Behaviour*>& behaviours() const { return behaviours_; }
  // Behaviours the frame's passes still visit: those to start and those that update. A behaviour
  // whose object is inactive in the hierarchy leaves the passes (one waiting to start at the start
  // step, a started one at the end of the frame) and comes back, in creation order, when the
  // object is active again.
  size_t frameBehaviours() const { return unstarted_.size() + updating_.size(); }

 private:
  friend class GameObject;
  void OnBehaviourAdded(Behaviour* b);
  void Wake(Behaviour* b);
  void FlushPendingWakes();
  // Puts a behaviour whose object has become active back into the passes.
  void Unpark(Behaviour* b);
  void DestroyRequested();
  void DoLoadScene(const std::string& name);

  std::unique_ptr<Scene> scene_;
  std::map<std::string, SceneBuilder> sceneBuilders_;
  std::string pendingScene_;

  std::vector<Behaviour*> behaviours_;
  // The frame's passes, both in creation order: behaviours still to start, and started ones that
  // may still update or late update.
  std::vector<Behaviour*> unstarted_;
  std::vector<Behaviour*> updating_;
  std::vector<Behaviour*> pendingWakes_;
  // The pass under way (over `unstarted_` or `updating_`, else null): the position it has reached
  // and its end, so that a behaviour coming back during the pass is visited if, and only if, it
  // lies ahead.
  std::vector<Behaviour*>* passList_ = nullptr;
  size_t passAt_ = 0;
  size_t passEnd_ = 0;
  int buildDepth_ = 0;
  uint64_t nextSerial_ = 1;
  // Objects asked to be destroyed since the last destruction, in the order they were asked.
  std::vector<std::weak_ptr<GameObject>> destroyRequests_;

  float deltaTime_ = 0;
  double time_ = 0;
  uint64_t frameCount_ = 0;
  bool quitRequested_ = false;

  struct Delayed {
    double due;
    uint64_t order;
    uint64_t askedInFrame;
    std::function<void()> fn;
  };
  std::vector<Delayed> delayed_;
  uint64_t delayOrder_ = 0;
  std::mutex postedMutex_;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> endOfFrame_;

  Random random_;
  DeviceClock deviceClock_;
  Input input_;
  Resources resources_;
  Settings settings_;
  std::unique_ptr<Store> store_;
  std::unique_ptr<HttpClient> http_;
  Vec2 screenSize_{1080, 1920};
};

}  // namespace engine
