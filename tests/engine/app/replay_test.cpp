// Recordings: the file format and its errors, the end-state digest, the kept sessions, and a
// session recorded with uneven frame times played back to the same end.

#include "engine/app/replay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/app/app.h"
#include "engine/app/replay_session.h"
#include "engine/platform/store.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Deletes whatever an earlier run left under this name, so each test starts with an empty folder.
// The name has to differ between tests, since a second call with the same one wipes the first
// test's files.
std::string TempDir(const std::string& name) {
  fs::path p = fs::path(::testing::TempDir()) / ("drelmoor_replay_" + name);
  fs::remove_all(p);
  fs::create_directories(p);
  return p.string();
}

std::string HeaderText() {
  ReplayHeader h;
  h.game = "1.0+test";
  h.seed = 7;
  h.clock = 1.7e9;
  h.store = {{"gold", 200}, {"rate", 1.5}, {"name", "x"}};
  return HeaderLine(h).dump() + "\n";
}

// Parses from memory, without touching the disk. On failure the result is empty and the reason is
// left in error.
std::optional<Replay> Read(const std::string& text, std::string& error) {
  std::istringstream in(text);
  return ReadReplay(in, error);
}

TEST(ReplayFormatTest, EveryKindOfEventSurvivesTheRoundTrip) {
  ReplayFrame f;
  f.frame = 3;
  // The many digits matter: the whole frame is compared for equality after the round trip, so a
  // frame time rounded on its way through the text would fail the test.
  f.dt = 0.0123456789;
  // Leaves kind at its default, unlike the lifecycle, clock and size events below, which have to
  // set it. Pointer events simply carry the default Space key.
  auto input = [](InputEvent::Type t, Vec2 p, Key k = Key::Space) {
    ReplayEvent e;
    e.input = {t, p, k};
    return e;
  };
  // Neither 0.1f nor 0.2f has an exact binary form, so this also checks that pointer coordinates
  // come back from decimal text as the same floats.
  f.events = {input(InputEvent::Type::Down, {1.25f, 1919.5f}),
              input(InputEvent::Type::Move, {0.1f, 0.2f}), input(InputEvent::Type::Up, {1080, 0}),
              input(InputEvent::Type::KeyDown, {}, Key::Escape),
              input(InputEvent::Type::KeyUp, {}, Key::Left)};
  for (Lifecycle l : {Lifecycle::FocusLost, Lifecycle::FocusGained, Lifecycle::Background,
                      Lifecycle::Foreground, Lifecycle::Quit}) {
    ReplayEvent e;
    e.kind = ReplayEvent::Kind::Lifecycle;
    e.lifecycle = l;
    f.events.push_back(e);
  }
  ReplayEvent clock;
  clock.kind = ReplayEvent::Kind::Clock;
  // Negative and fractional at once, so that both the sign and the part below a second must
  // survive.
  clock.seconds = -3600.5;
  ReplayEvent size;
  size.kind = ReplayEvent::Kind::Size;
  size.size = {1080, 2340};
  f.events.push_back(clock);
  f.events.push_back(size);
  const ReplayDigest end = DigestState({{"frame", 9}, {"store", {{"gold", 1}}}}, 9);

  std::string error;
  // The end frame, 9, lies after the only recorded frame, 3. The reader refuses an end that comes
  // before a recorded frame.
  auto r = Read(HeaderText() + FrameLine(f).dump() + "\n" + EndLine(end).dump() + "\n", error);
  ASSERT_TRUE(r) << error;
  EXPECT_EQ(r->header.game, "1.0+test");
  EXPECT_EQ(r->header.seed, 7u);
  EXPECT_EQ(r->header.store["rate"], 1.5);
  ASSERT_EQ(r->frames.size(), 1u);
  EXPECT_EQ(r->frames[0], f);
  ASSERT_TRUE(r->end);
  EXPECT_EQ(r->end->digest, end.digest);
  EXPECT_EQ(r->end->fields, end.fields);
}

