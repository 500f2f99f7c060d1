#pragma once
// The boss level's draws: a float from 0 to 100 from the engine's random source. Tests put their
// own draws in `percent`.

#include <functional>

namespace drelmoor::BossRandom {

// When set, gives the draws instead of the engine's random source.
inline std::function<float()> percent;

float Percent();

}  // namespace drelmoor::BossRandom
