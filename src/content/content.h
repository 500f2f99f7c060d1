#pragma once
// The game's content: scenes and templates, registered with the engine before the first load.

namespace engine {
class Engine;
}

namespace drelmoor::content {

// Registers every scene (the app loads "Main") and every template by resource path.
void Register(engine::Engine& engine);

}  // namespace drelmoor::content
