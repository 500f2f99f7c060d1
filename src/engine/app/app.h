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
#include "engine/app/options.h"
#include "engine/app/replay_session.h"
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
  // One frame, in the engine's fixed order.
  void Frame(double dt);

  // The JSON state: frame count, game time, every store key, the active flag of every named
  // scene object, and what the providers add.
  nlohmann::json State() const;
  bool WriteState(const std::string& file) const;
  bool Screenshot(const std::string& file);

  // The game's version, written into recordings and named when a playback ends elsewhere.
  void gameVersion(std::string v) { gameVersion_ = std::move(v); }
  // Where this session's recording is kept in the data folder (empty when none is).
  const std::string& sessionRecording() const { return sessionFile_; }

  // Exit statuses besides 0 (done) and 1 (could not start, or a script step failed).
  static constexpr int kReplayDiffers = 3;    // a playback ended in another state
  static constexpr int kReplayUnchecked = 4;  // a playback had no end state to check

  Engine& engine() { return *engine_; }
  const std::string& error() const { return error_; }
  const std::string& dataDir() const { return dataDir_; }
  // Replaces the backend (tests drive frames through a backend of their own).
  void backend(std::unique_ptr<Backend> b) { backend_ = std::move(b); }

 private:
  bool WritePreset(const std::string& file, nlohmann::json& keys);
  bool StartReplay();
  void StartRecording(const nlohmann::json& defaults, const nlohmann::json& preset);
  void RecordFrame(double dt, const std::vector<Lifecycle>& lifecycle);
  // Ends the recording and checks a playback's end; returns the exit status it calls for.
  int FinishReplay();

  AppOptions options_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Backend> backend_;
  std::optional<ScriptRunner> script_;
  EventSystem events_;
  std::string dataDir_;
  std::string error_;
  bool quitNotified_ = false;

  std::string gameVersion_ = "unknown";
  std::optional<Replay> replay_;            // the recording being played back
  ReplayBackend* replayBackend_ = nullptr;  // the backend playing it
  std::string replayDataDir_;               // a playback's own folder, removed at exit
  std::optional<ReplayRecorder> recorder_;
  ReplayHeader recordedHeader_;
  std::vector<InputEvent> journal_;  // this frame's input, while recording
  Vec2 recordedSize_;
  std::string sessionFile_;
};

}  // namespace engine