TEST(ReplayFormatTest, BadRecordingsNameTheLineAndTheReason) {
  const std::string h = HeaderText();
  // A valid frame line and a valid end line, shared by the cases below so that each text breaks
  // just the rule it is about. The end sits at frame 5, which the case with frame 9 relies on.
  const std::string frame = R"({"f": 2, "dt": 0.02})";
  const std::string end = R"({"end": 5, "digest": "0123456789abcdef", "fields": {}})";
  struct Case {
    std::string text;
    std::string want;  // "line N: ..." start of the message
  };
  const std::vector<Case> cases = {
      {"", "line 1: the recording is empty"},
      {"not json\n", "line 1: not JSON"},
      {R"({"drelmoorReplay": 2, "game": "9.0"})"
       "\n",
       "line 1: recorded in replay format 2 by game 9.0; this game reads format 1 only"},
      {R"({"seed": 1})"
       "\n",
       "line 1: not a Drelmoor recording"},
      {R"({"drelmoorReplay": 1, "game": "x", "seed": -1})"
       "\n",
       "line 1: the header needs \"seed\""},
      {h + R"({"f": 2, "dt": 0.02, "in": [["jump", 1, 2]]})"
           "\n",
       "line 2: event 1: unknown event \"jump\""},
      {h + R"({"f": 2, "dt": 0.02, "in": [["down", 1]]})"
           "\n",
       "line 2: event 1: \"down\" needs x and y"},
      {h + R"({"f": 2, "dt": -1})"
           "\n",
       "line 2: a frame line needs \"dt\""},
      {h + frame + "\n" + frame + "\n", "line 3: frame 2 comes after frame 2"},
      {h + frame + "\n" + R"({"f": 3, "dt": 0.0)", "line 3: not JSON: the recording is cut short"},
      {h + frame + "\n\n" + frame + "\n", "line 4: a blank line comes before it"},
      {h + end + "\n" + frame + "\n", "line 3: nothing may follow the end line"},
      {h +
           R"({"f": 9, "dt": 0.02})"
           "\n" +
           end + "\n",
       "line 3: the session ends at frame 5 but frame 9 was recorded"},
      {h + std::string(5 << 20, ' ') + "{}\n", "line 2: longer than any line a game writes"},
      {h + R"({"end": 5, "digest": "xyz", "fields": {}})"
           "\n",
       "line 2: the end line needs \"digest\""},
  };
  // Uses EXPECT, so one failing case does not hide the ones after it, and a fresh error string, so
  // no message carries over from the case before.
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Read(c.text, error)) << c.text;
    // Compares only the start of the message, which leaves its tail free to change. A message
    // shorter than the expected text fails the comparison, because substr stops at the end of the
    // string.
    EXPECT_EQ(error.substr(0, c.want.size()), c.want) << c.text << "\n -> " << error;
  }
}

// The end line is optional as long as the last line is complete. This differs from the cut-off
// line above, which is refused. Here end stays empty and lines counts the header and one frame, so
// 2.
TEST(ReplayFormatTest, ARecordingWithoutItsEndStillReadsSoItCanBePlayed) {
  std::string error;
  auto r = Read(HeaderText() + R"({"f": 4, "dt": 0.02, "in": [["down", 1, 2]]})"
                               "\n",
                error);
  ASSERT_TRUE(r) << error;
  EXPECT_FALSE(r->end);
  EXPECT_EQ(r->lines, 2u);
}

TEST(ReplayDigestTest, NamesEachFieldThatMovedAndLeavesTheSceneObjectsOut) {
  const json state = {{"frame", 10},
                      {"time", 0.5},
                      {"store", {{"gold", 200}, {"name", "a"}}},
                      {"game", {{"gold", 200}, {"level", 0}}},
                      {"screen", "start"},
                      {"objects", {{"startBtn", true}}}};
  const ReplayDigest base = DigestState(state, 10);
  // Nested values count one by one under dotted names: frame, time, screen, store.gold,
  // store.name, game.gold and game.level make 7. The objects entry adds none.
  EXPECT_EQ(base.fields.size(), 7u);
  EXPECT_FALSE(base.fields.count("objects"));

  json objects = state;
  // Changes nothing but a scene object, so the digest has to stay the same.
  objects["objects"]["startBtn"] = false;
  EXPECT_EQ(DigestState(objects, 10).digest, base.digest);

  json moved = state;
  moved["store"]["name"] = "b";
  moved["game"]["level"] = 1;
  // Adds a field that the base state lacks altogether. A field present on one side only must be
  // reported as well, here as run.digs, and the expected names are in alphabetical order.
  moved["run"] = {{"digs", 3}};
  const ReplayDigest got = DigestState(moved, 10);
  EXPECT_NE(got.digest, base.digest);
  EXPECT_EQ(DifferingFields(base, got),
            (std::vector<std::string>{"game.level", "run.digs", "store.name"}));
  // The same value as a float is another state than as an int.
  json typed = state;
  // The json library itself treats 200 and 200.0 as equal, so a plain comparison of the two values
  // would miss this change.
  typed["store"]["gold"] = 200.0;
  EXPECT_EQ(DifferingFields(base, DigestState(typed, 10)), std::vector<std::string>{"store.gold"});
}

