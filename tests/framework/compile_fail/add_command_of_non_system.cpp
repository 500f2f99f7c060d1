// Must not compile: only systems derived from the command bases can be queued.
#include "framework/world.h"

struct NotASystem {
  void Execute() {}
};
void Queue(drelmoor::World& w) {
  w.AddCommand<NotASystem>();
}
