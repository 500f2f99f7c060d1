// The filter registry: the entry each way of declaring filters gives a system type.

#include "framework/reflecter.h"

#include <gtest/gtest.h>

#include <optional>

namespace drelmoor {
namespace {

// Registers system types that declare filters in different ways and reads back what Reflecter
// holds for them. An entry is a pair of optional type lists, indexed by EntityID and GlobalID, so
// three outcomes stay distinct: no entry, an unset slot, and a slot holding an empty list. The
// first test runs a table of declarations through one registry; the second looks entries up from
// system instances.
struct A : IComponent {};
struct B : IComponent {};
struct C : IComponent {};

struct NoFilters : CommondSystem {
  void Execute() override {}
};
// An empty set counts as no declaration: the type becomes known but gets no entry, like NoFilters.
struct EmptyFilterSet : CommondSystem {
  using Filters = FilterSet<>;
  void Execute() override {}
};
struct Both : UpdateSystem {
  struct CF : IFilteComponent<A, B> {};
  struct GF : IFilteGlobal<C> {};
  using Filters = FilterSet<CF, GF>;
  void update(float) override {}
};
struct ComponentOnly : AwakeSystem {
  struct CF : IFilteComponent<B> {};
  using Filters = FilterSet<CF>;
  void Execute() override {}
};
struct GlobalOnly : CmdSystem {
  struct GF : IFilteGlobal<DefaultGlobal> {};
  using Filters = FilterSet<GF>;
  void Execute() override {}
};
// A component filter without types still sets the entity slot, to an empty list.
struct EmptyComponentFilter : UpdateSystem {
  struct CF : IFilteComponent<> {};
  using Filters = FilterSet<CF>;
  void update(float) override {}
};
// Scratch has neither marker base, so both slots stay unset, yet the set is not empty and the type
// does get an entry.
struct OnlyPlainRecords : UpdateSystem {
  struct Scratch {
    int n;
  };
  using Filters = FilterSet<Scratch>;
  void update(float) override {}
};
// With both marker bases on one record the global slot takes all its types, A and B, and the
// entity slot stays unset.
struct MarkedTwice : UpdateSystem {
  struct F : IFilteComponent<A>, IFilteGlobal<B> {};
  using Filters = FilterSet<F>;
  void update(float) override {}
};
// A later filter of the same kind overwrites the slot and does not merge: {A} becomes {B, C} for
// entities, and {A} becomes an empty list for the global.
struct LaterReplaces : UpdateSystem {
  struct CF1 : IFilteComponent<A> {};
  struct GF1 : IFilteGlobal<A> {};
  struct Other {};
  struct CF2 : IFilteComponent<B, C> {};
  struct GF2 : IFilteGlobal<> {};
  using Filters = FilterSet<CF1, GF1, Other, CF2, GF2>;
  void update(float) override {}
};

using Types = std::vector<ComponentType>;
using Slot = std::optional<Types>;
template <class T>
ComponentType Of() {
  return ComponentType::Of<T>();
}

struct Case {
  const char* name;
  // A plain function pointer lets rows with different system types share one table; Enter<S> fixes
  // the type.
  void (*enter)(Reflecter&);
  const std::type_info& type;
  bool hasEntry;
  Slot entities;
  Slot global;
};

template <class S>
void Enter(Reflecter& r) {
  r.Register<S>();
}

class ReflecterTest : public ::testing::Test {
 protected:
  Reflecter reflecter;
};

TEST_F(ReflecterTest, EachDeclarationGivesItsEntry) {
  const Case cases[] = {
      {"no filters", Enter<NoFilters>, typeid(NoFilters), false, {}, {}},
      {"empty filter set", Enter<EmptyFilterSet>, typeid(EmptyFilterSet), false, {}, {}},
      {"both", Enter<Both>, typeid(Both), true, Types{Of<A>(), Of<B>()}, Types{Of<C>()}},
      {"component only", Enter<ComponentOnly>, typeid(ComponentOnly), true, Types{Of<B>()}, {}},
      {"global only", Enter<GlobalOnly>, typeid(GlobalOnly), true, {}, Types{Of<DefaultGlobal>()}},
      {"empty component filter",
       Enter<EmptyComponentFilter>,
       typeid(EmptyComponentFilter),
       true,
       Types{},
       {}},
      {"plain records only", Enter<OnlyPlainRecords>, typeid(OnlyPlainRecords), true, {}, {}},
      {"marked twice is global",
       Enter<MarkedTwice>,
       typeid(MarkedTwice),
       true,
       {},
       Types{Of<A>(), Of<B>()}},
      {"later replaces earlier", Enter<LaterReplaces>, typeid(LaterReplaces), true,
       Types{Of<B>(), Of<C>()}, Types{}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.enter(reflecter);
    c.enter(reflecter);  // entering twice changes nothing
    // True even for types without an entry, which sets them apart from types never registered.
    EXPECT_TRUE(reflecter.Knows(c.type));
    auto it = reflecter.sysTypes().find(c.type);
    ASSERT_EQ(it != reflecter.sysTypes().end(), c.hasEntry);
    if (!c.hasEntry) continue;
    const FilterPair& pair = it->second;
    // Keeps an unset slot as nullopt, so a row's {} does not match an empty list and Types{} does
    // not match an unset slot.
    auto slot = [](const std::optional<FilterList>& s) -> Slot {
      return s ? Slot(s->types()) : std::nullopt;
    };
    EXPECT_EQ(slot(pair[Reflecter::EntityID]), c.entities);
    EXPECT_EQ(slot(pair[Reflecter::GlobalID]), c.global);
  }
}

TEST_F(ReflecterTest, LookupGoesByTheConcreteTypeBehindABasePointer) {
  reflecter.Register<Both>();
  reflecter.Register<NoFilters>();
  Both both;
  NoFilters none;
  const ISystem& asBase = both;
  ASSERT_NE(reflecter.EntryOf(asBase), nullptr);
  EXPECT_EQ((*reflecter.EntryOf(asBase))[Reflecter::GlobalID]->types(), Types{Of<C>()});
  // Null means a known type without filters; an unregistered type throws instead.
  EXPECT_EQ(reflecter.EntryOf(none), nullptr);
  ComponentOnly unseen;
  EXPECT_THROW(reflecter.EntryOf(unseen), UnknownSystemTypeException);
}

}  // namespace
}  // namespace drelmoor