// With a limit of 3 and three sessions present, the oldest must go to make room for the new one.
// Files that are not sessions, such as notes.txt, are neither counted nor deleted.
TEST(ReplaySessionsTest, TheNewestSessionsAreKeptAndTheOldestDropped) {
  const std::string dir = TempDir("sessions");
  for (const char* old : {"session-20260101-000000-000.jsonl", "session-20260102-000000-000.jsonl",
                          "session-20260103-000000-000.jsonl"})
    std::ofstream(fs::path(dir) / old) << "{}\n";
  std::ofstream(fs::path(dir) / "notes.txt") << "mine\n";
  const double at = 1798156800.25;  // 2026-12-25 00:00:00.250 UTC
  // Only picks the name and prunes the folder; it does not create the file, which is why the new
  // name is absent from the listing below.
  const std::string next = NextSessionFile(dir, 3, at);
  EXPECT_EQ(fs::path(next).filename(), "session-20261225-000000-250.jsonl");
  std::vector<std::string> left;
  for (auto& e : fs::directory_iterator(dir)) left.push_back(e.path().filename().string());
  // Directory iteration has no defined order, so the names are sorted before they are compared.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"notes.txt", "session-20260102-000000-000.jsonl",
                                            "session-20260103-000000-000.jsonl"}));
  // A second session in the same millisecond gets a name of its own.
  std::ofstream(next) << "{}\n";
  EXPECT_NE(NextSessionFile(dir, 3, at), next);
}

// --- a session recorded and played back ---

// Frame times as uneven as a window's, presses and a focus change, and once a frame that stalls
// for seconds (the live device clock then follows the system clock).
struct UnevenBackend : Backend {
  // Everything this backend produces follows from this counter alone, so its input and frame times
  // are repeatable. It is raised before use, so the first poll is frame 1.
  int frame = 0;
  void PollEvents(Input& input, std::vector<Lifecycle>& events) override {
    ++frame;
    // Presses fall on frames 3, 10, 17 and so on, each released one frame later. The x position
    // moves with the frame, 103.5 at frame 3, so input delivered on the wrong frame can show in
    // the stored position.
    if (frame % 7 == 3) input.PointerDown({100.5f + frame, 200.25f});
    if (frame % 7 == 4) input.PointerUp({100.5f + frame, 200.25f});
    if (frame % 9 == 5) input.KeyDown(Key::Left);
    if (frame % 9 == 6) input.KeyUp(Key::Left);
    if (frame == 20) events.push_back(Lifecycle::FocusLost);
    if (frame == 21) events.push_back(Lifecycle::FocusGained);
  }
  // Cycles through 0.01, 0.017, 0.024, 0.031 and 0.038 seconds, except for the 4.5 second stall at
  // frame 30.
  double NextFrameTime() override { return frame == 30 ? 4.5 : 0.01 + 0.007 * (frame % 5); }
  Vec2 logicalSize() const override { return {1080, 1920}; }
  void Present() override {}
  bool Screenshot(const std::string&) override { return false; }
};

