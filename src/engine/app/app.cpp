#include "engine/app/app.h"

#include <SDL.h>
#include <SDL_image.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <stdlib.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <utility>

#include "engine/core/log.h"
#include "engine/media/audio.h"
#include "engine/platform/folder_lock.h"
#include "engine/platform/json_file.h"
#include "engine/platform/store.h"
#include "engine/render/decode_pool.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace engine {
namespace fs = std::filesystem;
namespace {
std::vector<App::StateProvider>& Providers() {
  static std::vector<App::StateProvider> list;
  return list;
}

// The stop signal that arrived (SIGTERM, SIGINT), or 0. The frame loop ends at the next frame
// boundary, so the game quits as a closed window would: quit notified, store committed.
volatile std::sig_atomic_t gStopSignal = 0;

#ifndef __EMSCRIPTEN__
extern "C" void OnStopSignal(int signal) {
  gStopSignal = signal;
}
#endif

// In the browser, a named moment of the start-up on the page's timeline (the benchmark reads
// them); nothing on the desktop.
void MarkStartup([[maybe_unused]] const char* name) {
#ifdef __EMSCRIPTEN__
  EM_ASM({ performance.mark(UTF8ToString($0)); }, name);
#endif
}

App::ScreenNamer& Namer() {
  static App::ScreenNamer namer;
  return namer;
}

double Seconds() {
  return double(SDL_GetPerformanceCounter()) / double(SDL_GetPerformanceFrequency());
}

// Queues on the decode pool every picture the scene shows, without waiting. After the launch frame:
// what its first screen hid (the map over the start screen) is then in when that screen goes.
void PrefetchShownPictures(const Scene& scene) {
  scene.ForEach(
      [](GameObject* o) {
        for (SpriteRenderer* r : o->GetComponents<SpriteRenderer>())
          if (r->sprite && r->enabled()) r->sprite->Prefetch();
        for (Image* i : o->GetComponents<Image>()) {
          if (!i->enabled()) continue;
          i->WillDraw();
          if (i->sprite) i->sprite->Prefetch();
        }
      },
      false);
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

void App::SetScreenNamer(ScreenNamer namer) {
  Namer() = std::move(namer);
}

App::App(AppOptions options) : options_(std::move(options)) {}

void App::CatchStopSignals() {
  gStopSignal = 0;
#ifndef __EMSCRIPTEN__
  struct sigaction stop {};
  stop.sa_handler = OnStopSignal;
  sigemptyset(&stop.sa_mask);
  // A second signal ends the game at once, as if nobody had caught the first.
  stop.sa_flags = SA_RESETHAND;
  signalsCaught_ =
      sigaction(SIGTERM, &stop, &oldTerm_) == 0 && sigaction(SIGINT, &stop, &oldInt_) == 0;
#endif
}

App::~App() {
  if (signalsCaught_) {
    sigaction(SIGTERM, &oldTerm_, nullptr);
    sigaction(SIGINT, &oldInt_, nullptr);
  }
  // The engine's objects go before the backend's renderer, whose textures they hold.
  engine_.reset();
  backend_.reset();
  // A device never let open is not opened on the way out.
  if (audioHeld_) Audio::Get().ReleaseDevice(false);
  // Decodes still queued are dropped; one that is running finishes on its own.
  DecodePool::Shutdown();
  Sprite::prefetching(true);
  lock_.reset();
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
    // Nothing is heard headless: no device is opened, and none is closed at exit.
    Audio::Get().UseNoDevice();
    // Nor is a frame drawn but for a screenshot, which decodes what it draws.
    Sprite::prefetching(false);
  } else {
    // The first frame is drawn before the audio device opens (that can take a tenth of a
    // second); the sounds asked for meanwhile start with the second frame.
    Audio::Get().HoldDevice();
    audioHeld_ = Audio::Get().held();
    // The first frame decodes only what it shows; the rest of what the scene shows follows.
    prefetchAfterLaunch_ = true;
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
  Log(std::string("==== drelmoor starts: ") + (options_.headless ? "headless" : "window") +
      ", scene " + options_.scene + ", data folder " + dataDir_);
#ifndef __EMSCRIPTEN__
  // A second copy on the same folder would overwrite the first one's progress with its own. (The
  // browser's folder belongs to its one tab.)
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
#endif

  engine_ = std::make_unique<Engine>();
  Engine& e = *engine_;
  e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
  if (const char* dir = std::getenv("DRELMOOR_ASSETS")) e.resources().assetsRoot(dir);
  e.settings().MergeDefaults(e.resources().assetsRoot() + "/settings.json");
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
    MarkStartup("drelmoor-store");
    e.store(std::make_unique<Store>((fs::path(dataDir_) / "progress.db").string()));
    MarkStartup("drelmoor-store-open");
    if (!options_.preset.empty() && !WritePreset(options_.preset, preset)) {
      initStatus_ = kStatusBadInput;
      return false;
    }
  }
  for (const Settings::Unknown& u : e.settings().UnknownKeys()) {
    Log("settings: \"" + u.key + "\" (from " + u.from +
        ") is not a setting of the game; it is ignored");
  }
  SetLogVerbose(options_.verbose || e.settings().GetBool("log.verbose", false));
  // The HTTP client is made now: its worker loads the HTTP library while the scene is built, and
  // the game's first requests go out in its first frame.
  e.http();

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
      // The window opens when the first frame is ready to be drawn (see OpenWindow).
      windowToOpen_ = options_.size.value_or(Vec2i{540, 960});
    }
  }
  // The screen the window will show, until it is open.
  e.screenSize(windowToOpen_ ? FitPortrait(windowToOpen_->x, windowToOpen_->y).logical
                             : backend_->logicalSize());

  StartRecording(defaults, preset);
  if (!error_.empty()) return false;
  if (e.settings().GetBool("debug.frameStats")) frameStats_.emplace();

  registerContent(e);
  const std::string scene = replay_ ? replay_->header.scene : options_.scene;
  MarkStartup("drelmoor-scene");
  const bool loaded = e.LoadSceneNow(scene);
  MarkStartup("drelmoor-scene-loaded");
  if (!loaded) {
    error_ = "no scene named \"" + scene + "\"";
    return false;
  }
  return true;
}

