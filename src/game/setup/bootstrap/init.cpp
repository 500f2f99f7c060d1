/*
 * Switches to the scene named "Main" when the behaviour starts.
 */
#include "game/setup/bootstrap/init.h"

#include "engine/core/engine.h"

namespace drelmoor {

void Init::Start() {
  engine::Engine::Get().LoadScene("Main");
}

}  // namespace drelmoor
