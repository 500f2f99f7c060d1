// The world's entity store: ids, removal, filters over live entities and the globals.

#include "framework/world.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace drelmoor {
namespace {

// These components are empty because the tests only ask whether an entity carries a type, or
// compare component pointers.
struct A : IComponent {};
struct B : IComponent {};
struct C : IComponent {};
template <int N>
struct Far : IComponent {};

// Makes sure Far<299> has a type index beyond the ones an entity keeps inline.
template <int... Ns>
void TouchTypes(std::integer_sequence<int, Ns...>) {
  (ComponentType::Of<Far<Ns>>(), ...);
}

// Keeps the order of the list, so comparing the result with a literal also checks how the world
// orders its entities.
std::vector<uint32_t> Ids(const EntityList& list) {
  std::vector<uint32_t> ids;
  for (auto& e : list) ids.push_back(e->Id);
  return ids;
}

class WorldTest : public ::testing::Test {
 protected:
  // GoogleTest builds a new fixture for each test, so ids start over: 0 is the world's own global
  // and the first AddEntity gives 1.
  World world;
};

TEST_F(WorldTest, NewWorldHoldsOnlyGlobalZeroWithDefaultGlobal) {
  ASSERT_EQ(world.entities().size(), 1u);
  EntityPtr zero = world.GetEntity(0);
  ASSERT_NE(zero, nullptr);
  EXPECT_EQ(zero->components().size(), 1u);
  EXPECT_TRUE(zero->Has<DefaultGlobal>());
  EXPECT_EQ(world.globals, std::vector<uint32_t>{0});
  EXPECT_EQ(world.AddEntity()->Id, 1u);
}

TEST_F(WorldTest, RemovedIdIsGoneAndNeverHandedOutAgain) {
  for (int i = 0; i < 5; ++i) world.AddEntity();
  EntityPtr five = world.GetEntity(5);
  ASSERT_NE(five, nullptr);
  auto a = five->Add<A>();
  world.RemoveEntity(*five);
  // Removing the same entity again must change nothing more than removing it once.
  world.RemoveEntity(*five);
  EXPECT_EQ(world.GetEntity(5), nullptr);
  EXPECT_FALSE(world.HasEntity(5));
  EXPECT_TRUE(world.HasEntity(4));
  EXPECT_EQ(world.AddEntity()->Id, 6u);
  // The removed entity stays usable by whoever holds it.
  EXPECT_EQ(five->Get<A>(), a);
  // The world must no longer follow this entity's changes, otherwise its new B would bring it back
  // into the filter.
  five->Add<B>();
  EXPECT_TRUE(world.GetEntities<B>().empty());
}

TEST_F(WorldTest, GetEntitiesListsLiveCarriersOfEveryType) {
  auto e1 = world.AddEntity();
  auto e2 = world.AddEntity();
  auto e3 = world.AddEntity();
  e1->Add<A>();
  e2->Add<A>();
  e2->Add<B>();
  e3->Add<B>();
  EXPECT_EQ(Ids(world.GetEntities<A>()), (std::vector<uint32_t>{1, 2}));
  EXPECT_EQ(Ids(world.GetEntities<A, B>()), (std::vector<uint32_t>{2}));
  // An empty type list asks for nothing, so every live entity matches, the global 0 included.
  EXPECT_EQ(Ids(world.GetEntities({})), (std::vector<uint32_t>{0, 1, 2, 3}));
  world.RemoveEntity(*e2);
  EXPECT_EQ(Ids(world.GetEntities<A>()), (std::vector<uint32_t>{1}));
  EXPECT_TRUE(World::HasComponents(*e3, {}));
  // The check looks only at what the entity carries: e2 passes although it was removed above.
  EXPECT_TRUE(World::HasComponents(*e2, {ComponentType::Of<A>(), ComponentType::Of<B>()}));
  EXPECT_FALSE(World::HasComponents(*e3, {ComponentType::Of<A>(), ComponentType::Of<B>()}));
}

TEST_F(WorldTest, GetGlobalByIndexIsNullOutOfRangeOrOnceRemoved) {
  auto g1 = world.AddEntity();
  world.globals.push_back(g1->Id);
  EXPECT_EQ(world.GetGlobal(-1), nullptr);
  EXPECT_EQ(world.GetGlobal(2), nullptr);
  EXPECT_EQ(world.GetGlobal(1), g1);
  world.RemoveEntity(*g1);
  EXPECT_EQ(world.GetGlobal(1), nullptr);
  // The id stays in globals after the removal, so the indexes of other globals do not shift; just
  // the lookup turns null.
  EXPECT_EQ(world.globals.size(), 2u);
}

TEST_F(WorldTest, GetGlobalByTypesWalksTheListOrderSkippingRemoved) {
  auto later = world.AddEntity();    // id 1
  auto earlier = world.AddEntity();  // id 2, but listed first after 0
  // The list becomes {0, 2, 1}, so a search in id order and one in list order would give different
  // answers.
  world.globals.push_back(earlier->Id);
  world.globals.push_back(later->Id);
  later->Add<A>();
  earlier->Add<A>();
  auto notGlobal = world.AddEntity();
  notGlobal->Add<B>();

  EXPECT_EQ(world.GetGlobal<A>(), earlier);
  EXPECT_EQ(world.GetGlobal<B>(), nullptr);
  EXPECT_EQ(world.GetGlobal<>(), world.GetEntity(0));
  world.RemoveEntity(*earlier);
  EXPECT_EQ(world.GetGlobal<A>(), later);
  world.RemoveEntity(*world.GetEntity(0));
  EXPECT_EQ(world.GetGlobal<>(), later);
  EXPECT_EQ(world.GetGlobal<DefaultGlobal>(), nullptr);
}

TEST_F(WorldTest, AReturnedEntityIsLiveUnderItsIdWithWhatItCarriesNow) {
  EntityPtr one = world.AddEntity(), two = world.AddEntity(), three = world.AddEntity();
  one->Add<A>();
  two->Add<A>();
  three->Add<A>();
  world.RemoveEntity(*two);
  // Added while the entity is out, so its return has to read the components afresh for the B
  // filter to find it.
  two->Add<B>();
  world.ReturnEntity(two);
  world.ReturnEntity(two);  // live already: nothing happens
  EXPECT_EQ(world.GetEntity(2), two);
  EXPECT_EQ(world.entityCount(), 4u);
  EXPECT_EQ(Ids(world.GetEntities<A>()), (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_EQ(Ids(world.GetEntities<B>()), (std::vector<uint32_t>{2}));
  // Changes made after its return reach the filters again.
  two->Remove<A>();
  EXPECT_EQ(Ids(world.GetEntities<A>()), (std::vector<uint32_t>{1, 3}));
  EXPECT_EQ(world.AddEntity()->Id, 4u);

  World other;
  // Each world counts its own ids, so the stranger has id 1, the same as `one` in this world.
  EntityPtr stranger = other.AddEntity();
  world.RemoveEntity(*three);
  EXPECT_THROW(world.ReturnEntity(nullptr), std::invalid_argument);
  EXPECT_THROW(world.ReturnEntity(stranger), std::invalid_argument);  // live over there
  other.RemoveEntity(*stranger);
  EXPECT_THROW(world.ReturnEntity(stranger), std::invalid_argument);  // id 1 is live here
  EXPECT_THROW(world.ReturnEntity(std::make_shared<Entity>(99)), std::invalid_argument);
  EXPECT_FALSE(world.HasEntity(3));
  // Live are 0, 1, 2 and 4: none of the refused returns has added anything.
  EXPECT_EQ(world.entityCount(), 4u);
}

TEST_F(WorldTest, EntitiesOutliveTheirWorld) {
  EntityPtr kept;
  {
    World local;
    kept = local.AddEntity();
    kept->Add<A>();
  }
  // The world is destroyed by now, so component changes must not reach back into its store.
  kept->Add<B>();
  kept->Remove<A>();
  EXPECT_TRUE(kept->Has<B>());
  EXPECT_FALSE(kept->Has<A>());
}

// Whatever sequence of entity and component changes happens, every filter result equals a brute
// force check of every live entity, also for a system's list that is refreshed in place over
// many evaluations (and tampered with in between).
template <class Record>
struct Probe : UpdateSystem {
  using Filters = FilterSet<Record>;
  void update(float) override {}
};
struct QA : IFilteComponent<A> {};
struct QAB : IFilteComponent<A, B> {};
// Names C before B, so that the order of types in a filter is shown not to matter.
struct QBC : IFilteComponent<C, B> {};
struct QFar : IFilteComponent<Far<299>> {};
struct QAFar : IFilteComponent<A, Far<299>> {};
struct QAll : IFilteComponent<> {};

TEST_F(WorldTest, FilterResultsMatchABruteForceCheckThroughAnyChanges) {
  // The fold runs left to right and asks for Far<299> last, after 299 other types. The assertion
  // below proves that this was enough, as the far queries depend on it.
  TouchTypes(std::make_integer_sequence<int, 300>());
  ASSERT_GE(ComponentType::Of<Far<299>>().index(), 256u);
  const ComponentType a = ComponentType::Of<A>(), b = ComponentType::Of<B>(),
                      c = ComponentType::Of<C>(), far = ComponentType::Of<Far<299>>();
  Probe<QA> pa;
  Probe<QAB> pab;
  Probe<QBC> pbc;
  Probe<QFar> pfar;
  Probe<QAFar> pafar;
  Probe<QAll> pall;
  struct Query {
    std::vector<ComponentType> types;
    ISystem* probe;
  };
  // The first six queries have a system whose record names the same types; the tampering below
  // picks among exactly these. The last two go through GetEntities alone.
  const std::vector<Query> queries = {
      {{a}, &pa},         {{a, b}, &pab}, {{c, b}, &pbc},         {{far}, &pfar},
      {{a, far}, &pafar}, {{}, &pall},    {{b, c, far}, nullptr}, {{a, b, c, far}, nullptr}};
  world.reflecter.Register<Probe<QA>>();
  world.reflecter.Register<Probe<QAB>>();
  world.reflecter.Register<Probe<QBC>>();
  world.reflecter.Register<Probe<QFar>>();
  world.reflecter.Register<Probe<QAFar>>();
  world.reflecter.Register<Probe<QAll>>();

  // A fixed seed lets a failing step be reached again by running the test once more.
  std::mt19937 rng(7);
  // Ordered by id, so the expected lists built from it also demand ascending ids from the world.
  std::map<uint32_t, EntityPtr> live{{0, world.GetEntity(0)}};
  std::map<uint32_t, EntityPtr> out;  // taken out, to be returned
  // The map must not be empty, since the remainder by a size of zero is undefined. The callers see
  // to it: `live` keeps at least one entity and `out` is checked first.
  auto pickFrom = [&](const std::map<uint32_t, EntityPtr>& from) {
    auto it = from.begin();
    std::advance(it, rng() % from.size());
    return it->second;
  };
  auto pick = [&]() { return pickFrom(live); };
  // Flips one of four components. The casts to void give both arms of each conditional the same
  // type.
  auto toggle = [](Entity& e, unsigned t) {
    switch (t % 4) {
      case 0:
        e.Has<A>() ? e.Remove<A>() : (void)e.Add<A>();
        break;
      case 1:
        e.Has<B>() ? e.Remove<B>() : (void)e.Add<B>();
        break;
      case 2:
        e.Has<C>() ? e.Remove<C>() : (void)e.Add<C>();
        break;
      default:
        e.Has<Far<299>>() ? e.Remove<Far<299>>() : (void)e.Add<Far<299>>();
        break;
    }
  };
  for (int step = 0; step < 3000; ++step) {
    const unsigned op = rng() % 10;
    // Phases of growth and of mass removal, so the store is compacted several times.
    const bool shrinking = (step / 400) % 2 == 1;
    // While growing, 3 of 10 draws add and 1 removes; while shrinking, 7 of 10 remove. Steps 0 to
    // 399 grow, 400 to 799 shrink, and so on.
    if (op < 3 && !shrinking) {
      EntityPtr e = world.AddEntity();
      live[e->Id] = e;
      for (unsigned t = 0; t < 4; ++t)
        if (rng() % 2) toggle(*e, t);
    } else if (op < (shrinking ? 7u : 4u) && live.size() > 1) {
      EntityPtr e = pick();
      world.RemoveEntity(*e);
      live.erase(e->Id);
      toggle(*e, rng());  // changes after removal stay invisible to the world
      // About half of the removed entities are kept for a later return; the others never come
      // back.
      if (rng() % 2) out[e->Id] = e;
    } else if (op == 9 && !out.empty()) {
      // Back in its place by id, with what it carries now, whether its row stayed or the rows
      // were compacted since.
      EntityPtr e = pickFrom(out);
      world.ReturnEntity(e);
      out.erase(e->Id);
      live[e->Id] = e;
    } else {
      // Counting down to 0 inclusive gives one to three changes, each on a newly picked entity.
      for (int n = int(rng() % 3); n >= 0; --n) toggle(*pick(), rng());
    }
    if (step % 13 == 0) {
      // Whatever a system did to its list since, the next evaluation is exact.
      EntityList& held = queries[rng() % 6].probe->entities();
      if (rng() % 2) held.insert(held.begin(), nullptr);
      std::reverse(held.begin(), held.end());
    }
    for (const Query& q : queries) {
      EntityList expected;
      for (auto& [id, e] : live)
        if (World::HasComponents(*e, q.types)) expected.push_back(e);
      // The lists hold shared pointers, so equality means the same objects in the same order, not
      // just equal contents.
      ASSERT_EQ(world.GetEntities(q.types), expected) << "step " << step;
      if (!q.probe) continue;
      // This call refreshes the system's list, so it must come before the comparison of that list.
      // Its result tells whether anything matched.
      ASSERT_EQ(world.SetSystemEntities(*q.probe), !expected.empty()) << "step " << step;
      ASSERT_EQ(q.probe->entities(), expected) << "step " << step;
    }
    ASSERT_EQ(world.entityCount(), live.size());
    ASSERT_EQ(world.entities().size(), live.size());
    const EntityPtr probe = pick();
    ASSERT_EQ(world.GetEntity(probe->Id), probe);
  }
}

}  // namespace
}  // namespace drelmoor
