// The material fixer puts its material back on the label of its object every frame.

#include "toolkit/scene/text_material_fix.h"

#include <memory>

#include "engine/ui/text.h"
#include "scene_fixture.h"

namespace drelmoor::testing {
namespace {

class TextMaterialFixTest : public SceneBehaviourFixture {};

TEST_F(TextMaterialFixTest, GivesTheLabelItsMaterialEveryFrame) {
  engine::GameObject* gold = engine::GameObject::Create("GoldTxt", canvasObject);
  auto* label = gold->AddComponent<engine::Text>();
  auto* fix = gold->AddComponent<TextMaterialFix>();
  auto outline = std::make_shared<engine::Material>("UI/Outline");

  Frame();
  EXPECT_EQ(label->material, nullptr);  // nothing set: the label is left alone

  fix->material = outline;
  Frame();
  EXPECT_EQ(label->material, outline);
  label->material = std::make_shared<engine::Material>();
  Frame();
  EXPECT_EQ(label->material, outline);

  // On an object without a label it does nothing.
  engine::GameObject* bare = engine::GameObject::Create("bare");
  bare->AddComponent<TextMaterialFix>()->material = outline;
  Frame();
}

}  // namespace
}  // namespace drelmoor::testing
