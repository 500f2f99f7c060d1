// The app: the order of one frame, options, scripts, screenshots and the state dump.

#include "engine/app/app.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "engine/ui/rect_transform.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// The folder is wiped before it is made again, so a store, log or settings file left by an earlier
// run under the same name can't change a result. Tests that run at the same time must therefore
// pass different names.
std::string TempDir(const std::string& name) {
  fs::path p = fs::path(::testing::TempDir()) / ("drelmoor_app_" + name);
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

// Points at the running test's own list. The backend and the probe below write through it with no
// null check, so it has to be set before the first frame runs.
std::vector<std::string>* gLog = nullptr;

// A backend that reports a focus change and a press every frame and records when it draws.
struct RecordingBackend : Backend {
  // The focus change and the press are just queued here. "focus" and "pointer" enter the log
  // later, when the app hands them to the probe, which is how the test sees that input is
  // delivered after polling and before Update.
  void PollEvents(Input& input, std::vector<Lifecycle>& events) override {
    gLog->push_back("events");
    events.push_back(Lifecycle::FocusLost);
    input.PointerDown({540, 960});
  }
  double NextFrameTime() override { return 1.0 / 60; }
  Vec2 logicalSize() const override { return {1080, 1920}; }
  // Stands for the whole drawing stage: Present marks in the log where the frame's picture is
  // handed over.
  void Present() override { gLog->push_back("render"); }
  bool Screenshot(const std::string&) override { return false; }
};

// Logs one word for each stage of a frame that reaches a component. Together with the backend's
// "events" and "render" this spells out the frame's order.
struct Probe : Behaviour {
  void OnApplicationFocus(bool) override { gLog->push_back("focus"); }
  void OnPointerDown(const PointerEvent&) override { gLog->push_back("pointer"); }
  // Both requests are renewed in each Update. In a given frame the logged "continuation" is thus
  // the one asked for a frame earlier, while "end of frame" belongs to the same frame.
  void Update(float) override {
    gLog->push_back("update");
    Engine::Get().Delay(0, [] { gLog->push_back("continuation"); });
    Engine::Get().AtEndOfFrame([] { gLog->push_back("end of frame"); });
  }
  void LateUpdate(float) override { gLog->push_back("late"); }
  // Covers the whole logical screen, so the backend's press at (540, 960) is sure to land on the
  // probe; raycastTarget below makes it eligible for presses at all.
  bool ScreenRect(Rect& out) const override {
    out = {0, 0, 1080, 1920};
    return true;
  }
  bool raycastTarget() const override { return true; }
};

TEST(AppTest, OneFrameRunsInTheEnginesOrder) {
  std::vector<std::string> log;
  gLog = &log;
  AppOptions o;
  o.headless = true;
  o.dataDir = TempDir("order");
  App app(o);
  app.backend(std::make_unique<RecordingBackend>());
  ASSERT_TRUE(app.Init([](Engine& e) {
    e.RegisterScene("Main", [] { GameObject::Create("probe")->AddComponent<Probe>(); });
  })) << app.error();
  app.Frame(1.0 / 60);  // the delay asked in this frame resumes in the next
  // The first frame has no earlier Update whose delay could resume, so its log would lack
  // "continuation". Clearing it leaves exactly one complete frame to compare.
  log.clear();
  app.Frame(1.0 / 60);
  EXPECT_EQ(log, (std::vector<std::string>{"events", "focus", "pointer", "update", "continuation",
                                           "late", "render", "end of frame"}));
  // The list is a local of this test; left set, the pointer would dangle once the test returns.
  gLog = nullptr;
}

// ParseOptions gives either options or an error text. The good command lines are checked field by
// field, the bad ones by a fragment of the message, so the wording around that fragment may change
// freely.
TEST(AppOptionsTest, ParsesEveryOptionAndNamesBadOnes) {
  auto ok = ParseOptions({"--headless",
                          "--data-dir",
                          "d",
                          "--seed",
                          "9",
                          "--dt",
                          "0.05",
                          "--frames",
                          "30",
                          "--script",
                          "s.json",
                          "--screenshot",
                          "a.png",
                          "--state",
                          "-",
                          "--size",
                          "1080x2340",
                          "--set",
                          "ads.ready=never",
                          "--preset",
                          "p.json"});
  ASSERT_TRUE(ok.options) << ok.error;
  const AppOptions& o = *ok.options;
  EXPECT_TRUE(o.headless);
  EXPECT_EQ(o.dataDir, "d");
  EXPECT_EQ(*o.seed, 9u);
  EXPECT_DOUBLE_EQ(o.dt, 0.05);
  EXPECT_EQ(*o.frames, 30);
  EXPECT_EQ(o.size->y, 2340);
  ASSERT_EQ(o.sets.size(), 1u);
  EXPECT_EQ(o.sets[0].second, "never");
  // A playback may still be watched, recorded again, limited in frames and asked for its state.
  // The table below holds the options it refuses.
  auto replay = ParseOptions({"--replay", "r.jsonl", "--watch", "--record", "o.jsonl",
                              "--frames", "10", "--state", "-"});
  ASSERT_TRUE(replay.options) << replay.error;
  EXPECT_EQ(replay.options->replay, "r.jsonl");
  EXPECT_TRUE(replay.options->watch);
  EXPECT_EQ(replay.options->record, "o.jsonl");

  // Each entry pairs a command line with a piece its error must contain. Zero for --dt and a
  // negative --frames are refused as values, not just text that fails to parse.
  const std::vector<std::pair<std::vector<std::string>, std::string>> bad = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--seed"}, "option --seed needs a value"},
      {{"--seed", "x"}, "--seed needs a whole number"},
      {{"--dt", "0"}, "--dt needs seconds"},
      {{"--frames", "-1"}, "--frames needs a count"},
      {{"--size", "100"}, "--size needs WIDTHxHEIGHT"},
      {{"--set", "novalue"}, "--set needs KEY=VALUE"},
      {{"--watch"}, "--watch needs --replay FILE"},
      // A playback starts from its recording and takes no other input.
      {{"--replay", "r.jsonl", "--seed", "3"}, "--seed comes from the recording"},
      {{"--replay", "r.jsonl", "--script", "s.json"}, "--script comes from the recording"},
      {{"--replay", "r.jsonl", "--dt", "0.02"}, "--dt comes from the recording"},
      {{"--replay", "r.jsonl", "--watch", "--headless"}, "--watch shows a window"},
  };
  for (auto& [args, message] : bad) {
    auto r = ParseOptions(args);
    EXPECT_FALSE(r.options) << args[0];
    EXPECT_NE(r.error.find(message), std::string::npos) << r.error;
  }
}

