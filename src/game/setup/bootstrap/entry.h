#pragma once
// The game's entry: queues the start-up commands and registers the per-frame systems, in the
// order of the two tables below. The order of the systems is the order they run in every frame
// and is part of the game's behaviour; a row whose system is still to be built has no adder and
// is skipped until it lands.

#include <span>

#include "framework/entry.h"

namespace drelmoor {

class World;

struct SystemRow {
  const char* name;
  void (*add)(World&);  // null while the system is still to be built
};

// The 15 start-up commands, in the order they are queued.
std::span<const SystemRow> StartupCommands();
// The 45 per-frame systems, in the order they run.
std::span<const SystemRow> FrameSystems();

class Entry : public IEntry {
 public:
  // Queues the start-up commands (and, on the very first launch, the map screen after them)
  // and registers the per-frame systems.
  void Run(World& world) override;
};

}  // namespace drelmoor
