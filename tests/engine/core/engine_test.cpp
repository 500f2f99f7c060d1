// The engine core: scene objects and their transforms, behaviour hooks, deferred destruction,
// scene loads, continuations, random numbers and the device clock.

#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <thread>
#include <vector>

namespace engine {
namespace {

// Drives an Engine frame by frame and checks the order and timing of what it does. The fixture
// owns the Engine, and GameObject::Create puts objects into its scene without being handed it.
// Step runs a whole frame, while EndFrame alone carries out pending destruction, so a test can
// look between a request and its effect. Behaviour tests hang recorders that share one log on
// several objects and compare the whole log, so a missing, extra or misplaced hook shows up.
// Random numbers and the device clock are tested on their own objects, with no Engine.
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() = default;
  // Runs one frame's core steps.
  void Step(float dt = 1.0f / 60) { e.Step(dt); }
  Engine e;
};

// Appends "tag.hook" to a vector the test owns. Several recorders share one vector, which is what
// makes the order between objects visible. Only the pointer is kept, so the vector must outlive
// the hooks.
struct Recorder : Behaviour {
  Recorder(std::vector<std::string>& l, std::string t) : log(&l), tag(std::move(t)) {}
  std::vector<std::string>* log;
  std::string tag;
  void Awake() override { log->push_back(tag + ".awake"); }
  void Start() override { log->push_back(tag + ".start"); }
  void Update(float) override { log->push_back(tag + ".update"); }
  void LateUpdate(float) override { log->push_back(tag + ".late"); }
  void OnDestroy() override { log->push_back(tag + ".destroy"); }
};

// The arguments after the object go through AddComponent to the Recorder constructor. Outside a
// BuildScope the awake entry is already in the log by the time a test clears it, so later
// comparisons start without it.
Recorder* AddRecorder(GameObject* o, std::vector<std::string>& log, std::string tag) {
  return o->AddComponent<Recorder>(log, std::move(tag));
}

TEST_F(EngineTest, WorldTransformFollowsRotatedScaledParent) {
  GameObject* parent = GameObject::Create("parent");
  parent->localPosition({10, 0, 0});
  parent->localRotation(90);
  parent->localScale({2, 2, 1});
  GameObject* child = GameObject::Create("child", parent);
  child->localPosition({1, 0, 0});
  // Scale, then rotation, then translation: (1, 0) doubles to (2, 0), turns by 90 degrees to (0,
  // 2) and moves by the parent's (10, 0) to (10, 2).
  const Vec3 p = child->position();
  EXPECT_NEAR(p.x, 10, 1e-5);
  EXPECT_NEAR(p.y, 2, 1e-5);
  // Setting a world position has to undo the parent's transform: (4, 4) less (10, 0) is (-6, 4),
  // turned back by 90 degrees (4, 6), halved (2, 3) as the local position.
  child->position({4, 4, 0});
  EXPECT_NEAR(child->position().x, 4, 1e-4);
  EXPECT_NEAR(child->position().y, 4, 1e-4);
  EXPECT_NEAR(child->lossyScale().x, 2, 1e-6);
}

TEST_F(EngineTest, SetParentKeepsWorldPlacement) {
  GameObject* a = GameObject::Create("a");
  a->localPosition({5, 5, 0});
  a->localScale({2, 2, 1});
  GameObject* b = GameObject::Create("b");
  b->localPosition({1, 1, 0});
  // To stay at world (1, 1) with scale 1 under a parent at (5, 5) with scale 2, b needs local
  // position (-2, -2) and local scale 0.5. It also leaves the list of roots, and comes back to it
  // when its parent is set to null.
  b->SetParent(a);
  EXPECT_EQ(b->parent(), a);
  EXPECT_NEAR(b->position().x, 1, 1e-5);
  EXPECT_NEAR(b->lossyScale().x, 1, 1e-6);
  EXPECT_EQ(e.scene().roots().size(), 1u);
  b->SetParent(nullptr);
  EXPECT_EQ(e.scene().roots().size(), 2u);
  EXPECT_NEAR(b->position().y, 1, 1e-5);
}

TEST_F(EngineTest, HooksRunInCreationOrderAndStartBeforeFirstUpdate) {
  std::vector<std::string> log;
  GameObject* o = GameObject::Create("o");
  AddRecorder(o, log, "a");
  AddRecorder(o, log, "b");
  Step();
  // Each hook is a pass over all the behaviours, not a full round per behaviour: both starts come
  // before the first update, and both updates before the first late update.
  EXPECT_EQ(log, (std::vector<std::string>{"a.awake", "b.awake", "a.start", "b.start", "a.update",
                                           "b.update", "a.late", "b.late"}));
}

TEST_F(EngineTest, BehavioursBuiltInAScopeWakeWhenTheBuildEnds) {
  std::vector<std::string> log;
  {
    // Holds back Awake until the scope closes, so a half-built object is not woken. The inner
    // braces matter: they end the scope before the log is checked.
    Engine::BuildScope build;
    AddRecorder(GameObject::Create("o"), log, "a");
    log.push_back("built");
  }
  EXPECT_EQ(log, (std::vector<std::string>{"built", "a.awake"}));
}

TEST_F(EngineTest, InactiveObjectsAreNotUpdatedUntilActivated) {
  std::vector<std::string> log;
  GameObject* parent = GameObject::Create("p");
  AddRecorder(GameObject::Create("c", parent), log, "c");
  parent->SetActive(false);
  // Drops the awake entry, so that what follows shows only the frame hooks. Start is held back
  // along with Update while the parent is off, and comes in the first frame after it is on again.
  log.clear();
  Step();
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"c.start", "c.update", "c.late"}));
}

