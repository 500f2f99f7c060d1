// Must not compile: a system's Filters typedef must be a FilterSet.
#include <tuple>

#include "framework/world.h"

struct A : drelmoor::IComponent {};
struct S : drelmoor::UpdateSystem {
  struct CF : drelmoor::IFilteComponent<A> {};
  using Filters = std::tuple<CF>;
  void update(float) override {}
};
void Register(drelmoor::World& w) {
  w.AddUpdate<S>();
}
