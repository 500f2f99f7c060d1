// Must not compile: a command is not a per-frame system.
#include "framework/world.h"

struct C : drelmoor::CommondSystem {
  void Execute() override {}
};
void Register(drelmoor::World& w) {
  w.AddUpdate<C>();
}