TEST_F(EngineTest, ActivityInTheHierarchyFollowsEveryChangeAboveAnObject) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a);
  GameObject* c = GameObject::Create("c", b);
  GameObject* other = GameObject::Create("other");
  struct Case {
    const char* what;
    std::function<void()> change;
    bool b, c;
  };
  // The rows run in order on the same four objects, and each starts from the state the one before
  // left behind. Moving or removing a row changes what the later ones should expect. The two flags
  // are the expected activity of b and c after the change.
  const Case cases[] = {
      {"the root switched off", [&] { a->SetActive(false); }, false, false},
      {"a child made under it", [&] { GameObject::Create("d", c); }, false, false},
      {"the middle off, the root on", [&] { b->SetActive(false), a->SetActive(true); }, false,
       false},
      {"the middle on again", [&] { b->SetActive(true); }, true, true},
      {"moved under an inactive parent", [&] { other->SetActive(false), c->SetParent(other); },
       true, false},
      {"that parent on again", [&] { other->SetActive(true); }, true, true},
      {"itself off under an active parent", [&] { c->SetActive(false); }, true, false},
      {"moved back under an active one", [&] { c->SetParent(b); }, true, false},
  };
  for (const Case& k : cases) {
    k.change();
    EXPECT_EQ(b->activeInHierarchy(), k.b) << k.what;
    EXPECT_EQ(c->activeInHierarchy(), k.c) << k.what;
  }
  // Object d was made under c in the second row and never switched off itself. It is inactive
  // because c is still off, and Find reaches it all the same.
  EXPECT_FALSE(c->Find("d")->activeInHierarchy());
}

TEST_F(EngineTest, BehavioursThatStartLateUpdateInCreationOrderAndIdleOnesLeaveThePasses) {
  std::vector<std::string> log;
  GameObject* late = GameObject::Create("late");
  late->SetActive(false);
  AddRecorder(late, log, "a");  // made first, starts last
  struct Counting : Behaviour {
    int* updates;
    explicit Counting(int* u) : updates(u) {}
    void Update(float) override { ++*updates; }
  };
  int counted = 0;
  GameObject* o = GameObject::Create("o");
  // A plain Behaviour overrides no hook, so after its first frame there is no reason to visit it
  // again.
  o->AddComponent<Behaviour>();  // data only: no per-frame hook
  o->AddComponent<Counting>(&counted);
  AddRecorder(o, log, "b");
  Step();
  late->SetActive(true);
  log.clear();
  Step();
  // Recorder a starts a frame later than b but still goes first in both passes: the place comes
  // from the order of creation, not from the order of starting.
  EXPECT_EQ(log, (std::vector<std::string>{"a.start", "a.update", "b.update", "a.late", "b.late"}));
  // One update in each of the two frames so far. The frame spent switched off further down adds
  // none, and the one after it makes three.
  EXPECT_EQ(counted, 2);
  EXPECT_EQ(e.frameBehaviours(), 3u);  // the data-only one is no longer visited
  // Switched off and on again, an idle behaviour stays out and the others go on.
  o->SetActive(false);
  Step();
  o->SetActive(true);
  Step();
  EXPECT_EQ(counted, 3);
}

