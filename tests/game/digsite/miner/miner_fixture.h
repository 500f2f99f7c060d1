#pragma once
// A live engine with a bare world whose global entity 0 is the miner: its cell and moves, its
// position and move tween, the grid, the dig allowance and the touch handlers. Cells are entities
// with an Id only (the miner stands in them at their grid place), dug or not, made by hand so
// each test lays out exactly the ground it needs.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/digsite/dig_count.h"
#include "game/digsite/ground.h"
#include "game/digsite/grounds.h"
#include "game/digsite/item.h"
#include "game/digsite/player.h"
#include "support/world_fixture.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/touch/toucher.h"
#include "toolkit/tweens/move_to.h"

namespace drelmoor::testing {

class MinerFixture : public WorldFixture {
 protected:
  MinerFixture() {
    grounds = g->Add<Grounds>();
    player = g->Add<Player>();
    position = g->Add<Position>();
    move = g->Add<MoveTo>();
    count = g->Add<DigCount>();
    toucher = g->Add<Toucher>();
  }

  // A cell at (x, y); `dug` gives it Digged, `bottom` >= 0 a BtmDepth of that value.
  EntityPtr Cell(int x, int y, bool dug = false, int bottom = -1) {
    EntityPtr cell = world.AddEntity();
    auto id = cell->Add<Id>();
    id->x = x;
    id->y = y;
    if (dug) cell->Add<Digged>();
    if (bottom >= 0) cell->Add<BtmDepth>()->value = bottom;
    grounds->Set(x, y, cell);
    return cell;
  }
  // Undug cells over the square 0..n-1 on both axes.
  void Square(int n) {
    for (int x = 0; x < n; ++x)
      for (int y = 0; y < n; ++y) Cell(x, y);
  }
  void Dig(std::initializer_list<engine::Vec2i> cells) {
    for (engine::Vec2i c : cells) grounds->Get(c)->Add<Digged>();
  }
  // Where the miner stands in cell `c`.
  engine::Vec3 StandPoint(engine::Vec2i c) const {
    const engine::Vec2 w = grounds->GetWPos(c);
    return {w.x, w.y - grounds->size * 0.34f, 0};
  }
  // The commands of type T waiting in the queue.
  template <class T>
  int Queued() const {
    int n = 0;
    for (const auto& c : world.cmdSystems()) n += dynamic_cast<T*>(c.get()) != nullptr;
    return n;
  }

  std::shared_ptr<Grounds> grounds;
  std::shared_ptr<Player> player;
  std::shared_ptr<Position> position;
  std::shared_ptr<MoveTo> move;
  std::shared_ptr<DigCount> count;
  std::shared_ptr<Toucher> toucher;
};

}  // namespace drelmoor::testing
