#pragma once
// The gold label template ("Prefabs/goldUI") as the scene builds it, for tests of the awards that
// pop it.

#include <memory>

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scene_entity.h"
#include "game/progression/item_gold_ui.h"
#include "toolkit/sync/sync_adapters.h"
#include "toolkit/tweens/tween_adapters.h"

namespace drelmoor::testing {

// A scene entity with its parts below it.
inline engine::GameObject* BuildGoldLabel(engine::GameObject* parent) {
  engine::GameObject* root = engine::GameObject::Create("goldUI", parent);
  root->AddComponent<SceneEntity>();
  root->AddComponent<PositionAdapter>();
  root->AddComponent<ScaleAdapter>();
  root->AddComponent<RenderdObjectAdapter>();
  root->AddComponent<MoveToAdapter>();
  root->AddComponent<ScaleToAdapter>();
  root->AddComponent<ActiveAdapter>();
  auto parts = std::make_shared<ItemGoldUI>();
  parts->image = engine::GameObject::Create("item", root)->AddComponent<engine::Image>();
  parts->gold = engine::GameObject::Create("gold", root)->AddComponent<engine::Text>();
  engine::GameObject* outline = engine::GameObject::Create("outline", root);
  outline->localPosition({100, 5, 0});
  outline->SetActive(false);
  parts->gold_outline = outline->AddComponent<engine::Text>();
  root->AddComponent<ItemGoldUIAdapter>()->value = parts;
  return root;
}

}  // namespace drelmoor::testing
