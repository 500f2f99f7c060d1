// The flying gold label: what it shows, where it flies, and that it stays collected for the
// replay once it has left the world.

#include "game/progression/anim_gold_ui.h"

#include <gtest/gtest.h>

#include "support/finds_fixture.h"
#include "toolkit/animators/scale_anim_system.h"
#include "toolkit/tweens/move_to_system.h"
#include "toolkit/tweens/scale_to_system.h"

namespace drelmoor {
namespace {

class AnimGoldUITest : public FindsFixture {
 protected:
  AnimGoldUITest() {
    world.AddUpdate<ScaleAnimSystem>();
    world.AddUpdate<ScaleToSystem>();
    world.AddUpdate<MoveToSystem>();
  }
};

TEST_F(AnimGoldUITest, TheLabelPopsInFliesOffTheTopAndLeavesTheWorldButStaysCollected) {
  auto picture = engine::Sprite::Solid("amber", 64, 48, {1, 1, 1, 1});
  e.resources().AddSprite("Texture/items/amber1_ui", picture);
  EntityPtr label = AnimGoldUI::Run(world, {100, 50, 0}, 75, ItemType::amber);
  ASSERT_NE(label, nullptr);

  auto ui = label->Get<ItemGoldUI>();
  EXPECT_EQ(ui->image->sprite, picture);
  EXPECT_EQ(ui->image->rectTransform()->sizeDelta(), (engine::Vec2{64, 48}));
  EXPECT_EQ(ui->gold->text, "75");
  EXPECT_EQ(ui->gold_outline->text, "75");
  EXPECT_EQ(label->Get<Item>()->itemType, ItemType::amber);
  EXPECT_EQ(label->Get<Item>()->gold, 75);
  engine::GameObject* obj = label->Get<RenderdObject>()->value.get();
  EXPECT_TRUE(label->Get<RenderdObject>()->useLocal);
  EXPECT_EQ(obj->parent(), canvas);
  EXPECT_EQ(obj->localScale(), engine::Vec3::One());
  EXPECT_EQ(label->Get<Position>()->value, (engine::Vec3{100, 50, 0}));
  ASSERT_EQ(collection->values.size(), 1u);
  EXPECT_EQ(collection->values[0].second, std::vector<EntityPtr>{label});

  world.Update(0.05f);
  // The pop starts from nothing: a quarter into its 0.2 s rise towards 1.2.
  EXPECT_NEAR(label->Get<Scale>()->value.x, 1.2f * (1 - 0.75f * 0.75f), 1e-4);
  UpdateWorldFor(0.4f, 0.05f);  // the pop is over: the flight has begun
  EXPECT_TRUE(obj->activeSelf());
  EXPECT_GT(label->Get<Position>()->value.y, 50);
  UpdateWorldFor(1.0f, 0.05f);
  EXPECT_NEAR(label->Get<Position>()->value.y, 50 + 1920, 0.01);
  EXPECT_EQ(label->Get<Position>()->value.x, 100);
  EXPECT_FALSE(obj->activeSelf());
  // Landed: out of the world, so the frames no longer visit it, and kept for the replay.
  EXPECT_FALSE(world.HasEntity(label->Id));
  EXPECT_EQ(collection->values[0].second, std::vector<EntityPtr>{label});
  EXPECT_EQ(label->Get<Item>()->gold, 75);
}

TEST_F(AnimGoldUITest, WithoutTheTablesOrTheTemplateThereIsNoLabel) {
  config->goldPrefab = nullptr;
  EXPECT_EQ(AnimGoldUI::Run(world, {}, 10, ItemType::iron1), nullptr);
  g->Remove<ItemConfig>();
  EXPECT_EQ(AnimGoldUI::Run(world, {}, 10, ItemType::iron1), nullptr);
  EXPECT_TRUE(collection->values.empty());
}

}  // namespace
}  // namespace drelmoor
