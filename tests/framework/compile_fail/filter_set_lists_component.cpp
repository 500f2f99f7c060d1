// Must not compile: FilterSet names the filter records, not the components themselves.
#include "framework/world.h"

struct Wait : drelmoor::IComponent {};
struct S : drelmoor::UpdateSystem {
  using Filters = drelmoor::FilterSet<Wait>;
  void update(float) override {}
};
void Register(drelmoor::World& w) {
  w.AddUpdate<S>();
}
