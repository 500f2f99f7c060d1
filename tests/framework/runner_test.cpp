// The frame driver: the start-up sequence, the binding of globals in scene order, interface
// entities, the entry, and failures at start-up and during frames.

#include "framework/runner.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/scene_entity.h"
#include "framework/ui_entity.h"
#include "scene_fixture.h"

namespace drelmoor {
namespace {

using testing::Tag;

// Drives Runner through engine frames and checks start-up, then the frames after it. The fixture
// puts Runner and RecordingEntry on one object; tests build their scene before the Step that
// starts the runner. That Step creates Runner::world, binds scene and interface entities, runs the
// entry, calls onCreate and updates the world. Entry, counters and callback all append to this one
// list, so their relative order can be compared; it outlives a test, so the fixture clears it.
std::vector<std::string> trace;

// The name is recorded before the possible throw, so the trace shows attempts while runs counts
// completed updates. With fails = 1, three frames give three trace items and runs == 2.
struct Counter : UpdateSystem {
  std::string name;
  int fails = 0;  // frames that throw before it starts counting
  int runs = 0;
  void update(float) override {
    trace.push_back(name);
    if (fails > 0) {
      --fails;
      throw std::runtime_error(name + " failed");
    }
    ++runs;
  }
};

// Captures the world's state at the moment the entry is called. It registers the failing system
// ahead of the counting one, so a throw in the first shows whether the second is skipped.
struct RecordingEntry : IEntry {
  World* ranWith = nullptr;
  size_t tagsAtRun = 0;
  std::shared_ptr<Counter> failing, counting;
  void Run(World& world) override {
    trace.push_back("entry");
    ranWith = &world;
    tagsAtRun = world.GetEntities<Tag>().size();
    failing = std::make_shared<Counter>();
    failing->name = "failing";
    failing->fails = 1;
    counting = std::make_shared<Counter>();
    counting->name = "counting";
    world.AddUpdate(failing);
    world.AddUpdate(counting);
  }
};

// A null entity and one without a Tag both give "-", so a wrong global shows up as a mismatch in
// the comparison.
std::string TagOf(const EntityPtr& e) {
  auto tag = e ? e->Get<Tag>() : nullptr;
  return tag ? tag->name : "-";
}

class RunnerTest : public testing::SceneFixture {
 protected:
  RunnerTest() {
    trace.clear();
    root = engine::GameObject::Create("runner");
    runner = root->AddComponent<Runner>();
    entry = root->AddComponent<RecordingEntry>();
    // The base constructor has already reset onCreate, so this callback stays in place until the
    // fixture is torn down.
    Runner::onCreate = [](World&) { trace.push_back("onCreate"); };
  }
  engine::GameObject* SceneObject(const std::string& name, engine::GameObject* parent) {
    auto* obj = engine::GameObject::Create(name, parent);
    obj->AddComponent<SceneEntity>();
    AddTag(obj, name);
    return obj;
  }
  // Needs a Step beforehand, because Runner::world is null until start-up.
  std::vector<std::string> GlobalTags() const {
    std::vector<std::string> tags;
    for (size_t i = 0; i < Runner::world->globals.size(); ++i)
      tags.push_back(TagOf(Runner::world->GetGlobal(int(i))));
    return tags;
  }

