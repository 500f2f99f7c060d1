#pragma once
// What a ground cell carries besides its scene object: its grid coordinates, its shape, and the
// markers the dig site puts on it.
//
// Grid coordinates: increasing x moves one step down-left, increasing y one step down-right, and
// x + y is the row, the depth in metres. Cell (0, 0) sits at world position (0, 0). The four edge
// neighbours of (x, y) are up-left (x, y-1), up-right (x-1, y), down-right (x, y+1) and down-left
// (x+1, y); the four corner neighbours are up (x-1, y-1), right (x-1, y+1), down (x+1, y+1) and
// left (x+1, y-1).

#include "engine/core/math.h"
#include "framework/component.h"

namespace drelmoor {

struct Id : IComponent {
  int x = 0;
  int y = 0;
};

// A cell's shape, handed to its material every frame. Most of it is recomputed every frame from
// the cell's markers and its neighbours.
struct Ground : IComponent {
  // Corner bits of `connerType`.
  static constexpr int ConnerNone = 0;
  static constexpr int Left = 1;
  static constexpr int Down = 2;
  static constexpr int Right = 4;
  static constexpr int Up = 8;
  static constexpr int All = 15;
  // Axes and directions of the straight cuts.
  static constexpr int Vertical = 0;
  static constexpr int Horizontal = 1;
  static constexpr int HalfNone = 2;
  static constexpr float LowToHigh = 0;
  static constexpr float HighToLow = 1;
  static constexpr float defaultRadius = 0.23f;
  // The floor height of a standing cell, as a fraction of the cell.
  static constexpr float defaultHight = 0.16f;

  // Depth scale of every cell and backdrop material: the cell size times the current map's depth
  // times 1.5, set by the start screen.
  static inline float max = 0;

  // The rounded corners, as bits.
  int connerType = ConnerNone;
  float connerRadius = defaultRadius;
  // false: ground with its flagged corners rounded off; true: hollow (dug) with ground fillets
  // left in its flagged corners.
  bool cutInverse = false;
  // Per axis, 0 or 1: the side of the cell from which a straight cut is measured.
  engine::Vec2 halfDir{0, 0};
  // Per axis, the extent of the straight cut as a fraction of the cell; 1 is no cut.
  engine::Vec2 halfValue{1, 1};

  void Reset() {
    cutInverse = false;
    connerType = ConnerNone;
    connerRadius = defaultRadius;
    halfDir = {0, 0};
    halfValue = {1, 1};
  }
};

// The cell is dug out.
struct Digged : IComponent {};

// On cells at and below the map's bottom: the number of rows left to the bottom.
struct BtmDepth : IComponent {
  int value = 0;
};

// The cell anchors a ready-made cavity of shape `type` (an index into HoleConfig::basicTypes).
struct HoleType : IComponent {
  int type = 0;
};

}  // namespace drelmoor
