#include "engine/app/app.h"

#include <SDL.h>
#include <SDL_image.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "engine/core/log.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/json_file.h"
#include "engine/platform/store.h"

namespace engine {
namespace {
std::vector<App::StateProvider>& Providers() {
  static std::vector<App::StateProvider> list;
  return list;
}

// The stop signal that arrived (SIGTERM, SIGINT), or 0. The frame loop ends at the next frame
// boundary, so the game quits as a closed window would: quit notified, store committed.
volatile std::sig_atomic_t gStopSignal = 0;

extern "C" void OnStopSignal(int signal) {
  gStopSignal = signal;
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

void App::CatchStopSignals() {
  gStopSignal = 0;
  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  // A second signal ends the game at once, as if nobody had caught the first.
  stop.sa_flags = SA_RESETHAND;
  signalsCaught_ = sigaction(SIGTERM, &stop, &oldTerm_) == 0 && sigaction(SIGINT, &stop, &oldInt_) == 0;
}

App::~App() {
  if (signalsCaught_) {
    sigaction(SIGTERM, &oldTerm_, nullptr);
    sigaction(SIGINT, &oldInt_, nullptr);
  }
  // The engine's objects go before the backend's renderer, whose textures they hold.
  engine_.reset();
  backend_.reset();
  lock_.reset();
  IMG_Quit();
  SDL_Quit();
}

bool App::Init(const std::function<void(Engine&)>& registerContent) {
  if (options_.headless) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  // SDL would turn the stop signals into a quit event that only a window's event loop reads; the
  // app catches them itself, headless or not.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  CatchStopSignals();
  if (SDL_Init(SDL_INIT_EVENTS) != 0) {
    error_ = std::string("cannot start SDL: ") + SDL_GetError();
    return false;
  }
  IMG_Init(IMG_INIT_PNG);
  // Sprites are drawn at many sizes; linear filtering keeps their outlines smooth.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");

  dataDir_ = options_.dataDir.empty() ? DefaultDataDir() : options_.dataDir;
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (!std::filesystem::is_directory(dataDir_, ec)) {
    error_ = "cannot use the data folder " + dataDir_;
    return false;
  }
  SetLogFile((std::filesystem::path(dataDir_) / "drelmoor.log").string());
  // A second copy on the same folder would overwrite the first one's progress with its own.
  std::string lockWhy;
  bool inUse = false;
  lock_ = FolderLock::Acquire(dataDir_, lockWhy, inUse);
  if (!lock_ && inUse) {
    Log(lockWhy + "; this copy does not start");
    error_ = lockWhy + "; close it or choose another --data-dir";
    initStatus_ = kStatusInUse;
    return false;
  }
  if (!lock_) Log(lockWhy + "; playing on without it");

  engine_ = std::make_unique<Engine>();
  Engine& e = *engine_;
  e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
  if (const char* dir = std::getenv("DRELMOOR_ASSETS")) e.resources().assetsRoot(dir);
  e.settings().MergeDefaults(e.resources().assetsRoot() + "/settings.json");
  e.settings().MergeFile((std::filesystem::path(dataDir_) / "settings.json").string());
  for (auto& [k, v] : options_.sets) e.settings().Set(k, v);
  for (const Settings::Unknown& u : e.settings().UnknownKeys()) {
    Log("settings: \"" + u.key + "\" (from " + u.from +
        ") is not a setting of the game; it is ignored");
  }
  if (options_.seed) e.random().InitState(*options_.seed);

  e.store(std::make_unique<Store>((std::filesystem::path(dataDir_) / "progress.db").string()));
  if (!options_.preset.empty() && !WritePreset(options_.preset)) {
    initStatus_ = kStatusBadInput;
    return false;
  }

  if (!options_.script.empty()) {
    auto steps = LoadScript(options_.script, error_);
    if (!steps) {
      initStatus_ = kStatusBadInput;
      return false;
    }
    ScriptHost host{[this](const std::string& f) { return Screenshot(f); },
                    [this](const std::string& f) { return WriteState(f); }};
    script_.emplace(std::move(*steps), options_.dt, std::move(host));
  }

  if (!backend_) {
    if (options_.headless) {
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

  registerContent(e);
  if (!e.LoadSceneNow(options_.scene)) {
    error_ = "no scene named \"" + options_.scene + "\"";
    return false;
  }
  return true;
}

bool App::WritePreset(const std::string& file) {
  const JsonFile read = ReadJsonFile(file, "preset");
  if (!read.ok()) {
    error_ = read.error;
    return false;
  }
  const nlohmann::json& j = read.value;
  if (!j.is_object()) {
    error_ = "preset " + file + " is not a JSON object";
    return false;
  }
  // Every value is checked before any is written: a refused preset leaves the store as it was.
  std::vector<std::pair<std::string, Store::Value>> values;
  for (auto& [key, v] : j.items()) {
    if (v.is_number_integer()) {
      // Read signed, so that numbers beyond the 64-bit range cannot wrap into the int range.
      const bool fits = v.is_number_unsigned() ? v.get<uint64_t>() <= uint64_t(INT32_MAX)
                                               : v.get<int64_t>() >= INT32_MIN &&
                                                     v.get<int64_t>() <= INT32_MAX;
      if (!fits) {
        error_ = "preset " + file + ": \"" + key + "\" does not fit a 32-bit int";
        return false;
      }
      values.emplace_back(key, int(v.get<int64_t>()));
    } else if (v.is_number_float()) {
      values.emplace_back(key, v.get<float>());
    } else if (v.is_string()) {
      values.emplace_back(key, v.get<std::string>());
    } else {
      error_ = "preset " + file + ": \"" + key + "\" must be a number or a string";
      return false;
    }
  }
  Store& store = *engine_->store();
  for (auto& [key, value] : values) {
    if (const int* i = std::get_if<int>(&value)) store.SetInt(key, *i);
    if (const float* f = std::get_if<float>(&value)) store.SetFloat(key, *f);
    if (const std::string* t = std::get_if<std::string>(&value)) store.SetString(key, *t);
  }
  store.Commit();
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
  int64_t frames = 0;
  while (!e.quitRequested() && !gStopSignal) {
    if (options_.frames && frames >= *options_.frames) break;
    Frame(backend_->NextFrameTime());
    ++frames;
    if (script_ && !script_->error().empty()) break;
  }
  if (!quitNotified_) e.NotifyQuit();
  int status = 0;
  if (const int signal = gStopSignal) {
    Log("stopped by signal " + std::to_string(signal) + " after frame " +
        std::to_string(frames) + "; progress saved");
    status = 128 + signal;
  }
  if (script_ && !script_->error().empty()) {
    std::cerr << "drelmoor: " << script_->error() << "\n";
    status = 1;
  }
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
