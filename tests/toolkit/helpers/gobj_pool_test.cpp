// The shared pool of idle scene objects: first in, first out, whatever template the caller
// passes; reused objects lose their first child; destroyed ones are never handed out again.

#include "toolkit/helpers/gobj_pool.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"

namespace drelmoor::testing {
namespace {

class GOBJPoolTest : public ::testing::Test {
 protected:
  GOBJPoolTest()
      : ground("Prefabs/ground",
               [this](engine::GameObject* parent) { return Make("ground", parent); }),
        rock("Prefabs/rock", [this](engine::GameObject* parent) { return Make("rock", parent); }) {
    GOBJPool::queue.clear();
  }
  ~GOBJPoolTest() override { GOBJPool::queue.clear(); }

  // A cell with its find picture as first child and its outline as second.
  engine::GameObject* Make(const std::string& name, engine::GameObject* parent) {
    ++made;
    engine::GameObject* cell = engine::GameObject::Create(name, parent);
    engine::GameObject::Create("find", cell);
    engine::GameObject::Create("outline", cell);
    return cell;
  }
  void EndFrame() {
    e.BeginFrame(1.0f / 60);
    e.StartAndUpdate();
    e.LateUpdate();
    e.EndFrame();
  }

  engine::Engine e;
  int made = 0;
  engine::Template ground;
  engine::Template rock;
};

TEST_F(GOBJPoolTest, ReusedObjectsGoBackOutOldestFirstWhateverTheTemplate) {
  engine::GameObject* a = GOBJPool::Take(ground);
  engine::GameObject* b = GOBJPool::Take(ground);
  EXPECT_EQ(made, 2);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a->activeSelf());

  GOBJPool::Reuse(a);
  GOBJPool::Reuse(b);
  EXPECT_FALSE(a->activeSelf());
  EXPECT_FALSE(b->activeSelf());
  EXPECT_EQ(GOBJPool::queue.size(), 2u);

  EXPECT_EQ(GOBJPool::Take(rock), a);  // a rock caller still gets the oldest ground object
  EXPECT_TRUE(a->activeSelf());
  EXPECT_EQ(GOBJPool::Take(&ground), b);
  EXPECT_EQ(made, 2);
  engine::GameObject* fresh = GOBJPool::Take(rock);
  EXPECT_EQ(made, 3);
  EXPECT_EQ(fresh->name(), "rock");
}

TEST_F(GOBJPoolTest, ReuseDestroysOnlyTheFirstChild) {
  engine::GameObject* cell = GOBJPool::Take(ground);
  engine::GameObject* find = cell->GetChild(0);
  engine::GameObject* outline = cell->GetChild(1);
  GOBJPool::Reuse(cell);
  EXPECT_TRUE(find->destroyRequested());
  EXPECT_FALSE(outline->destroyRequested());
  EndFrame();
  ASSERT_EQ(cell->childCount(), 1);
  EXPECT_EQ(cell->GetChild(0), outline);

  // A childless object is simply kept.
  engine::GameObject* bare = engine::GameObject::Create("bare");
  GOBJPool::Reuse(bare);
  EndFrame();
  EXPECT_FALSE(bare->destroyed());
  EXPECT_EQ(GOBJPool::Take(ground), cell);
  EXPECT_EQ(GOBJPool::Take(ground), bare);
}

TEST_F(GOBJPoolTest, ObjectsDestroyedWhileIdleAreNeverHandedOut) {
  engine::GameObject* gone = GOBJPool::Take(ground);
  engine::GameObject* going = GOBJPool::Take(ground);
  engine::GameObject* kept = GOBJPool::Take(ground);
  GOBJPool::Reuse(gone);
  GOBJPool::Reuse(going);
  GOBJPool::Reuse(kept);
  gone->Destroy();
  EndFrame();        // gone is destroyed now
  going->Destroy();  // and going will be at the end of this frame

  EXPECT_EQ(GOBJPool::Take(ground), kept);
  EXPECT_TRUE(GOBJPool::queue.empty());
  engine::GameObject* next = GOBJPool::Take(ground);
  EXPECT_NE(next, going);
  EXPECT_EQ(made, 4);
}

TEST_F(GOBJPoolTest, NothingIdleAndNoTemplateGivesNull) {
  EXPECT_EQ(GOBJPool::Take(nullptr), nullptr);
  GOBJPool::Reuse(nullptr);
  EXPECT_TRUE(GOBJPool::queue.empty());
  engine::GameObject* cell = GOBJPool::Take(ground);
  GOBJPool::Reuse(cell);
  EXPECT_EQ(GOBJPool::Take(nullptr), cell);
}

}  // namespace
}  // namespace drelmoor::testing
