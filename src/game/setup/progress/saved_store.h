#pragma once
// The persistent store that holds the saved progress.

namespace engine {
class Store;
}

namespace drelmoor {

// The live engine's store, or null (logged once) when there is no engine or it opened no store.
engine::Store* SavedStore();

}  // namespace drelmoor
