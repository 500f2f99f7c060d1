// Making one cell: its components, its pooled object dressed as a cell of the current map, its
// grid entry and the placement strategy, with the failures it meets.

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "ground_fixture.h"

namespace drelmoor::testing {
namespace {

// Checks what one Make call leaves behind: an entity with its components, a pooled object dressed
// for its place, a grid entry and one call to the strategy that idx selects. Later tests take away
// or replace one input at a time, such as the template, the picture or the strategy, and check
// which of those steps still happen. The strategy slots, idx and the object pool are static state,
// so the fixture saves or clears them around each test.
struct FailingStrategy final : IAddOtherInfo {
  void Add(World&, const EntityPtr&, int, int) override {
    throw std::runtime_error("no find table");
  }
};

class GenrateAGroundTest : public GroundFixture {};

TEST_F(GenrateAGroundTest, ANewCellIsADressedGroundCellInTheGrid) {
  const EntityPtr cell = Make(2, 3);
  EXPECT_TRUE(world.HasEntity(cell->Id));
  EXPECT_TRUE(cell->Get<Active>()->value);
  EXPECT_EQ(cell->Get<Id>()->x, 2);
  EXPECT_EQ(cell->Get<Id>()->y, 3);
  const Ground& g = *cell->Get<Ground>();
  EXPECT_EQ(g.connerType, 0);
  EXPECT_FALSE(g.cutInverse);
  EXPECT_EQ(g.halfValue, engine::Vec2(1, 1));
  EXPECT_EQ(grounds->Get(2, 3), cell);

  engine::GameObject* obj = ObjectOf(cell);
  ASSERT_NE(obj, nullptr);
  EXPECT_TRUE(obj->activeSelf());
  EXPECT_EQ(obj->GetComponent<engine::SpriteRenderer>()->sprite, grounds->groundUI);
  const engine::Vec3 at = obj->position();
  EXPECT_FLOAT_EQ(at.x, grounds->GetWPos(2, 3).x);
  EXPECT_FLOAT_EQ(at.y, grounds->GetWPos(2, 3).y);
  EXPECT_FLOAT_EQ(at.z, 0);
  // 202 by 101 pixels, 101 pixels to a 2.9 cell.
  EXPECT_FLOAT_EQ(obj->localScale().x, 1.45f);
  // The scale is 2.9 times 101 divided by the picture's own pixels on each axis: 2.9 * 101 / 202 =
  // 1.45 across and 2.9 * 101 / 101 = 2.9 down.
  EXPECT_FLOAT_EQ(obj->localScale().y, 2.9f);
  EXPECT_FLOAT_EQ(obj->localScale().z, 1);

  ASSERT_EQ(recorder.cells.size(), 1u);
  EXPECT_EQ(recorder.cells[0], engine::Vec2i(2, 3));
}

// Entities are compared by pointer, so the second call has to make a new one even though the place
// is taken. The grid holds one entry per place, hence a size of 1.
TEST_F(GenrateAGroundTest, ANewCellReplacesTheGridEntry) {
  const EntityPtr first = Make(1, 1);
  const EntityPtr second = Make(1, 1);
  EXPECT_NE(first, second);
  EXPECT_EQ(grounds->Get(1, 1), second);
  EXPECT_EQ(grounds->values.size(), 1u);
}

TEST_F(GenrateAGroundTest, AnIdleObjectIsReusedAndPlacedAgain) {
  const EntityPtr first = Make(0, 0);
  engine::GameObject* obj = ObjectOf(first);
  GOBJPool::Reuse(obj);
  const EntityPtr second = Make(4, 1);
  // The template's factory counts its runs in made, so 1 means the second cell took the idle
  // object and no copy was made.
  EXPECT_EQ(made, 1);
  EXPECT_EQ(ObjectOf(second), obj);
  EXPECT_TRUE(obj->activeSelf());
  EXPECT_FLOAT_EQ(obj->position().x, grounds->GetWPos(4, 1).x);
  EXPECT_FLOAT_EQ(obj->position().y, grounds->GetWPos(4, 1).y);
}

TEST_F(GenrateAGroundTest, EveryCellGetsAMaterialOfItsOwn) {
  // A template without a material, and one whose copies share a single material.
  e.resources().RegisterTemplate("Prefabs/test/plain", [](engine::GameObject* parent) {
    auto* obj = engine::GameObject::Create("plain", parent);
    obj->AddComponent<engine::SpriteRenderer>();
    return obj;
  });
  auto shared = std::make_shared<engine::Material>("Ground");
  shared->SetFloat("_Max", 7);
  e.resources().RegisterTemplate("Prefabs/test/shared", [shared](engine::GameObject* parent) {
    auto* obj = engine::GameObject::Create("shared", parent);
    obj->AddComponent<engine::SpriteRenderer>()->material = shared;
    return obj;
  });
  // The second round makes (0, 0) again and replaces the grid entry, so after the loop that place
  // holds the cell from the shared template, which the check of _Max relies on.
  for (const char* path : {"Prefabs/test/plain", "Prefabs/test/shared"}) {
    // An idle object would be taken before the template is copied, so the pool has to be empty for
    // each template to be the one tested.
    GOBJPool::queue.clear();
    grounds->groundPrefab = e.resources().LoadTemplate(path);
    engine::Material* a = MaterialOf(Make(0, 0));
    engine::Material* b = MaterialOf(Make(1, 0));
    ASSERT_NE(a, nullptr) << path;
    ASSERT_NE(b, nullptr) << path;
    EXPECT_NE(a, b) << path;
    EXPECT_NE(a, shared.get()) << path;
    EXPECT_EQ(a->shader(), "Ground") << path;
  }
  // A copy keeps what the shared material had.
  EXPECT_FLOAT_EQ(MaterialOf(grounds->Get(0, 0))->GetFloat("_Max"), 7);
  // The template's own material, one per copy, is kept as it is.
  GOBJPool::queue.clear();
  grounds->groundPrefab = e.resources().LoadTemplate(kCellTemplate);
  const EntityPtr cell = Make(2, 0);
  auto* renderer = ObjectOf(cell)->GetComponent<engine::SpriteRenderer>();
  // A count of 1 means the renderer is the material's only owner.
  EXPECT_EQ(renderer->material.use_count(), 1);
}

TEST_F(GenrateAGroundTest, TheGameHasNothingTheMapsLayoutAndTheBonusLayout) {
  // Reads the saved array because the fixture has already put its recorder into slot 0 of the live
  // one. The cast gives null for an empty slot too, so this also checks that the slot is filled.
  EXPECT_NE(dynamic_cast<NullAddInfo*>(savedFuncs[0]), nullptr);
  EXPECT_NE(dynamic_cast<AddNormal*>(savedFuncs[1]), nullptr);
  EXPECT_NE(dynamic_cast<AddDoubleEarning*>(savedFuncs[2]), nullptr);
}

TEST_F(GenrateAGroundTest, AStrategyFailureIsLoggedAndRaisedAgain) {
  const std::string log = ::testing::TempDir() + "ground_strategy_failure.log";
  // Removes the log of an earlier run, so that the text found below can only come from this
  // failure.
  std::remove(log.c_str());
  engine::SetLogFile(log);
  FailingStrategy failing;
  GenrateAGround::funcs[0] = &failing;
  EXPECT_THROW(Make(5, 6), std::runtime_error);
  // The cell was made and stored before its contents were placed.
  EXPECT_TRUE(grounds->Has(5, 6));
  std::stringstream text;
  // If the file cannot be opened nothing is copied, and the three searches below fail on an empty
  // text.
  text << std::ifstream(log).rdbuf();
  EXPECT_NE(text.str().find("error"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("(5, 6)"), std::string::npos) << text.str();
  EXPECT_NE(text.str().find("no find table"), std::string::npos) << text.str();
}

TEST_F(GenrateAGroundTest, AnUnknownStrategyPlacesNothing) {
  // The array has slots 0 to 2, so these indexes lie just below, just above and far beyond it. The
  // index doubles as x, which gives each round a place of its own.
  for (int idx : {-1, 3, 99}) {
    GenrateAGround::idx = idx;
    EXPECT_NO_THROW(Make(idx, 0)) << idx;
    EXPECT_TRUE(grounds->Has(idx, 0)) << idx;
  }
  GenrateAGround::idx = 0;
  GenrateAGround::funcs[0] = nullptr;
  EXPECT_NO_THROW(Make(7, 7));
  // The recorder sat in slot 0 during the loop, so an empty list also shows that a bad index does
  // not fall back to the first strategy.
  EXPECT_TRUE(recorder.cells.empty());
}

TEST_F(GenrateAGroundTest, WithoutATemplateTheCellExistsUndrawn) {
  grounds->groundPrefab = nullptr;
  const EntityPtr cell = Make(1, 2);
  EXPECT_TRUE(grounds->Has(1, 2));
  ASSERT_TRUE(cell->Has<RenderdObject>());
  EXPECT_EQ(ObjectOf(cell), nullptr);
  EXPECT_EQ(recorder.cells.size(), 1u);
  // An idle object still serves.
  auto* idle = engine::GameObject::Create("idle");
  GOBJPool::Reuse(idle);
  EXPECT_EQ(ObjectOf(Make(2, 2)), idle);
}

TEST_F(GenrateAGroundTest, WithoutAPictureTheCellKeepsItsOwnAndItsSize) {
  grounds->groundUI = nullptr;
  const EntityPtr cell = Make(0, 0);
  engine::GameObject* obj = ObjectOf(cell);
  EXPECT_EQ(obj->GetComponent<engine::SpriteRenderer>()->sprite, nullptr);
  EXPECT_EQ(obj->localScale(), engine::Vec3::One());
  // A reused object keeps the picture it had and is sized by it.
  auto picture = engine::Sprite::Solid("old", 101, 101, engine::Color{});
  obj->GetComponent<engine::SpriteRenderer>()->sprite = picture;
  GOBJPool::Reuse(obj);
  const EntityPtr next = Make(1, 0);
  EXPECT_EQ(ObjectOf(next)->GetComponent<engine::SpriteRenderer>()->sprite, picture);
  // At 101 by 101 pixels the kept picture gives 2.9 * 101 / 101 = 2.9, although groundUI is still
  // null.
  EXPECT_FLOAT_EQ(ObjectOf(next)->localScale().x, 2.9f);
}

}  // namespace
}  // namespace drelmoor::testing
