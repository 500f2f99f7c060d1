// Must not compile: a filter may only list component types.
#include "framework/filter.h"

struct NotAComponent {};
struct S : drelmoor::UpdateSystem {
  struct CF : drelmoor::IFilteComponent<NotAComponent> {};
  using Filters = drelmoor::FilterSet<CF>;
  void update(float) override {}
};
S::CF record;
