#pragma once
// The scene "Cells": a fixture to look at the dig site's cell shapes. The upper part shows every
// shape a cell can take side by side, each labelled: a full cell, solid cells with rounded
// corners, dug cells with their fillets, the floors, the shaft's walls and bottom cells, and the
// floor at the bottom of a map. The lower part is a small dig site shaped by the game itself: the
// starting shaft (with its walls, floor and corner fillets), a few dug cells below it with the
// miner standing in the last one, and three dug cells around a solid corner, over the backdrop
// and under the grass cut back to the shaft; the game's effects play over it every few seconds,
// the first a second in. Start it with `--scene Cells`; `--set cells.map=N` shows map N's earth
// (0 to 6).

namespace drelmoor::content {

inline constexpr const char* kCellsScene = "Cells";

void BuildCellsScene();

}  // namespace drelmoor::content
