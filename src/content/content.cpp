#include "content/content.h"

#include "content/first_scene.h"
#include "engine/core/engine.h"

namespace drelmoor::content {

void Register(engine::Engine& engine) { engine.RegisterScene("Main", BuildFirstScene); }

}  // namespace drelmoor::content
