#pragma once
// The program: options, data folder, settings, store, backend, the frame loop and automation.
// `App::Frame` is the one place that writes down the order of a frame.

#include <signal.h>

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

class FolderLock;

class App {
 public:
  // Exit statuses besides 0.
  static constexpr int kStatusFailed = 1;    // a run that failed, or a game that could not start
  static constexpr int kStatusBadInput = 2;  // options, a script or a preset refused
  static constexpr int kStatusInUse = 3;     // the data folder is in use by another copy

  // Game layers add their fields to the state dump through providers.
  using StateProvider = std::function<void(nlohmann::json& state)>;
  static void AddStateProvider(StateProvider p);

  explicit App(AppOptions options);
  ~App();

  // Prepares everything up to the first frame; false (with `error()` and `initStatus()`) when the
  // run cannot start.
  // `registerContent` registers scenes and templates before the first scene loads.
  bool Init(const std::function<void(Engine&)>& registerContent);
  // Runs frames until a quit, the frame limit, the end of the script or SIGTERM/SIGINT (which end
  // the game like a quit, with 128 + the signal as status); returns the exit status.
  int Run();
  // One frame, in the engine's fixed order.
  void Frame(double dt);

  // The JSON state: frame count, game time, every store key, the active flag of every named
  // scene object, and what the providers add.
  nlohmann::json State() const;
  bool WriteState(const std::string& file) const;
  bool Screenshot(const std::string& file);

  Engine& engine() { return *engine_; }
  const std::string& error() const { return error_; }
  // The exit status for a failed Init.
  int initStatus() const { return initStatus_; }
  const std::string& dataDir() const { return dataDir_; }
  // Replaces the backend (tests drive frames through a backend of their own).
  void backend(std::unique_ptr<Backend> b) { backend_ = std::move(b); }

 private:
  bool WritePreset(const std::string& file);
  void CatchStopSignals();

  AppOptions options_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Backend> backend_;
  std::optional<ScriptRunner> script_;
  EventSystem events_;
  std::string dataDir_;
  std::string error_;
  int initStatus_ = kStatusFailed;
  bool quitNotified_ = false;
  std::unique_ptr<FolderLock> lock_;  // held until the store is closed
  struct sigaction oldTerm_ {}, oldInt_ {};
  bool signalsCaught_ = false;
};

}  // namespace engine
