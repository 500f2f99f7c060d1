#pragma once
// The miner (global entity 0 is the miner): its cell, the dig side, its queued moves and depth,
// and the camera's offset while a run follows it.

#include <deque>

#include "engine/core/math.h"
#include "framework/component.h"

namespace drelmoor {

// One queued move: to cell `pp` in `time` seconds.
struct MoveData {
  engine::Vec2i pp{};
  float time = 0;
  MoveData() = default;
  MoveData(engine::Vec2i pp_, float time_) : pp(pp_), time(time_) {}
};

struct Player : IComponent {
  // The miner's grid cell.
  engine::Vec2i curPos{};
  // Moves waiting to be tweened, first in first out.
  std::deque<MoveData> moveQueue;
  // The chosen dig side: -1 down-left, +1 down-right.
  int sign = 0;
  // A move tween chain is running.
  bool isMoving = false;
  // The displayed depth in metres, computed every frame by the depth display.
  int depth = 0;
  int bestDepth = 0;
  // 1 when the first dig of the run went straight down.
  int offset = 0;
};

// While a run follows the miner (on global entity 0): the camera's offset from the miner.
struct FlowPlayer : IComponent {
  engine::Vec3 offset{};
};

}  // namespace drelmoor
