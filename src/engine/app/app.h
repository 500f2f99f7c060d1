#pragma once
// The program: options, data folder, settings, store, backend, the frame loop and automation.
// `App::Frame` is the one place that writes down the order of a frame.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/backend.h"
#include "engine/app/frame_stats.h"
#include "engine/app/options.h"
#include "engine/app/script.h"
#include "engine/core/engine.h"
#include "engine/ui/event_system.h"

namespace engine {

class App {
 public:
  // Game layers add their fields to the state dump through providers.
  using StateProvider = std::function<void(nlohmann::json& state)>;
  static void AddStateProvider(StateProvider p);
  // The name of the screen on top, which frame times are filed under (the game gives it).
  using ScreenNamer = std::function<std::string()>;
  static void SetScreenNamer(ScreenNamer namer);

  explicit App(AppOptions options);
  ~App();

  // Prepares everything up to the first frame; false (with `error()`) when the run cannot start.
  // `registerContent` registers scenes and templates before the first scene loads.
  bool Init(const std::function<void(Engine&)>& registerContent);
  // Runs frames until a quit, the frame limit or the end of the script; returns the exit status.
  int Run();
  // One frame, in the engine's fixed order.
  void Frame(double dt);

  // The JSON state: frame count, game time, every store key, the active flag of every named
  // scene object, what the providers add, and the frame times by screen when they are kept.
  nlohmann::json State() const;
  bool WriteState(const std::string& file) const;
  bool Screenshot(const std::string& file);

  Engine& engine() { return *engine_; }
  const std::string& error() const { return error_; }
  const std::string& dataDir() const { return dataDir_; }
  // Replaces the backend (tests drive frames through a backend of their own).
  void backend(std::unique_ptr<Backend> b) { backend_ = std::move(b); }

 private:
  bool WritePreset(const std::string& file);

  AppOptions options_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Backend> backend_;
  std::optional<ScriptRunner> script_;
  EventSystem events_;
  std::string dataDir_;
  std::string error_;
  bool quitNotified_ = false;
  // With the setting debug.frameStats: every frame's time by screen, shown and logged.
  std::optional<FrameStats> frameStats_;
  double overlayShownAt_ = -1;
  std::string overlayScreen_;
};

}  // namespace engine
