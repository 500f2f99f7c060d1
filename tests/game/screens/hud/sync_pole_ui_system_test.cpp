// The drill pole reaches down to the bit wherever the bit is.

#include "game/screens/hud/sync_pole_ui_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "framework/world.h"

namespace drelmoor {
namespace {

using engine::GameObject;

TEST(SyncPoleUISystemTest, ThePoleStretchesFromItsOriginToTheTopOfTheBit) {
  engine::Engine e;
  World world;
  // The pole's picture (200 px, 2 units) hangs on a child below the pole's origin at y = 2.
  GameObject* pole = GameObject::Create("drillPole");
  pole->position({0, 2, 0});
  GameObject* shape = GameObject::Create("drillPoleShape", pole);
  shape->AddComponent<engine::SpriteRenderer>()->sprite =
      engine::Sprite::Solid("pole", 20, 200, {});
  // The bit's picture is 60 px (0.6 units) high, centred on its object.
  GameObject* bitObj = GameObject::Create("Bit");
  bitObj->AddComponent<engine::SpriteRenderer>()->sprite =
      engine::Sprite::Solid("bit", 100, 60, {});
  GameObject* light = GameObject::Create("bitLight", bitObj);
  light->AddComponent<engine::SpriteRenderer>()->sprite =
      engine::Sprite::Solid("light", 10, 999, {});
  auto ui = world.GetGlobal(0)->Add<BitUI>();
  ui->bit = bitObj->AddComponent<engine::Animator>();
  ui->stretching = pole;
  world.AddUpdate<SyncPoleUISystem>();

  struct Case {
    float bitY, scale;
  };
  // |yb + 0.3 - 2| / 2: the top of the bit at 1.7 needs a 0.3-unit pole; at -8.3 a 10.3-unit one.
  for (const Case& c : {Case{1.4f, 0.15f}, Case{-8.6f, 5.15f}, Case{3.7f, 1}}) {
    bitObj->position({0.5f, c.bitY, 0});
    world.Update(0.016f);
    EXPECT_NEAR(pole->localScale().y, c.scale, 1e-5) << "bit at " << c.bitY;
    EXPECT_EQ(pole->localScale().x, 1);
    EXPECT_EQ(pole->localScale().z, 1);
  }
}

TEST(BitUITest, TheLightIsTheBitsFirstChild) {
  engine::Engine e;
  GameObject* bitObj = GameObject::Create("Bit");
  GameObject* light = GameObject::Create("bitLight", bitObj);
  light->SetActive(false);
  BitUI ui;
  ui.activeLight(true);  // no bit yet: nothing happens
  ui.bit = bitObj->AddComponent<engine::Animator>();
  ui.activeLight(true);
  EXPECT_TRUE(light->activeSelf());
  ui.activeLight(false);
  EXPECT_FALSE(light->activeSelf());
}

}  // namespace
}  // namespace drelmoor
