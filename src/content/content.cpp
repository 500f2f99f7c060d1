#include "content/content.h"

#include "content/cells_scene.h"
#include "content/demo_scene.h"
#include "content/main_scene/main_scene.h"
#include "content/main_scene/templates.h"
#include "engine/core/engine.h"
#include "game/screens/collection/collection_state_dump.h"
#include "game/setup/state_dump.h"

namespace drelmoor::content {

void Register(engine::Engine& engine) {
  engine.RegisterScene(kMainScene, BuildMainScene);
  engine.RegisterScene(kLoadingScene, BuildLoadingScene);
  // The first scene, kept as a small proof of the whole stack.
  engine.RegisterScene("Demo", BuildDemoScene);
  engine.RegisterScene(kCellsScene, BuildCellsScene);
  RegisterTemplates(engine.resources());
  // The game's part of the automation state (--state).
  RegisterGameState();
  RegisterCollectionState();
}

}  // namespace drelmoor::content