// Steps are counted from 1, and valid ones count too: in the third case the good first wait makes
// the bad one "step 2". "timeout" is the companion of "until", so it does not break the rule of
// one key per step, whereas "wait" with "frames" does.
TEST(ScriptTest, RejectsMalformedStepsByNumber) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"wait": 1})", "a script is a JSON array"},
      {R"([{"jump": 1}])", "step 1 {\"jump\":1}: unknown step \"jump\""},
      {R"([{"wait": 1}, {"wait": -1}])", "step 2"},
      {R"([{"tap": [1]}])", "tap needs an object name or [x, y]"},
      {R"([{"key": "f1"}])", "key needs one of"},
      {R"([{"until": {"active": "x"}}])", "until needs \"timeout\""},
      {R"([{"until": {"visible": "x"}, "timeout": 1}])", "until needs {\"active\""},
      {R"([{"focus": 0}])", "focus needs true or false"},
      {R"([{"wait": 1, "frames": 2}])", "exactly one key"},
      {R"([7])", "a step is an object"},
  };
  for (auto& [text, message] : cases) {
    std::string error;
    EXPECT_FALSE(ParseScript(nlohmann::json::parse(text), error)) << text;
    EXPECT_NE(error.find(message), std::string::npos) << text << " -> " << error;
  }
  std::string error;
  // Eight steps, with both forms of tap, by name and by position. The count of 8 shows that none
  // is dropped or merged.
  auto steps = ParseScript(nlohmann::json::parse(R"([{"wait": 0.5}, {"tap": "startBtn"},
      {"tap": [10, 20]}, {"key": "left"}, {"focus": false}, {"clock": 3600},
      {"until": {"inactive": "panel"}, "timeout": 2}, {"frames": 3}])"),
                           error);
  ASSERT_TRUE(steps) << error;
  EXPECT_EQ(steps->size(), 8u);
  // LoadScript reports through the same error string, so the text checked next must be the file's
  // message, replacing whatever was there.
  EXPECT_FALSE(LoadScript("/nonexistent/script.json", error));
  EXPECT_NE(error.find("cannot read script"), std::string::npos);
}