bool App::OpenWindow() {
  if (!windowToOpen_) return backend_ != nullptr;
  const Vec2i size = *std::exchange(windowToOpen_, std::nullopt);
  // Opening a window and its renderer takes longer than anything else before the first frame:
  // the pictures that frame draws decode on the pool meanwhile.
  StartFrameDecodes(FitPortrait(size.x, size.y));
  backend_ = SdlBackend::Open(size);
  if (!backend_) {
    windowFailed_ = true;
    Log("cannot open a window; the game stops");
    engine_->Quit();
    return false;
  }
  // The window the system gave may differ from the one asked for; the game follows it as it
  // follows a resized window.
  engine_->screenSize(backend_->logicalSize());
  return true;
}

bool App::WritePreset(const std::string& file, nlohmann::json& keys) {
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
    Store::Value value;
    if (!ReadStoreValue(v, value)) {
      error_ = "preset " + file + ": \"" + key +
               (v.is_number_integer() ? "\" does not fit a 32-bit int"
                                      : "\" must be a number or a string");
      return false;
    }
    values.emplace_back(key, std::move(value));
  }
  Store& store = *engine_->store();
  for (auto& [key, value] : values) store.Set(key, std::move(value));
  store.Commit();
  keys = j;
  return true;
}

void App::Frame(double dt) {
  Engine& e = *engine_;
  const double frameStart = frameStats_ ? Seconds() : 0;
  e.BeginFrame(float(dt));

  // 1. Platform events: the primary pointer, keys, lifecycle, resize.
  Input& input = e.input();
  input.BeginFrame();
  std::vector<Lifecycle> lifecycle;
  if (script_ && !script_->BeforeFrame(input, lifecycle)) e.Quit();
  // A script alone drives the pointer and keys: the window's own (a pointer resting over it, or
  // moved there by other windows opening, late on a busy machine) would land between a scripted
  // press and its release. Its lifecycle and size events still count.
  // Before the first frame's window is open there is nothing to read.
  if (backend_) {
    Input deviceInput;
    backend_->PollEvents(script_ ? deviceInput : input, lifecycle);
    e.screenSize(backend_->logicalSize());
  }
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
  // 7. Render (the first frame opens its window here, once it knows what it draws).
  if (OpenWindow()) backend_->Present();
  // 8. End of frame: destruction, end-of-frame steps, the store's commit.
  e.EndFrame();

  if (frameStats_) {
    const double now = Seconds();
    const std::string screen = framesRun_ == 0 ? FrameStats::kLaunch
                               : Namer()       ? Namer()()
                                               : "scene";
    frameStats_->Add(screen, (now - frameStart) * 1000);
    // The overlay's figures change twice a second (and with the screen), so reading them stays
    // easy and cheap.
    if (now - overlayShownAt_ >= 0.5 || screen != overlayScreen_) {
      overlayShownAt_ = now;
      overlayScreen_ = screen;
      const FrameStats::Figures f = frameStats_->Of(screen);
      char text[128];
      std::snprintf(text, sizeof text, "%s  %.1f ms  median %.1f  p99 %.1f", screen.c_str(),
                    (now - frameStart) * 1000, f.median, f.p99);
      if (backend_) backend_->overlay(text);
    }
  }
}

