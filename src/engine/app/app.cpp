#include "engine/app/app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "engine/platform/store.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::vector<App::StateProvider>& Providers() {
  static std::vector<App::StateProvider> list;
  return list;
}

std::string DefaultDataDir() {
  char* p = SDL_GetPrefPath("Drelmoor", "Drelmoor");
  std::string dir = p ? p : "";
  SDL_free(p);
  return dir.empty() ? "." : dir;
}
}  // namespace

void App::AddStateProvider(StateProvider p) {
  Providers().push_back(std::move(p));
}

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
  // The engine's objects go before the backend's renderer, whose textures they hold.
  engine_.reset();
  backend_.reset();
  IMG_Quit();
  SDL_Quit();
  if (!replayDataDir_.empty()) {
    std::error_code ec;
    fs::remove_all(replayDataDir_, ec);
  }
}

bool App::Init(const std::function<void(Engine&)>& registerContent) {
  if (!options_.replay.empty()) {
    replay_ = LoadReplay(options_.replay, error_);
    if (!replay_) return false;
  }
  // A playback shows nothing unless it is watched.
  const bool headless = options_.headless || (replay_ && !options_.watch);
  if (headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  // Sprites are drawn at many sizes; linear filtering keeps their outlines smooth.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  std::error_code ec;
  if (options_.dataDir.empty() && replay_) {
    // A playback leaves a player's own folder alone: it gets a fresh one of its own.
    std::string tmpl = (fs::temp_directory_path(ec) / "drelmoor-replay-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
      error_ = "cannot make a folder for the playback";
      return false;
    }
    replayDataDir_ = tmpl;
  }
  dataDir_ = !replayDataDir_.empty()    ? replayDataDir_
             : options_.dataDir.empty() ? DefaultDataDir()
                                        : options_.dataDir;
  fs::create_directories(dataDir_, ec);
  if (!fs::is_directory(dataDir_, ec)) {
    error_ = "cannot use the data folder " + dataDir_;
    return false;
  }
  SetLogFile((fs::path(dataDir_) / "drelmoor.log").string());

  engine_ = std::make_unique<Engine>();
  Engine& e = *engine_;
  e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
  if (const char* dir = std::getenv("DRELMOOR_ASSETS")) e.resources().assetsRoot(dir);
  e.settings().MergeFile(e.resources().assetsRoot() + "/settings.json");
  const nlohmann::json defaults = e.settings().values();

  nlohmann::json preset;  // the preset's keys as written, for the recording
  if (replay_) {
    if (!StartReplay()) return false;
  } else {
    e.settings().MergeFile((fs::path(dataDir_) / "settings.json").string());
    for (auto& [k, v] : options_.sets) e.settings().Set(k, v);
    if (options_.seed) e.random().InitState(*options_.seed);
    // Headless, the calendar runs with the frames from the moment the game starts.
    const double now = DeviceClock::SystemNow();
    if (headless) e.deviceClock().StartVirtual(now);
    e.deviceClock().utcOffset(DeviceClock::SystemUtcOffset(now));
    e.store(std::make_unique<Store>((fs::path(dataDir_) / "progress.db").string()));
    if (!options_.preset.empty() && !WritePreset(options_.preset, preset)) return false;
  }

  if (!options_.script.empty()) {
    auto steps = LoadScript(options_.script, error_);
    if (!steps) return false;
    ScriptHost host{[this](const std::string& f) { return Screenshot(f); },
                    [this](const std::string& f) { return WriteState(f); }};
    script_.emplace(std::move(*steps), options_.dt, std::move(host));
  }

  if (!backend_) {
    if (replay_) {
      std::unique_ptr<SdlBackend> window;
      if (options_.watch) {
        const Vec2 s = replay_->header.screen;
        window = SdlBackend::Open({std::max(16, int(s.x / 2)), std::max(16, int(s.y / 2))});
        if (!window) {
          error_ = "cannot open a window to watch the playback";
          return false;
        }
      }
      auto b = std::make_unique<ReplayBackend>(*replay_, std::move(window));
      replayBackend_ = b.get();
      backend_ = std::move(b);
    } else if (headless) {
      const Vec2i size = options_.size.value_or(Vec2i{1080, 1920});
      backend_ = std::make_unique<HeadlessBackend>(size, options_.dt);
    } else {
      backend_ = SdlBackend::Open(options_.size.value_or(Vec2i{540, 960}));
      if (!backend_) {
        error_ = "cannot open a window (try --headless)";
        return false;
      }
    }
  }
  e.screenSize(backend_->logicalSize());

  StartRecording(defaults, preset);
  if (!error_.empty()) return false;

  registerContent(e);
  const std::string scene = replay_ ? replay_->header.scene : options_.scene;
  if (!e.LoadSceneNow(scene)) {
    error_ = "no scene named \"" + scene + "\"";
    return false;
  }
  return true;
}

bool App::WritePreset(const std::string& file, nlohmann::json& keys) {
  std::ifstream in(file);
  if (!in) {
    error_ = "cannot read preset " + file;
    return false;
  }
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    error_ = "preset " + file + " is not a JSON object";
    return false;
  }
  Store& store = *engine_->store();
  for (auto& [key, v] : j.items()) {
    Store::Value value;
    if (!ReadStoreValue(v, value)) {
      error_ = "preset " + file + ": \"" + key +
               (v.is_number_integer() ? "\" does not fit a 32-bit int"
                                      : "\" must be a number or a string");
      return false;
    }
    store.Set(key, std::move(value));
  }
  store.Commit();
  keys = j;
  return true;
}

