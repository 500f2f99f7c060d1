#pragma once
// Small operations on ground cells shared by the shaft, the cavities and the placement of finds.

#include "engine/core/game_object.h"
#include "framework/entity.h"

namespace drelmoor {

class World;

namespace CellClean {

// The cell's scene object, or null when it has none (or it was destroyed).
engine::GameObject* ObjectOf(const EntityPtr& cell);
// Takes the find out of a cell: destroys its picture (the first child of the cell's object that
// is not already going) and removes Item. A cell without a find is left alone.
void RemoveFind(const EntityPtr& cell);
// Makes a cell plain solid ground again: no cavity, not dug, default shape, no find.
void CleanCell(const EntityPtr& cell);
// The number of the current map as the art counts it: 1 to 7 (Level of global 0, capped; 1
// without a Level).
int MapNumber(const World& world);

}  // namespace CellClean
}  // namespace drelmoor