TEST_F(EngineTest, BehavioursOfAnInactiveObjectLeaveThePassesAndComeBackAsIfTheyNeverLeft) {
  // Switched on during the update pass by a behaviour after it, a behaviour misses that frame's
  // update (the pass has gone by) but not its late update; switched on by one before it, it gets
  // both.
  struct Switcher : Behaviour {
    ObjectRef target;
    bool armed = false;
    void Update(float) override {
      if (armed && target) target->SetActive(true);
      armed = false;
    }
  };
  std::vector<std::string> log;
  GameObject* first = GameObject::Create("first");
  GameObject* middle = GameObject::Create("middle");
  GameObject* last = GameObject::Create("last");
  // Creation order fixes the pass order: before, then m, then after. The two switchers therefore
  // sit on either side of the recorder they switch on.
  auto* before = first->AddComponent<Switcher>();
  AddRecorder(middle, log, "m");
  auto* after = last->AddComponent<Switcher>();
  before->target = after->target = middle;
  Step();
  middle->SetActive(false);
  Step();
  EXPECT_EQ(e.frameBehaviours(), 2u);  // the switched-off one is not visited
  log.clear();
  after->armed = true;
  Step();
  // There is no second m.start: Start ran in the first frame and is not repeated when the object
  // comes back.
  EXPECT_EQ(log, (std::vector<std::string>{"m.late"}));
  middle->SetActive(false);
  Step();
  log.clear();
  before->armed = true;
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"m.update", "m.late"}));
  EXPECT_EQ(e.frameBehaviours(), 3u);
  // Back by a new parent that is active.
  GameObject* off = GameObject::Create("off");
  off->SetActive(false);
  middle->SetParent(off);
  Step();
  log.clear();
  // The object's own switch is untouched here; only the activity of its parent changes, and that
  // alone must bring the recorder back into the passes.
  middle->SetParent(last);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"m.update", "m.late"}));
  // One that never started waits out of the passes too, and starts once it is shown.
  GameObject* hidden = GameObject::Create("hidden", last);
  hidden->SetActive(false);
  AddRecorder(hidden, log, "h");
  Step();
  Step();
  EXPECT_EQ(e.frameBehaviours(), 3u);
  log.clear();
  hidden->SetActive(true);
  Step();
  // The late starter gets its start before any update of that frame, then takes its place after m,
  // which was created earlier.
  EXPECT_EQ(log, (std::vector<std::string>{"h.start", "m.update", "h.update", "m.late", "h.late"}));
}

TEST_F(EngineTest, DestroyTakesEffectAtTheEndOfTheFrame) {
  std::vector<std::string> log;
  GameObject* parent = GameObject::Create("p");
  GameObject* child = GameObject::Create("c", parent);
  AddRecorder(child, log, "c");
  // Both kinds of reference turn false once their object is destroyed, so they can be tested
  // afterwards, which the raw pointers cannot.
  ObjectRef ref = child;
  Ref<Recorder> rec = child->GetComponent<Recorder>();
  Step();
  log.clear();
  parent->Destroy();
  EXPECT_TRUE(ref);  // still there for the rest of the frame
  // Lookup by name already passes over an object waiting to be destroyed, and the child counts as
  // waiting because its parent was asked to go.
  EXPECT_EQ(e.FindObject("c"), nullptr);
  e.EndFrame();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(rec);
  EXPECT_TRUE(e.scene().roots().empty());
  EXPECT_EQ(log, (std::vector<std::string>{"c.destroy"}));
  Step();
  EXPECT_EQ(log.size(), 1u);  // no hooks after destruction
}