TEST(ScriptTest, ScriptsNestedFarTooDeepAreRefusedBeforeAnythingWalksThem) {
  // As a parsed value: a step whose value is 100,000 arrays deep.
  nlohmann::json deep = nlohmann::json::array();
  // Wraps the value built so far in one more array per pass. Moving it keeps the build linear;
  // copying would walk the whole nest again at each level.
  for (int i = 0; i < 100000; ++i) deep = nlohmann::json::array({std::move(deep)});
  std::string error;
  EXPECT_FALSE(ParseScript(nlohmann::json::array({{{"wait", std::move(deep)}}}), error));
  // The printed error is cut to 200 characters, so a failure that did quote the nest would not
  // flood the test output.
  EXPECT_NE(error.find("nests deeper than"), std::string::npos) << error.substr(0, 200);

  // As a file, at 20,000 and 100,000 levels.
  const std::string dir = ::testing::TempDir();
  for (const int levels : {20000, 100000}) {
    const std::string file = dir + "/deep" + std::to_string(levels) + ".json";
    // As many closing brackets as opening ones: the text is well-formed JSON, so depth is the one
    // reason left to refuse it.
    std::ofstream(file) << std::string(levels, '[') + std::string(levels, ']');
    EXPECT_FALSE(LoadScript(file, error));
    EXPECT_NE(error.find("is nested deeper than"), std::string::npos) << error.substr(0, 200);
    EXPECT_LT(error.size(), 300u) << "the message names the problem, not the whole file";
  }
  // Ordinary steps are well within the limit, and a long bad step is quoted cut short.
  EXPECT_TRUE(ParseScript(nlohmann::json::parse(
                              R"([{"until": {"active": "x"}, "timeout": 1}, {"tap": [1, 2]}])"),
                          error));
  // The step alone is over 5,000 characters long, so a message under 300 can't be quoting it
  // whole.
  EXPECT_FALSE(ParseScript(nlohmann::json::array({{{"jump", std::string(5000, 'x')}}}), error));
  EXPECT_LT(error.size(), 300u);
}

// A scene with a camera and one sprite that presses reach, for scripted runs.
void SmallScene(Engine& e) {
  // The box is active and takes presses, so taps on it succeed. The object "hidden" is never
  // activated here: waiting for it to be inactive succeeds at once, while tapping it or waiting
  // for it to become active fails.
  e.RegisterScene("Main", [] {
    GameObject* cam = GameObject::Create("Main Camera");
    cam->AddComponent<Camera>()->backgroundColor = Color::Hex(0x102030);
    GameObject* box = GameObject::Create("box");
    box->localPosition({-2, 3, 0});
    auto* r = box->AddComponent<SpriteRenderer>();
    r->sprite = Sprite::Solid("red", 100, 100, Color::Hex(0xff0000));
    r->color = Color{1, 1, 1, 1};
    r->takesPresses = true;
    GameObject* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
  });
}

// Counts clicks twice over: in its own field, and in the store so that a state dump shows them.
// The store key is shared by all counters, so where a scene has several, the field is the one to
// read.
struct TapCounter : Behaviour {
  int clicks = 0;
  void OnPointerClick(const PointerEvent&) override {
    ++clicks;
    Engine::Get().store()->SetInt("clicks", clicks);
  }
};

