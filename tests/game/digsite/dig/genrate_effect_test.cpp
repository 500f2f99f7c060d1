// The dig site's effects: where each one appears, the texture it is given, and a missing
// template that shows nothing instead of failing the dig.

#include "game/digsite/dig/genrate_effect.h"

#include <gtest/gtest.h>

#include "dig_fixture.h"

namespace drelmoor::testing {
namespace {

class GenrateEffectTest : public DigFixture {
 protected:
  static engine::Material* SpriteMaterialOf(const EntityPtr& effect) {
    return ObjectOf(effect)->GetComponent<engine::SpriteRenderer>()->material.get();
  }
  static engine::Material* ParticleMaterialOf(const EntityPtr& effect) {
    return ObjectOf(effect)->GetChild(0)->GetComponent<engine::ParticleSystem>()->material.get();
  }
};

TEST_F(GenrateEffectTest, MissingTemplatesShowNothing) {
  EntityPtr cell = MakeCell(1, 2);
  EXPECT_EQ(GenrateEffect::GenrateDigGround(world, 1, 2), nullptr);
  EXPECT_EQ(GenrateEffect::GenrateDigHoleEnd(world), nullptr);
  EXPECT_EQ(GenrateEffect::GenrateEatItem(world, cell), nullptr);
  // A template that is not a scene entity counts as missing, and leaves no object behind.
  e.resources().RegisterTemplate("Prefabs/Effect/digHoleEndEffect", [](engine::GameObject* p) {
    return engine::GameObject::Create("bare", p);
  });
  EXPECT_EQ(GenrateEffect::GenrateDigHoleEnd(world), nullptr);
  Frame();
  EXPECT_EQ(e.FindObject("bare"), nullptr);
}

TEST_F(GenrateEffectTest, DigDustSitsOnTheCellInTheMapsEarth) {
  RegisterEffect("Prefabs/Effect/digGroundEffect");
  auto earth = engine::Sprite::Solid("earth3", 8, 8, {});
  e.resources().AddSprite("Texture/Bgs/earth3", earth);
  level->value = 2;
  EntityPtr effect = GenrateEffect::GenrateDigGround(world, 3, 1);
  ASSERT_NE(effect, nullptr);
  const engine::Vec3 at{-2.9f, -5.8f, 0};
  EXPECT_EQ(ObjectOf(effect)->position(), at);
  EXPECT_EQ(effect->Get<Position>()->value, at);
  // Each copy draws with a material of its own; the template's stays as it was.
  EXPECT_EQ(SpriteMaterialOf(effect)->mainTexture, earth);
  EXPECT_EQ(ParticleMaterialOf(effect)->mainTexture, earth);
  EXPECT_NE(SpriteMaterialOf(effect), effectMaterial.get());
  EXPECT_EQ(effectMaterial->mainTexture, nullptr);
}

TEST_F(GenrateEffectTest, TheShaftBottomBurstSitsBelowTheStartingDepth) {
  RegisterEffect("Prefabs/Effect/digHoleEndEffect");
  for (int depth : {3, 8}) {
    digging->depth = depth;
    EntityPtr effect = GenrateEffect::GenrateDigHoleEnd(world);
    ASSERT_NE(effect, nullptr);
    const engine::Vec3 p = ObjectOf(effect)->position();
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_NEAR(p.y, 2.9f * -depth * 0.5f - 0.2f, 1e-5);
    EXPECT_FLOAT_EQ(p.z, -2);
  }
}

TEST_F(GenrateEffectTest, TheEatSparkleTakesTheFindsHighlightedPicture) {
  RegisterEffect("Prefabs/Effect/eatItemEffect");
  auto sparkle = engine::Sprite::Solid("iron_ui_h", 8, 8, {});
  e.resources().AddSprite("Texture/items/iron_ui_h", sparkle);
  EntityPtr cell = MakeCell(2, 5);
  GiveFind(cell, ItemType::iron1);  // texture "iron1"
  EntityPtr effect = GenrateEffect::GenrateEatItem(world, cell);
  ASSERT_NE(effect, nullptr);
  const engine::Vec3 cellAt = ObjectOf(cell)->position();
  EXPECT_EQ(ObjectOf(effect)->position(), (engine::Vec3{cellAt.x, cellAt.y, -1}));
  EXPECT_EQ(SpriteMaterialOf(effect)->mainTexture, sparkle);
  EXPECT_EQ(ParticleMaterialOf(effect)->mainTexture, sparkle);
}

}  // namespace
}  // namespace drelmoor::testing