TEST_F(EngineTest, DestructionRunsInSceneOrderWhateverTheOrderOfTheRequests) {
  std::vector<std::string> log;
  GameObject* a = GameObject::Create("a");
  GameObject* a1 = GameObject::Create("a1", a);
  GameObject* a2 = GameObject::Create("a2", a);
  GameObject* b = GameObject::Create("b");
  GameObject* b1 = GameObject::Create("b1", b);
  GameObject* keep = GameObject::Create("keep");
  for (GameObject* o : {a, a1, a2, b, b1, keep}) AddRecorder(o, log, o->name());
  Step();
  log.clear();
  b1->Destroy();
  a2->Destroy();
  a1->Destroy();
  b->Destroy();  // b1 already asked: goes once, with b
  e.EndFrame();
  // The requests came as b1, a2, a1, b; the hooks follow the scene tree instead, with a parent
  // before its children.
  EXPECT_EQ(log, (std::vector<std::string>{"a1.destroy", "a2.destroy", "b.destroy", "b1.destroy"}));
  ASSERT_EQ(a->childCount(), 0);
  EXPECT_EQ(e.scene().roots().size(), 2u);
  // What is left are the recorders of a and keep, so the doomed ones are out of the engine's list
  // as well as out of the scene.
  EXPECT_EQ(e.behaviours().size(), 2u);
}

TEST_F(EngineTest, AnObjectMovedOutOfADestroyedParentStillGoes) {
  std::vector<std::string> log;
  GameObject* parent = GameObject::Create("parent");
  GameObject* child = GameObject::Create("child", parent);
  GameObject* home = GameObject::Create("home");
  AddRecorder(child, log, "child");
  AddRecorder(home, log, "home");
  ObjectRef childRef = child;
  Step();
  log.clear();
  parent->Destroy();
  // The request to destroy parent covers the children it had at that moment, so moving the child
  // to home before the frame ends does not save it.
  child->SetParent(home);
  e.EndFrame();
  EXPECT_FALSE(childRef);
  EXPECT_EQ(home->childCount(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"child.destroy"}));
  // What a destruction asks to destroy goes at the frame's next destruction step.
  struct Chain : Behaviour {
    ObjectRef next;
    void OnDestroy() override {
      if (next) next->Destroy();
    }
  };
  GameObject* first = GameObject::Create("first");
  // Destroying first asks for home to go while destruction is already running. A single EndFrame
  // call has to deal with both, or the roots would not be empty below.
  first->AddComponent<Chain>()->next = home;
  first->Destroy();
  e.EndFrame();
  EXPECT_TRUE(e.scene().roots().empty());
  EXPECT_EQ(log.back(), "home.destroy");
}

TEST_F(EngineTest, DestructionAmongOlderAndNewerBehavioursLeavesTheOthersInTheirPasses) {
  // Kept and doomed objects made in turns, so the doomed behaviours lie among kept ones in every
  // list; one doomed object also has a behaviour that never started (inactive child).
  std::vector<std::string> log;
  std::vector<GameObject*> made;
  for (std::string tag : {"k1", "d1", "k2", "d2", "k3"}) {
    GameObject* o = GameObject::Create(tag);
    AddRecorder(o, log, tag);
    made.push_back(o);
  }
  // This is a child of d2, so it goes with d2 although its recorder is still waiting to start.
  GameObject* waiting = GameObject::Create("w", made[3]);
  waiting->SetActive(false);
  AddRecorder(waiting, log, "w");
  struct Replaces : Behaviour {
    std::vector<std::string>* log;
    // Creates an object in the middle of destruction. Its behaviour joins the lists while others
    // are being taken out, and must neither be lost nor disturb the order of the kept ones.
    void OnDestroy() override { AddRecorder(GameObject::Create("n"), *log, "n"); }
  };
  made[1]->AddComponent<Replaces>()->log = &log;
  Step();
  made[1]->Destroy();
  made[3]->Destroy();
  e.EndFrame();
  log.clear();
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"n.start", "k1.update", "k2.update", "k3.update",
                                           "n.update", "k1.late", "k2.late", "k3.late",
                                           "n.late"}));
  std::vector<std::string> names;
  for (Behaviour* b : e.behaviours()) names.push_back(b->gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"k1", "k2", "k3", "n"}));
}

TEST_F(EngineTest, SceneLoadKeepsOnlySurvivingRoots) {
  int built = 0;
  e.RegisterScene("Main", [&] {
    ++built;
    GameObject::Create("fresh");
  });
  GameObject* keeper = GameObject::Create("keeper");
  keeper->DontDestroyOnLoad();
  ObjectRef old = GameObject::Create("old");
  EXPECT_FALSE(e.LoadScene("Nowhere"));
  // A true result only says that the name is registered and the load is accepted; the builder runs
  // later.
  ASSERT_TRUE(e.LoadScene("Main"));
  EXPECT_EQ(built, 0);  // loads at the end of the frame
  Step();
  EXPECT_EQ(built, 1);
  EXPECT_EQ(e.scene().name(), "Main");
  EXPECT_FALSE(old);
  EXPECT_EQ(e.FindObject("keeper"), keeper);
  EXPECT_NE(e.FindObject("fresh"), nullptr);
}

