/*
 * Picks an outcome's index from cumulative percentage bounds.
 */
#include "toolkit/helpers/random_help.h"

#include "engine/core/engine.h"

namespace drelmoor {

int RandomHelp::Take(const std::vector<float>& pr, float x) {
  for (int i = static_cast<int>(pr.size()) - 1; i >= 0; --i) {
    // Lower bounds are inclusive: with bounds 20, 50, 100, x = 20 gives index 1.
    const float lower = i == 0 ? 0.0f : pr[i - 1];
    if (lower <= x && x < pr[i]) return i;
  }
  return -1;
}

int RandomHelp::RandomTake(const std::vector<float>& pr) {
  return Take(pr, engine::Engine::Get().random().Range(0.0f, 100.0f));
}

}  // namespace drelmoor
