#pragma once
// The program: options, data folder, settings, store, backend, the frame loop and automation.
// `App::Frame` is the one place that writes down the order of a frame.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/backend.h"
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

  explicit App(AppOptions options);
  ~App();

  // Prepares everything up to the first frame; false (with `error()`) when the run cannot start.
  // `registerContent` registers scenes and templates before the first scene loads.
  bool Init(const std::function<void(Engine&)>& registerContent);
  // Runs frames until a quit, the frame limit or the end of the script; returns the exit status.
  int Run();
  // The loop of `Run` in two halves, for hosts that call the game once per frame (the browser):
  // `Step` runs one frame and is false once the game should stop; `Finish` then notifies the
  // quit, writes the screenshot and state asked for and returns the exit status.
  bool Step();
  int Finish();
  // One frame, in the engine's fixed order.
  void Frame(double dt);

  // The JSON state: frame count, game time, every store key, the active flag of every named
  // scene object, and what the providers add.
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
  int64_t framesRun_ = 0;
};

}  // namespace engine