TEST_F(EngineTest, DelaysResumeOnTheEngineClockInDueOrderNeverInTheAskingFrame) {
  std::vector<int> order;
  Step(0.1f);
  // The clock stands at 0.1, so these are due at 0.35, 0.2 and 0.1, asked for in the reverse of
  // that order. The zero delay is due at once, yet the direct run below must leave it for the next
  // frame. At 0.2 the first two run, at 0.3 none, at 0.4 the last.
  e.Delay(0.25, [&] { order.push_back(2); });
  e.Delay(0.1, [&] { order.push_back(1); });
  e.Delay(0, [&] { order.push_back(0); });
  e.RunDueContinuations();
  EXPECT_TRUE(order.empty());
  Step(0.1f);
  EXPECT_EQ(order, (std::vector<int>{0, 1}));
  Step(0.1f);
  EXPECT_EQ(order, (std::vector<int>{0, 1}));
  Step(0.1f);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
}

TEST_F(EngineTest, PostedWorkRunsOnTheFrameThread) {
  std::thread::id ranOn;
  std::thread worker([&] { e.Post([&] { ranOn = std::this_thread::get_id(); }); });
  // Joining first makes sure the work is queued before the frame runs. A default thread id equals
  // no running thread's, so work that never ran would fail the check too.
  worker.join();
  Step();
  EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(EngineTest, FrameTimeIsClampedButTheEngineClockIsNot) {
  Step(0.5f);
  // Behaviours see a capped step after a stall, while the clock that delays run on takes the full
  // half second.
  EXPECT_FLOAT_EQ(e.deltaTime(), Engine::kMaxDeltaTime);
  EXPECT_DOUBLE_EQ(e.time(), 0.5);
  EXPECT_EQ(e.frameCount(), 1u);
}

TEST(RandomTest, SameSeedSameSequenceAndRangesHold) {
  Random a(7), b(7);
  std::set<int> ints;
  for (int i = 0; i < 2000; ++i) {
    const float fa = a.Range(-1.0f, 1.0f);
    // Every draw moves a generator on, so a and b must make the same calls in the same order to
    // stay in step.
    EXPECT_EQ(fa, b.Range(-1.0f, 1.0f));
    EXPECT_GE(fa, -1.0f);
    EXPECT_LE(fa, 1.0f);
    const int n = a.Range(3, 7);
    EXPECT_EQ(n, b.Range(3, 7));
    ints.insert(n);
  }
  EXPECT_EQ(ints, (std::set<int>{3, 4, 5, 6}));  // half-open: 7 never comes
  // An empty range gives back its lower bound instead of failing.
  EXPECT_EQ(a.Range(5, 5), 5);
  EXPECT_EQ(a.Range(2.5f, 2.5f), 2.5f);
  Random c(8);
  EXPECT_NE(Random(7).NextBits(), c.NextBits());
}

TEST(DeviceClockTest, AdvancesAndCountsTicksFrom1601) {
  DeviceClock c;
  const double before = c.UtcSeconds();
  c.Advance(86400 * 365.0 * 30);
  // The few seconds of tolerance cover the machine's clock running on between the two readings.
  EXPECT_NEAR(c.UtcSeconds() - before, 86400 * 365.0 * 30, 5);
  const int64_t ticks = c.UtcTicks();
  // Ten million ticks make a second, so the count divided by 1e7, less the seconds between 1601
  // and 1970, is the Unix time again.
  EXPECT_NEAR(double(ticks) / 1e7 - DeviceClock::kEpochDelta1601, c.UtcSeconds(), 5);
  EXPECT_GE(c.LocalDayOfYear(), 1);
  EXPECT_LE(c.LocalDayOfYear(), 366);
}

TEST(DeviceClockTest, MomentsBeyondTheTickRangeSaturateInsteadOfWrapping) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  // A tick count of 0 in a row is a marker, not an expected value: it means the clock should read
  // an ordinary positive moment. The signed 64-bit limit lies near 9.2e11 seconds, so steps of
  // 1e12 either way pass it.
  const struct {
    std::vector<double> steps;
    int64_t ticks;
  } cases[] = {
      {{-1e12}, kMin},
      {{1e12}, kMax},
      {{1e300, 1e300}, kMax},  // the offset is held far out, not at infinity
      {{1e300, -1e15}, 0},     // and can come back from there
      {{std::numeric_limits<double>::quiet_NaN()}, 0},
  };
  for (const auto& c : cases) {
    DeviceClock clock;
    for (double step : c.steps) clock.Advance(step);
    SCOPED_TRACE(clock.UtcSeconds());
    if (c.ticks == 0) {
      EXPECT_GT(clock.UtcTicks(), 0) << "an ordinary moment";
    } else {
      EXPECT_EQ(clock.UtcTicks(), c.ticks);
    }
    EXPECT_GE(clock.LocalDayOfYear(), 1);
    EXPECT_LE(clock.LocalDayOfYear(), 366);
  }

  // A recorded clock keeps the moves it really made, so a replay lands on the same moment.
  DeviceClock recorded;
  // Starts 10 seconds short of the furthest moment the clock holds. Of the 100 asked for only 10
  // are made, and the endless tick adds nothing, so the recorded move is 10.
  recorded.StartVirtual(1e15 - 10);
  recorded.Advance(100);
  recorded.Tick(std::numeric_limits<double>::infinity());
  EXPECT_EQ(recorded.UtcSeconds(), 1e15);
  EXPECT_EQ(recorded.TakeMoves(), 10);
}