// Writes what it reads of input, frame times, random numbers and the device clock to the store.
struct Witness : Behaviour {
  // Works through the engine alone and does not know whether it is being recorded or played back,
  // so any difference between the two runs ends up in the store.
  void Update(float dt) override {
    Engine& e = Engine::Get();
    Store& s = *e.store();
    if (e.input().pointerWentDown()) s.SetInt("downs", s.GetInt("downs") + 1);
    if (e.input().GetKeyDown(Key::Left)) s.SetFloat("atLeft", e.input().pointerPosition().x);
    // Multiplies each frame time by a random draw, so a changed frame time or a generator out of
    // step by one draw shifts the sum for the rest of the session.
    s.SetFloat("sum", s.GetFloat("sum") + dt * e.random().value());
    // Keeps whole seconds only, so a smaller clock difference shows just when it crosses a second
    // boundary.
    s.SetString("utc", std::to_string(int64_t(std::floor(e.deviceClock().UtcSeconds()))));
    s.SetInt("day", e.deviceClock().LocalDayOfYear());
    s.SetInt("speed", e.settings().GetInt("game.speed"));
  }
  void OnApplicationFocus(bool has) override {
    Store& s = *Engine::Get().store();
    // Doubling before adding makes the number depend on the order of the changes. Starting from 0,
    // lost then gained gives 1, while gained then lost gives 2.
    s.SetInt("focus", s.GetInt("focus") * 2 + (has ? 1 : 0));
  }
};

// Recording and playback must both be given this same scene, or their stores could not be
// compared.
void WitnessScene(Engine& e) {
  e.RegisterScene("Main", [] { GameObject::Create("witness")->AddComponent<Witness>(); });
}

TEST(ReplayAppTest, ASessionWithUnevenFramesPlaysBackToItsEnd) {
  const std::string dir = TempDir("app");
  // The temporary stream closes at the end of the statement, so the file is complete before an App
  // reads it.
  std::ofstream(dir + "/p.json") << R"({"start": 5, "ratio": 0.5})";
  json recorded;
  std::string session;
  {
    // The inner scope destroys the recording App before the playback App is built. Both runs reach
    // their engine through the one Engine::Get().
    AppOptions o;
    o.dataDir = dir + "/play";
    o.frames = 60;
    o.seed = 99;
    o.preset = dir + "/p.json";
    // Given as text, but the header is expected below to hold the number 2.
    o.sets = {{"game.speed", "2"}};
    o.record = dir + "/rec.jsonl";
    o.state = dir + "/recorded.json";
    App app(o);
    app.gameVersion("1.0+test");
    app.backend(std::make_unique<UnevenBackend>());
    ASSERT_TRUE(app.Init(WitnessScene)) << app.error();
    EXPECT_EQ(app.Run(), 0);
    session = app.sessionRecording();
    std::ifstream in(o.state);
    recorded = json::parse(in);
  }
  // The session is also kept in the data folder, line for line the same.
  EXPECT_EQ(fs::path(session).parent_path(), fs::path(dir) / "play" / "replays");
  std::ifstream a(dir + "/rec.jsonl"), b(session);
  std::stringstream sa, sb;
  sa << a.rdbuf();
  sb << b.rdbuf();
  EXPECT_EQ(sa.str(), sb.str());

  std::string error;
  auto r = LoadReplay(dir + "/rec.jsonl", error);
  ASSERT_TRUE(r) << error;
  EXPECT_TRUE(r->header.window);
  EXPECT_EQ(r->header.seed, 99u);
  EXPECT_EQ(r->header.settings, json({{"game.speed", 2}}));
  EXPECT_EQ(r->header.preset, json({{"start", 5}, {"ratio", 0.5}}));
  // The header keeps the store as it was at the start: the preset's values and none of the keys
  // that Witness writes later.
  EXPECT_EQ(r->header.store, json({{"start", 5}, {"ratio", 0.5}}));
  // Every frame of a window has a line of its own; the stall moved the device clock.
  EXPECT_EQ(r->frames.size(), 60u);
  bool clockMoved = false;
  for (auto& f : r->frames)
    for (auto& e : f.events) clockMoved |= e.kind == ReplayEvent::Kind::Clock;
  EXPECT_TRUE(clockMoved);
  // Guards against an empty success, since two runs that received no input would match as well.
  // Over frames 1 to 60 the backend presses 9 times.
  EXPECT_GT(recorded["store"]["downs"].get<int>(), 5);

  // Played back somewhere else, later, with other local settings: the same end.
  std::ofstream(dir + "/settings.json") << R"({"game.speed": 9})";
  // No seed, frame count, preset or setting is given here, so all of them must come from the
  // recording. The data folder holds a settings file with game.speed 9; if that won, the stored
  // speed would be 9 and not 2.
  AppOptions o;
  o.replay = dir + "/rec.jsonl";
  o.dataDir = dir;
  o.state = dir + "/played.json";
  App app(o);
  app.gameVersion("1.0+test");
  ASSERT_TRUE(app.Init(WitnessScene)) << app.error();
  EXPECT_EQ(app.Run(), 0);
  // Playing a recording back must not leave a new kept session behind.
  EXPECT_EQ(app.sessionRecording(), "");
  std::ifstream in(o.state);
  const json played = json::parse(in);
  // Covers all that Witness wrote, including the device clock, which has to repeat the recorded
  // time although playback runs later. Numbers are compared exactly, without a tolerance.
  EXPECT_EQ(played["store"], recorded["store"]);
  EXPECT_EQ(played["frame"], recorded["frame"]);
  EXPECT_EQ(played["time"], recorded["time"]);
}

