#pragma once
// The global entities by name: indices into the world's list of globals, in the order the scene
// holds their objects.

#include <cstdint>
#include <string>

#include "framework/entity.h"

namespace drelmoor {

class World;

enum class GlobalName : uint32_t {
  DefaultGlobl = 0,
  WatchHand = 1,
  OverDistanceRunner = 2,
  DigInfoAnimator = 3,
  AutoDigAnimator = 4,
  Bit = 5,
  BossLv = 6,
  BGM = 7,
};

namespace WorldEx {

// The global entity at `name`'s index, or null when there is no such global.
EntityPtr GetGlobal(const World& world, GlobalName name);
// Gold as the labels show it: "$" and the amount with a comma every three digits ("$1,234").
std::string ToGoldStr(int gold);

}  // namespace WorldEx
}  // namespace drelmoor