TEST(AppTest, ScriptedTapsReachNamedObjectsAndTheStateShowsTheResult) {
  const std::string dir = TempDir("script");
  {
    // The folder is spliced into the JSON between raw string pieces, which gives the state and
    // screenshot steps full paths. They come after both taps, so the dump must already hold 2
    // clicks.
    std::ofstream(dir + "/s.json") << R"([{"tap": "box"}, {"frames": 2}, {"tap": "box"},
        {"until": {"inactive": "hidden"}, "timeout": 1}, {"state": ")" +
                                          dir + R"(/mid.json"},
        {"screenshot": ")" + dir + R"(/shot.png"}])";
  }
  AppOptions o;
  o.headless = true;
  o.dataDir = dir;
  o.script = dir + "/s.json";
  // Half the logical screen each way, yet the pixels below are read at 1080x1920 coordinates: the
  // box is expected at (340, 660), not at (170, 330) as in a 540x960 picture.
  o.size = Vec2i{540, 960};
  App app(o);
  ASSERT_TRUE(app.Init([](Engine& e) {
    SmallScene(e);
    e.RegisterScene("Main2", [] {});
  })) << app.error();
  // Init has already built the scene, so the counter can be attached before Run plays the first
  // step.
  app.engine().FindObject("box")->AddComponent<TapCounter>();
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.engine().store()->GetInt("clicks"), 2);

  std::ifstream in(dir + "/mid.json");
  auto state = nlohmann::json::parse(in);
  EXPECT_EQ(state["store"]["clicks"], 2);
  EXPECT_EQ(state["objects"]["box"], true);
  EXPECT_EQ(state["objects"]["hidden"], false);
  // The script waits for just two frames itself; the rest of the count comes from the taps and
  // other steps, which take frames as well.
  EXPECT_GT(state["frame"].get<int>(), 4);

  // The screenshot shows the red box on the camera's background.
  SDL_Surface* shot = IMG_Load((dir + "/shot.png").c_str());
  ASSERT_NE(shot, nullptr);
  // Converted so that the bytes of a pixel lie in the order red, green, blue, alpha whatever
  // format the PNG was loaded in. The result is a second surface, freed separately from the first.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
  auto pixel = [&](int x, int y) {
    // Rows are stepped by the pitch, the bytes from one row to the next, since a surface may pad
    // its rows beyond 4 bytes a pixel.
    const auto* p = static_cast<const Uint8*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  EXPECT_EQ(pixel(10, 10), (std::array<int, 3>{0x10, 0x20, 0x30}));
  // (-2, 3) in world units is 200 left and 300 up of the centre of a 1080x1920 screen.
  EXPECT_EQ(pixel(540 - 200, 960 - 300), (std::array<int, 3>{255, 0, 0}));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(shot);
}

// A device whose pointer wanders off and presses elsewhere every frame (a window's pointer moved
// by other windows opening over it).
struct StrayPointerBackend : HeadlessBackend {
  StrayPointerBackend() : HeadlessBackend({540, 960}, 1.0 / 60) {}
  // Sends a full stray press near the corner, far from the box, along with Escape and a focus
  // loss. The first kinds must be dropped while a script runs, the last must get through.
  void PollEvents(Input& input, std::vector<Lifecycle>& events) override {
    input.PointerMove({1, 1});
    input.PointerDown({2, 2});
    input.PointerUp({2, 2});
    input.KeyDown(Key::Escape);
    events.push_back(Lifecycle::FocusLost);
  }
};

struct FocusCounter : Behaviour {
  int lost = 0;
  // Adds 1 when focus is lost and 0 when it is gained.
  void OnApplicationFocus(bool focus) override { lost += !focus; }
};

