#pragma once
// The length of the boss level in seconds, by map. The dig upgrade's price reads it too.

#include <array>

namespace drelmoor {

inline constexpr std::array<float, 7> kBossTimeConfg = {7.0f, 7.5f, 8.0f, 8.5f, 9.0f, 9.5f, 10.0f};

}  // namespace drelmoor