  engine::GameObject* root;
  Runner* runner;
  RecordingEntry* entry;
};

TEST_F(RunnerTest, WithoutSceneEntitiesOnlyGlobalZeroExists) {
  EXPECT_EQ(Runner::world, nullptr);
  Step();
  ASSERT_NE(Runner::world, nullptr);
  EXPECT_EQ(Runner::world->globals, std::vector<uint32_t>{0});
  EXPECT_TRUE(root->keepOnLoad());
  EXPECT_EQ(runner->entry, entry);
  EXPECT_EQ(entry->ranWith, Runner::world.get());
  EXPECT_TRUE(DebugLog::lines().empty());
}

TEST_F(RunnerTest, ActiveSceneEntitiesBecomeGlobalsInSceneOrder) {
  AddTag(root, "root");
  root->AddComponent<SceneEntity>();
  SceneObject("A", root);
  auto* b = SceneObject("B", root);
  SceneObject("B1", b);
  auto* off = SceneObject("off", root);
  // Active itself, but left out because its parent is inactive.
  SceneObject("underOff", off);
  off->SetActive(false);
  SceneObject("D", root);
  // Carries no SceneEntity and becomes no global, yet its child E is still found.
  auto* plain = engine::GameObject::Create("plain", root);
  SceneObject("E", plain);
  SceneObject("outside", nullptr);

  Step();
  World& w = *Runner::world;
  // The root takes global 0, then parents come before their children: B1 follows B and precedes D.
  EXPECT_EQ(GlobalTags(), (std::vector<std::string>{"root", "A", "B", "B1", "D", "E"}));
  EXPECT_EQ(w.globals[0], 0u);
  // Rising ids show that the entities were created in the same order.
  for (size_t i = 1; i < w.globals.size(); ++i) EXPECT_GT(w.globals[i], w.globals[i - 1]);
  EXPECT_TRUE(w.GetGlobal(0)->Has<DefaultGlobal>());
  EXPECT_EQ(w.GetEntities<Tag>().size(), 6u);  // neither the inactive nor the outside ones
  EXPECT_EQ(off->GetComponent<CmpAdapter<Tag>>()->world, nullptr);
  EXPECT_EQ(root->GetComponent<CmpAdapter<Tag>>()->world, &w);
}

TEST_F(RunnerTest, InterfaceEntitiesAreBoundBeforeTheEntryRuns) {
  auto* ui = engine::GameObject::Create("ui");
  ui->AddComponent<UIEntity>();
  auto* adapter = AddTag(ui, "ui");
  auto* gone = engine::GameObject::Create("gone");
  gone->AddComponent<UIEntity>();
  AddTag(gone, "gone");
  gone->Destroy();
  // Keeps the runner from starting while the next Step carries out the destruction of "gone".
  root->SetActive(false);
  Step();  // "gone" is destroyed before the runner starts
  root->SetActive(true);
  Step();

  World& w = *Runner::world;
  auto tagged = w.GetEntities<Tag>();
  ASSERT_EQ(tagged.size(), 1u);
  EXPECT_EQ(entry->tagsAtRun, 1u);
  EXPECT_EQ(TagOf(tagged[0]), "ui");
  EXPECT_EQ(adapter->value, tagged[0]->Get<Tag>());
  EXPECT_EQ(adapter->world, &w);
  EXPECT_EQ(w.globals, std::vector<uint32_t>{0});
  EXPECT_EQ(trace.front(), "entry");
  EXPECT_EQ(trace[1], "onCreate");
}

TEST_F(RunnerTest, StartUpFailureStopsTheSequenceButTheWorldKeepsRunning) {
  auto* dup = SceneObject("dup", root);
  // A second Tag on one entity is refused, which makes the binding of "dup" fail and leaves
  // "afterDup" unreached.
  AddTag(dup, "again");
  SceneObject("afterDup", root);
  Step();

  ASSERT_EQ(DebugLog::lines().size(), 1u);
  EXPECT_NE(DebugLog::lines()[0].find("already carries"), std::string::npos);
  ASSERT_NE(Runner::world, nullptr);
  EXPECT_EQ(entry->ranWith, nullptr);
  EXPECT_TRUE(trace.empty());  // neither the entry nor onCreate ran
  EXPECT_EQ(Runner::world->globals, std::vector<uint32_t>{0});
  // Nothing is rolled back: the first Tag was bound before the failure and stays on entity 0.
  EXPECT_EQ(TagOf(Runner::world->GetGlobal(0)), "dup");

  auto late = std::make_shared<Counter>();
  late->name = "late";
  Runner::world->AddUpdate(late);
  Step();
  Step();
  EXPECT_EQ(late->runs, 2);
}

TEST_F(RunnerTest, FailureInAFrameSkipsTheRestOfThatFrameOnly) {
  Step();  // start-up, then the first world frame: "failing" throws, "counting" is skipped
  EXPECT_EQ(trace, (std::vector<std::string>{"entry", "onCreate", "failing"}));
  EXPECT_EQ(entry->counting->runs, 0);
  Step();
  Step();
  // Of three attempts the first threw; "counting" missed that frame and ran in the other two.
  EXPECT_EQ(entry->failing->runs, 2);
  EXPECT_EQ(entry->counting->runs, 2);
  EXPECT_TRUE(DebugLog::lines().empty());
}

}  // namespace
}  // namespace drelmoor