TEST(DeviceClockTest, AVirtualClockRunsOnlyWithTheFramesAndKeepsItsMovesForARecording) {
  DeviceClock c;
  c.StartVirtual(12 * 86400 + 3600);  // 1970-01-13 01:00 UTC
  c.utcOffset(-5 * 3600);
  // Thirty half-second frames add 15 seconds. Running with the frames is not a move, so nothing is
  // there to take afterwards.
  for (int i = 0; i < 30; ++i) c.Tick(0.5);
  EXPECT_DOUBLE_EQ(c.UtcSeconds(), 12 * 86400 + 3615);
  EXPECT_EQ(c.TakeMoves(), 0);
  c.Advance(86400);
  c.Advance(-60);
  // A day forward and a minute back add up to 86340. Taking the moves also resets them, so the
  // second call gives 0.
  EXPECT_EQ(c.TakeMoves(), 86340);
  EXPECT_EQ(c.TakeMoves(), 0);
  // 1970-01-14 00:59 UTC is still the 13th in a zone five hours behind.
  EXPECT_EQ(c.LocalDayOfYear(), 13);
  c.utcOffset(0);
  EXPECT_EQ(c.LocalDayOfYear(), 14);

  // A live clock takes a stall longer than a second from the machine's clock, as a move.
  DeviceClock live;
  const double before = live.UtcSeconds();
  // The frame claims an hour, but hardly any time has passed on the machine. The reading stays put
  // and the difference is kept as a move of about -3600, which cancels the long frame when both
  // are replayed.
  live.Tick(3600);
  EXPECT_NEAR(live.UtcSeconds(), before, 5);
  EXPECT_NEAR(live.TakeMoves(), -3600, 5);
}

TEST_F(EngineTest, MissingResourcesGiveEmptyResults) {
  // The root is a temporary folder without these assets, so the loads below come back null instead
  // of throwing or returning a placeholder.
  e.resources().assetsRoot(::testing::TempDir());
  EXPECT_EQ(e.resources().LoadTemplate("Prefabs/none"), nullptr);
  EXPECT_EQ(e.resources().Instantiate("Prefabs/none"), nullptr);
  EXPECT_EQ(e.resources().LoadSprite("Texture/none"), nullptr);
  EXPECT_EQ(e.resources().LoadSprite("../etc/passwd"), nullptr);
  // A template can also be a function registered under a path. Instantiate then calls it with the
  // parent and returns the object it made, with no file involved.
  e.resources().RegisterTemplate(
      "Prefabs/box", [](GameObject* parent) { return GameObject::Create("box", parent); });
  GameObject* box = e.resources().Instantiate("Prefabs/box");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->name(), "box");
}

}  // namespace
}  // namespace engine