TEST(ReplayAppTest, AnotherEndNamesTheFieldAndBothGameVersions) {
  const std::string dir = TempDir("differs");
  {
    AppOptions o;
    o.headless = true;
    o.dataDir = dir + "/play";
    o.frames = 30;
    o.record = dir + "/rec.jsonl";
    App app(o);
    app.gameVersion("1.0+old");
    app.backend(std::make_unique<UnevenBackend>());
    ASSERT_TRUE(app.Init(WitnessScene)) << app.error();
    ASSERT_EQ(app.Run(), 0);
  }
  // The recorded session started with one more press counted than a playback will.
  std::ifstream in(dir + "/rec.jsonl");
  std::string header, rest, line;
  // Only the header is taken apart. The frame and end lines are copied as they are, so the end
  // line still describes the original session.
  std::getline(in, header);
  while (std::getline(in, line)) rest += line + "\n";
  json h = json::parse(header);
  // Playback starts counting from 1, so if the recording ended with 4 presses, this run ends with
  // 5 and store.downs no longer matches the end line.
  h["store"]["downs"] = 1;
  std::ofstream(dir + "/bent.jsonl") << h.dump() << "\n" << rest;

  AppOptions o;
  o.replay = dir + "/bent.jsonl";
  o.dataDir = dir;
  App app(o);
  app.gameVersion("1.1+new");
  ASSERT_TRUE(app.Init(WitnessScene)) << app.error();
  // Capture starts after Init, so the text examined below comes from Run alone.
  testing::internal::CaptureStderr();
  EXPECT_EQ(app.Run(), App::kReplayDiffers);
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("differs from the recording's at \"store.downs\""), std::string::npos) << err;
  EXPECT_NE(err.find("recorded by game 1.0+old, played by game 1.1+new"), std::string::npos) << err;
}

// Init itself must fail here, with the reason in error(), so Run is never reached. The three cases
// are an unsupported format, a last line cut off after a good header, and a file that was never
// created.
TEST(ReplayAppTest, UnreadableRecordingsAreRefusedBeforeAnythingStarts) {
  const std::string dir = TempDir("refused");
  std::ofstream(dir + "/future.jsonl") << R"({"drelmoorReplay": 2, "game": "3.0"})"
                                       << "\n";
  std::ofstream(dir + "/cut.jsonl") << HeaderText() << R"({"f": 2, "dt": 0.)";
  struct Case {
    std::string file, want;
  };
  for (const Case& c : std::vector<Case>{
           {"future.jsonl", "future.jsonl:1: recorded in replay format 2 by game 3.0"},
           {"cut.jsonl", "cut.jsonl:2: not JSON: the recording is cut short"},
           {"missing.jsonl", "cannot read recording"}}) {
    AppOptions o;
    o.replay = dir + "/" + c.file;
    o.dataDir = dir;
    App app(o);
    EXPECT_FALSE(app.Init(WitnessScene));
    EXPECT_NE(app.error().find(c.want), std::string::npos) << app.error();
  }
}

}  // namespace
}  // namespace engine