TEST(AppTest, AScriptAloneDrivesThePointerWhileTheWindowsLifecycleStillCounts) {
  const std::string dir = TempDir("script_owns_pointer");
  std::ofstream(dir + "/s.json") << R"([{"tap": "box"}, {"frames": 2}, {"tap": "box"}])";
  AppOptions o;
  o.headless = true;
  o.dataDir = dir;
  o.script = dir + "/s.json";
  App app(o);
  app.backend(std::make_unique<StrayPointerBackend>());
  ASSERT_TRUE(app.Init(SmallScene)) << app.error();
  auto* taps = app.engine().FindObject("box")->AddComponent<TapCounter>();
  auto* focus = app.engine().FindObject("box")->AddComponent<FocusCounter>();
  EXPECT_EQ(app.Run(), 0);
  // Exactly the script's two taps: a stray move or release mixed into one of them would part its
  // press from its release and lose the click.
  EXPECT_EQ(taps->clicks, 2);
  EXPECT_GT(focus->lost, 0);
}

TEST(AppTest, AFailingStepStopsTheRunWithAMessage) {
  const std::string dir = TempDir("fail");
  // Three ways to fail: a name no object has, an object that is there but inactive, and a wait
  // that runs out after 0.2 seconds.
  const std::vector<std::string> scripts = {
      R"([{"tap": "nobody"}])",
      R"([{"tap": "hidden"}])",
      R"([{"until": {"active": "hidden"}, "timeout": 0.2}])",
  };
  for (const std::string& text : scripts) {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the app reads it. Opening it again in the next round replaces the old script.
    std::ofstream(dir + "/s.json") << text;
    AppOptions o;
    o.headless = true;
    o.dataDir = dir;
    o.script = dir + "/s.json";
    App app(o);
    ASSERT_TRUE(app.Init(SmallScene)) << app.error();
    testing::internal::CaptureStderr();
    // The script itself is well formed, so Init accepts it; the failure shows while running, as
    // exit status 1.
    EXPECT_EQ(app.Run(), 1) << text;
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("script step 1"), std::string::npos) << err;
  }
}

// A button, another one laid over it, and a masked view whose button sits outside the view.
void LayeredScene(Engine& e) {
  e.RegisterScene("Main", [] {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // Gives each button a click counter of its own, so the test can tell which one a press
    // reached.
    auto button = [](const std::string& name, GameObject* parent, Vec2 size, Vec2 at) {
      GameObject* o = GameObject::Create(name, parent);
      o->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, size, at);
      o->AddComponent<Image>()->sprite = Sprite::Solid(name, 10, 10, Color::Hex(0xffffff));
      o->AddComponent<Button>();
      o->AddComponent<TapCounter>();
      return o;
    };
    // Both are centred on the same point. "over" is made later and lies on top, hiding the middle
    // 100 units of "under", which is where a tap on "under" would land.
    button("under", canvas, {300, 300}, {0, 0});
    button("over", canvas, {400, 100}, {0, 0});
    GameObject* view = GameObject::Create("view", canvas);
    view->AddComponent<RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                             {300, 300}, {0, 600});
    view->AddComponent<RectMask2D>();
    button("inView", view, {100, 100}, {0, 0});
    // The view reaches 150 up and down from its centre, while this button spans 350 to 450 above
    // it, so the mask hides it completely.
    button("scrolledAway", view, {100, 100}, {0, 400});
  });
}

