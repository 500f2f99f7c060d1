#pragma once
// The program: options, data folder, settings, store, backend, the frame loop and automation.
// `App::Frame` is the one place that writes down the order of a frame.

#include <signal.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/backend.h"
#include "engine/app/frame_stats.h"
#include "engine/app/options.h"
#include "engine/app/replay_session.h"
#include "engine/app/script.h"
#include "engine/core/engine.h"
#include "engine/ui/event_system.h"

namespace engine {

class FolderLock;

class App {
 public:
  // Exit statuses besides 0 (done); a stop signal ends the game with 128 + the signal.
  static constexpr int kStatusFailed = 1;     // a run that failed, or a game that could not start
  static constexpr int kStatusBadInput = 2;   // options, a script or a preset refused
  static constexpr int kReplayDiffers = 3;    // a playback ended in another state
  static constexpr int kReplayUnchecked = 4;  // a playback had no end state to check
  static constexpr int kStatusInUse = 5;      // the data folder is in use by another copy

  // Game layers add their fields to the state dump through providers.
  using StateProvider = std::function<void(nlohmann::json& state)>;
  static void AddStateProvider(StateProvider p);
  // The name of the screen on top, which frame times are filed under (the game gives it).
  using ScreenNamer = std::function<std::string()>;
  static void SetScreenNamer(ScreenNamer namer);

  explicit App(AppOptions options);
  ~App();

  // Prepares everything up to the first frame; false (with `error()` and `initStatus()`) when the
  // run cannot start.
  // `registerContent` registers scenes and templates before the first scene loads.
  bool Init(const std::function<void(Engine&)>& registerContent);
  // Runs frames until a quit, the frame limit, the end of the script or SIGTERM/SIGINT (which end
  // the game like a quit, with 128 + the signal as status); returns the exit status.
  int Run();
  // The loop of `Run` in two halves, for hosts that call the game once per frame (the browser):
  // `Step` runs one frame and is false once the game should stop; `Finish` then notifies the
  // quit, writes the screenshot and state asked for and returns the exit status.
  bool Step();
  int Finish();
  // One frame, in the engine's fixed order.
  void Frame(double dt);

  // The JSON state: frame count, game time, every store key, the active flag of every named
  // scene object, what the providers add, and the frame times by screen when they are kept.
  nlohmann::json State() const;
  bool WriteState(const std::string& file) const;
  bool Screenshot(const std::string& file);

  // The game's version, written into recordings and named when a playback ends elsewhere.
  void gameVersion(std::string v) { gameVersion_ = std::move(v); }
  // Where this session's recording is kept in the data folder (empty when none is).
  const std::string& sessionRecording() const { return sessionFile_; }

  Engine& engine() { return *engine_; }
  const std::string& error() const { return error_; }
  // The exit status for a failed Init.
  int initStatus() const { return initStatus_; }
  const std::string& dataDir() const { return dataDir_; }
  // Replaces the backend (tests drive frames through a backend of their own).
  void backend(std::unique_ptr<Backend> b) { backend_ = std::move(b); }

 private:
  void CatchStopSignals();
  bool WritePreset(const std::string& file, nlohmann::json& keys);
  // The frames this run may take: the frame limit, and a playback's recorded length.
  std::optional<int64_t> FrameLimit() const;
  bool StartReplay();
  void StartRecording(const nlohmann::json& defaults, const nlohmann::json& preset);
  void RecordFrame(double dt, const std::vector<Lifecycle>& lifecycle);
  // Ends the recording and checks a playback's end; returns the exit status it calls for.
  int FinishReplay();
  // Opens the window still to be opened (the first frame's); false when there is none and none
  // could be opened.
  bool OpenWindow();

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
  std::optional<Vec2i> windowToOpen_;  // the window of the first frame, until it opens
  bool windowFailed_ = false;
  bool audioHeld_ = false;  // the audio device waits for the first frame to be shown
  bool prefetchAfterLaunch_ = false;  // a window's second frame queues what the first hid
  int64_t framesRun_ = 0;

  std::string gameVersion_ = "unknown";
  std::optional<Replay> replay_;            // the recording being played back
  ReplayBackend* replayBackend_ = nullptr;  // the backend playing it
  std::string replayDataDir_;               // a playback's own folder, removed at exit
  std::optional<ReplayRecorder> recorder_;
  ReplayHeader recordedHeader_;
  std::vector<InputEvent> journal_;  // this frame's input, while recording
  Vec2 recordedSize_;
  std::string sessionFile_;
  // With the setting debug.frameStats: every frame's time by screen, shown and logged.
  std::optional<FrameStats> frameStats_;
  double overlayShownAt_ = -1;
  std::string overlayScreen_;
};

}  // namespace engine