int App::Run() {
  while (Step()) {
  }
  return Finish();
}

std::optional<int64_t> App::FrameLimit() const {
  // A playback runs the frames its session ran, unless told to stop sooner.
  std::optional<int64_t> limit = options_.frames;
  if (replay_) {
    const int64_t recorded = replay_->end              ? int64_t(replay_->end->frames)
                             : replay_->frames.empty() ? 0
                                                       : int64_t(replay_->frames.back().frame);
    if (!limit || *limit > recorded) limit = recorded;
  }
  return limit;
}

bool App::Step() {
  Engine& e = *engine_;
  if (e.quitRequested() || gStopSignal) return false;
  const std::optional<int64_t> limit = FrameLimit();
  if (limit && framesRun_ >= *limit) return false;
  if (replayBackend_ && replayBackend_->closed()) return false;
  if (audioHeld_ && framesRun_ > 0) {
    audioHeld_ = false;
    Audio::Get().ReleaseDevice();
  }
  if (prefetchAfterLaunch_ && framesRun_ > 0) {
    prefetchAfterLaunch_ = false;
    PrefetchShownPictures(e.scene());
  }
  // The first frame of a window still to be opened takes the default frame time.
  Frame(backend_ ? backend_->NextFrameTime() : options_.dt);
  ++framesRun_;
  return !(script_ && !script_->error().empty());
}

int App::Finish() {
  Engine& e = *engine_;
  if (!quitNotified_) e.NotifyQuit();
  if (frameStats_)
    for (const std::string& line : frameStats_->Lines()) Log("frame times " + line);
  int status = 0;
  if (const int signal = gStopSignal) {
    Log("stopped by signal " + std::to_string(signal) + " after frame " +
        std::to_string(framesRun_) + "; progress saved");
    status = 128 + signal;
  }
  if (script_ && !script_->error().empty()) {
    std::cerr << "drelmoor: " << script_->error() << "\n";
    status = 1;
  }
  if (windowFailed_) {
    std::cerr << "drelmoor: cannot open a window (try --headless)\n";
    status = kStatusFailed;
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
    for (auto& [key, v] : st->values()) {
      const std::string& k = key;  // a lambda may not capture a structured binding everywhere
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
  if (frameStats_) s["frameStats"] = frameStats_->ToJson();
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
  // A shot asked for before the first frame opens the window for it.
  if (!OpenWindow()) {
    Log("cannot write screenshot " + file + ": no window");
    return false;
  }
  return backend_->Screenshot(file);
}

}  // namespace engine