void App::Frame(double dt) {
  Engine& e = *engine_;
  e.BeginFrame(float(dt));

  // 1. Platform events: the primary pointer, keys, lifecycle, resize.
  Input& input = e.input();
  input.BeginFrame();
  std::vector<Lifecycle> lifecycle;
  if (script_ && !script_->BeforeFrame(input, lifecycle)) e.Quit();
  backend_->PollEvents(input, lifecycle);
  e.screenSize(backend_->logicalSize());
  if (recorder_) RecordFrame(dt, lifecycle);

  // 2. Lifecycle notifications to behaviours.
  for (Lifecycle l : lifecycle) {
    switch (l) {
      case Lifecycle::FocusLost:
        e.NotifyFocus(false);
        break;
      case Lifecycle::FocusGained:
        e.NotifyFocus(true);
        break;
      case Lifecycle::Background:
        e.NotifyPause(true);
        break;
      case Lifecycle::Foreground:
        e.NotifyPause(false);
        break;
      case Lifecycle::Quit:
        e.NotifyQuit();
        quitNotified_ = true;
        e.Quit();
        break;
    }
  }

  // 3. Interface pointer events.
  events_.Process(input);
  // 4. Scene start for new behaviours, then update (the world runs here).
  e.StartAndUpdate();
  // 5. Asynchronous continuations that are due.
  e.RunDueContinuations();
  // 6. Late update.
  e.LateUpdate();
  // 7. Render.
  backend_->Present();
  // 8. End of frame: destruction, end-of-frame steps, the store's commit.
  e.EndFrame();
}

int App::Run() {
  Engine& e = *engine_;
  // A playback runs the frames its session ran, unless told to stop sooner.
  std::optional<int64_t> limit = options_.frames;
  if (replay_) {
    const int64_t recorded = replay_->end              ? int64_t(replay_->end->frames)
                             : replay_->frames.empty() ? 0
                                                       : int64_t(replay_->frames.back().frame);
    if (!limit || *limit > recorded) limit = recorded;
  }
  int64_t frames = 0;
  while (!e.quitRequested()) {
    if (limit && frames >= *limit) break;
    if (replayBackend_ && replayBackend_->closed()) break;
    Frame(backend_->NextFrameTime());
    ++frames;
    if (script_ && !script_->error().empty()) break;
  }
  if (!quitNotified_) e.NotifyQuit();
  int status = 0;
  if (script_ && !script_->error().empty()) {
    std::cerr << "drelmoor: " << script_->error() << "\n";
    status = 1;
  }
  if (const int replayStatus = FinishReplay(); replayStatus != 0) status = replayStatus;
  if (!options_.screenshot.empty() && !Screenshot(options_.screenshot)) status = 1;
  if (!options_.state.empty() && !WriteState(options_.state)) status = 1;
  return status;
}

nlohmann::json App::State() const {
  const Engine& e = *engine_;
  nlohmann::json s;
  s["frame"] = e.frameCount();
  s["time"] = e.time();
  nlohmann::json store = nlohmann::json::object();
  if (Store* st = engine_->store()) {
    for (auto& [k, v] : st->values()) {
      std::visit([&](auto&& x) { store[k] = x; }, v);
    }
  }
  s["store"] = store;
  nlohmann::json objects = nlohmann::json::object();
  engine_->scene().ForEach([&](GameObject* o) {
    if (!o->name().empty() && !objects.contains(o->name()))
      objects[o->name()] = o->activeInHierarchy();
  });
  s["objects"] = objects;
  for (auto& p : Providers()) p(s);
  return s;
}

bool App::WriteState(const std::string& file) const {
  const std::string text = State().dump(2);
  if (file == "-") {
    std::cout << text << std::endl;
    return true;
  }
  std::ofstream out(file);
  out << text << '\n';
  if (!out) {
    Log("cannot write state " + file);
    return false;
  }
  return true;
}

bool App::Screenshot(const std::string& file) {
  return backend_->Screenshot(file);
}

}  // namespace engine