// A tap on a named object presses that object, or stops the run saying what is in the way.
TEST(AppTest, ATapOnANamedObjectPressesItOrSaysWhatIsInTheWay) {
  const std::string dir = TempDir("tap_through");
  struct Case {
    std::string target;
    std::string error;  // empty: the tap presses the target
  };
  const std::vector<Case> cases = {
      {"over", ""},
      {"inView", ""},
      {"under", "scene object \"under\" is covered by \"over\""},
      {"scrolledAway", "scene object \"scrolledAway\" is outside its view \"view\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.target);
    std::ofstream(dir + "/s.json") << R"([{"frames": 1}, {"tap": ")" + c.target + R"("}])";
    AppOptions o;
    o.headless = true;
    o.dataDir = dir;
    o.script = dir + "/s.json";
    App app(o);
    ASSERT_TRUE(app.Init(LayeredScene)) << app.error();
    testing::internal::CaptureStderr();
    const int status = app.Run();
    const std::string err = testing::internal::GetCapturedStderr();
    if (c.error.empty()) {
      EXPECT_EQ(status, 0) << err;
      EXPECT_EQ(app.engine().FindObject(c.target)->GetComponent<TapCounter>()->clicks, 1);
    } else {
      EXPECT_EQ(status, 1);
      EXPECT_NE(err.find(c.error), std::string::npos) << err;
      // A refused tap must press nothing, in particular not the button that lies in the way.
      EXPECT_EQ(app.engine().FindObject("over")->GetComponent<TapCounter>()->clicks, 0);
    }
  }
}

TEST(AppTest, PresetWritesTypedKeysAndRejectsOtherValues) {
  const std::string dir = TempDir("preset");
  std::ofstream(dir + "/p.json") << R"({"dr_gold": 5000, "dr_rate": 1.5, "dr_name": "x"})";
  AppOptions o;
  o.headless = true;
  o.dataDir = dir;
  o.preset = dir + "/p.json";
  {
    // The inner block destroys the app, and with it its hold on the store, before the next one
    // opens the same folder.
    App app(o);
    ASSERT_TRUE(app.Init(SmallScene)) << app.error();
    Store& s = *app.engine().store();
    // The JSON value picks the stored type: a whole number is read back as an int, a fraction as a
    // float, text as a string.
    EXPECT_EQ(s.GetInt("dr_gold"), 5000);
    EXPECT_FLOAT_EQ(s.GetFloat("dr_rate"), 1.5f);
    EXPECT_EQ(s.GetString("dr_name"), "x");
  }
  // A refused preset writes none of its keys, not even those before the bad one.
  std::ofstream(dir + "/bad.json") << R"({"dr_a": 1, "dr_flag": true})";
  o.preset = dir + "/bad.json";
  {
    App app(o);
    EXPECT_FALSE(app.Init(SmallScene));
    EXPECT_EQ(app.initStatus(), App::kStatusBadInput);
    EXPECT_NE(app.error().find("\"dr_flag\" must be a number or a string"), std::string::npos);
  }
  // Read straight from the store file after the app is gone. "dr_a" comes before the bad key both
  // in the file and in sorted order, so writing keys while still checking them would have left it
  // behind.
  EXPECT_FALSE(Store(dir + "/progress.db").HasKey("dr_a"));
}

TEST(AppTest, AScriptOrPresetThatIsNoJsonFileIsRefusedABadSettingsFileIgnored) {
  const std::string dir = TempDir("files");
  fs::create_directories(dir + "/folder");
  // The closing bracket of the array is missing.
  std::ofstream(dir + "/broken.json") << "[{\"wait\": 1}";
  std::ofstream(dir + "/deep.json") << std::string(100000, '[') + std::string(100000, ']');
  struct Case {
    std::string file;
    std::string message;
  };
  const Case cases[] = {
      {dir + "/folder", " is not a file"},
      {dir + "/absent.json", "cannot read "},
      {dir + "/broken.json", " is not JSON"},
      {dir + "/deep.json", " is nested deeper than"},
  };
  for (const Case& c : cases) {
    for (const std::string kind : {"script", "preset"}) {
      SCOPED_TRACE(kind + " " + c.file);
      AppOptions o;
      o.headless = true;
      o.dataDir = dir + "/data";
      (kind == "script" ? o.script : o.preset) = c.file;
      App app(o);
      EXPECT_FALSE(app.Init(SmallScene));
      EXPECT_EQ(app.initStatus(), App::kStatusBadInput);
      // The message has to say which of the two files is meant, as both go through the same four
      // cases.
      EXPECT_NE(app.error().find(kind), std::string::npos) << app.error();
      EXPECT_NE(app.error().find(c.message), std::string::npos) << app.error();
    }
    // The data folder's settings file: logged and ignored, the game starts.
    SCOPED_TRACE("settings " + c.file);
    const std::string data = dir + "/data";
    // An earlier case may have left a folder or a file at this path; remove_all clears either, and
    // does nothing when there is none.
    fs::remove_all(data + "/settings.json");
    // Asked before exists(), which is true for folders as well and would send this case to
    // copy_file, which does not copy folders.
    if (fs::is_directory(c.file)) {
      fs::create_directories(data + "/settings.json");
    } else if (fs::exists(c.file)) {
      fs::copy_file(c.file, data + "/settings.json");
    } else {
      continue;  // no settings file at all is the ordinary case
    }
    AppOptions o;
    o.headless = true;
    o.dataDir = data;
    // Without a script, the frame limit is what ends the run.
    o.frames = 2;
    App app(o);
    ASSERT_TRUE(app.Init(SmallScene)) << app.error();
    EXPECT_EQ(app.Run(), 0);
    std::ifstream log(data + "/drelmoor.log");
    const std::string text((std::istreambuf_iterator<char>(log)), {});
    EXPECT_NE(text.find("settings file " + data + "/settings.json" + c.message),
              std::string::npos)
        << text;
  }
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(FrameStatsTest, FiguresAreNearestRankPercentilesPerScreen) {
  FrameStats stats;
  // Times of 1 to 200 ms make rank and value equal: the median is rank 0.5 x 200 = 100, the 99th
  // percentile rank 0.99 x 200 = 198. With a single sample, as for "result", each figure is that
  // sample.
  for (int ms = 1; ms <= 200; ++ms) stats.Add("digging", ms);
  stats.Add("result", 40);
  const FrameStats::Figures d = stats.Of("digging");
  EXPECT_EQ(d.frames, 200u);
  EXPECT_EQ(d.median, 100);
  EXPECT_EQ(d.p99, 198);
  EXPECT_EQ(d.worst, 200);
  const FrameStats::Figures r = stats.Of("result");
  EXPECT_EQ(r.median, 40);
  EXPECT_EQ(r.p99, 40);
  EXPECT_EQ(stats.Of("finish").frames, 0u);
  const nlohmann::json j = stats.ToJson();
  EXPECT_EQ(j["digging"]["p99"], 198);
  // Asking for "finish" above gave zero frames and must not have created an entry for it.
  EXPECT_FALSE(j.contains("finish"));
  ASSERT_EQ(stats.Lines().size(), 2u);
  EXPECT_NE(stats.Lines()[0].find("digging: 200 frames, median 100.00 ms"), std::string::npos);
}

TEST(AppTest, FrameTimesAreKeptByScreenOnlyWhenAskedFor) {
  for (const bool asked : {false, true}) {
    const std::string dir = TempDir(asked ? "stats_on" : "stats_off");
    AppOptions o;
    o.headless = true;
    o.dataDir = dir;
    o.frames = 5;
    if (asked) o.sets.push_back({"debug.frameStats", "true"});
    // The namer is static, shared by all apps in the process, so it is taken back at the end of
    // the test.
    App::SetScreenNamer([] { return std::string("start"); });
    App app(o);
    ASSERT_TRUE(app.Init(SmallScene)) << app.error();
    EXPECT_EQ(app.Run(), 0);
    const nlohmann::json state = app.State();
    EXPECT_EQ(state.contains("frameStats"), asked);
    if (asked) {
      // The first frame is the launch's, apart from the screen's.
      EXPECT_EQ(state["frameStats"]["launch"]["frames"], 1);
      // Of the 5 frames one is counted under "launch", which leaves 4 for the screen the namer
      // reports.
      EXPECT_EQ(state["frameStats"]["start"]["frames"], 4);
      // Real frame times differ from run to run, so the check is on their order, not their values.
      EXPECT_GE(state["frameStats"]["start"]["p99"].get<double>(),
                state["frameStats"]["start"]["median"].get<double>());
    }
  }
  App::SetScreenNamer(nullptr);
}

}  // namespace
}  // namespace engine
