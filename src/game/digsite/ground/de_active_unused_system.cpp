#include "game/digsite/ground/de_active_unused_system.h"

#include <algorithm>
#include <climits>

namespace drelmoor {
namespace {

// One of the two walks, in the frame of its lines: `line` is the coordinate that is constant on
// a line (y for the first walk, x for the second), `along` the one walked.
struct Walk {
  const Grounds& grounds;
  bool alongX;  // the lines have constant y and the walk runs along x
  int first;    // the first line walked (c.y or c.x)
  int start;    // where a walk starts on each line (p.x or p.y); the other starts one below
  // The lowest line the walk reaches: lines from `first` down to it all had an entry at `start`
  // or `start - 1`. Computed down to `floor` at most; INT_MAX until asked.
  int reached = INT_MAX;

  bool Has(int line, int along) const {
    return alongX ? grounds.Has(along, line) : grounds.Has(line, along);
  }
  // Works out how far down the lines go, no lower than `floor` (the lowest line asked about).
  void Reach(int floor) {
    reached = first + 1;
    for (int line = first; line >= floor; --line) {
      if (!Has(line, start) && !Has(line, start - 1)) break;
      reached = line;
    }
  }
  // Whether the walk on `line` reaches `along`: every entry from the start to it exists.
  bool Reaches(int line, int along) const {
    if (line > first || line < reached) return false;
    const int lo = along >= start ? start : along;
    const int hi = along >= start ? along : start - 1;
    for (int a = lo; a <= hi; ++a)
      if (!Has(line, a)) return false;
    return true;
  }
};

}  // namespace

void DeActiveUnusedSystem::update(float) {
  const Grounds& grounds = global()->Need<Grounds>();
  const engine::Vec2i p = grounds.GetIdx(global()->Need<Position>().value);
  const int reach = grounds.count + 2;
  Walk lines{grounds, true, p.y - reach, p.x};
  Walk columns{grounds, false, p.x - reach, p.y};

  // The cells still alive that lie far enough up to be walked over; only the grid's own entry
  // for a place counts (a cell replaced in the grid is out of the walks' sight).
  auto candidate = [&](const Entity& cell) -> const Id* {
    if (!cell.Need<Active>().value || !cell.Has<Id>()) return nullptr;
    const Id& id = cell.Need<Id>();
    if (id.y > lines.first && id.x > columns.first) return nullptr;
    auto it = grounds.values.find(grounds.Key(id.x, id.y));
    if (it == grounds.values.end() || it->second.get() != &cell) return nullptr;
    return &id;
  };
  int lowestLine = INT_MAX, lowestColumn = INT_MAX;
  for (const EntityPtr& entity : entities()) {
    if (const Id* id = candidate(*entity)) {
      if (id->y <= lines.first) lowestLine = std::min(lowestLine, id->y);
      if (id->x <= columns.first) lowestColumn = std::min(lowestColumn, id->x);
    }
  }
  if (lowestLine == INT_MAX && lowestColumn == INT_MAX) return;
  if (lowestLine != INT_MAX) lines.Reach(lowestLine);
  if (lowestColumn != INT_MAX) columns.Reach(lowestColumn);

  for (const EntityPtr& entity : entities()) {
    const Id* id = candidate(*entity);
    if (!id) continue;
    if (lines.Reaches(id->y, id->x) || columns.Reaches(id->x, id->y))
      entity->Need<Active>().value = false;
  }
}

}  // namespace drelmoor
