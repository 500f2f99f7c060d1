// The gold labels of finds fade with their entity's opacity.

#include "game/screens/hud/sync_item_alpha_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "framework/world.h"

namespace drelmoor {
namespace {

using engine::GameObject;

// Two entities, each with its own Alpha and gold label, go through one world update, after which
// the image and both texts of each label must carry that entity's opacity. The two different
// values, 0.25 and 0.75, would expose a system that gave one entity's opacity to both.
TEST(SyncItemAlphaSystemTest, EveryLabelTakesItsOwnOpacityAndKeepsItsColours) {
  engine::Engine e;
  World world;
  world.AddUpdate<SyncItemAlphaSystem>();
  struct Label {
    std::shared_ptr<Alpha> alpha;
    std::shared_ptr<ItemGoldUI> ui;
  };
  Label labels[2];
  for (Label& l : labels) {
    auto entity = world.AddEntity();
    l.alpha = entity->Add<Alpha>();
    l.ui = entity->Add<ItemGoldUI>();
    GameObject* root = GameObject::Create("goldUI");
    l.ui->image = GameObject::Create("item", root)->AddComponent<engine::Image>();
    l.ui->gold = GameObject::Create("gold", root)->AddComponent<engine::Text>();
    l.ui->gold_outline = GameObject::Create("outline", root)->AddComponent<engine::Text>();
    l.ui->gold->color = {1, 0.8f, 0, 1};
  }
  labels[0].alpha->value = 0.25f;
  labels[1].alpha->value = 0.75f;
  // A label without its parts is passed over.
  world.AddEntity()->Add<Alpha>();
  world.Update(0.016f);
  for (const Label& l : labels) {
    const float a = l.alpha->value;
    EXPECT_EQ(l.ui->image->color.a, a);
    EXPECT_EQ(l.ui->gold_outline->color.a, a);
    // The whole colour is compared, so only the last component may change: the first label ends at
    // {1, 0.8, 0, 0.25}.
    EXPECT_EQ(l.ui->gold->color, (engine::Color{1, 0.8f, 0, a}));
  }
}

}  // namespace
}  // namespace drelmoor
