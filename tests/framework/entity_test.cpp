// Entities: components keyed by exact type, shared instances, duplicate keys.

#include "framework/entity.h"

#include <gtest/gtest.h>

#include <utility>

namespace drelmoor {
namespace {

// Checks how an entity stores and finds components: each test adds some to an entity, then
// compares the pointers it hands back, so identity is tested and not just equal values. Small
// component types with known defaults make a mixed-up lookup visible. The last test goes through
// twelve generated types to exercise insertion and removal at different places in the store.
struct Position : IComponent {
  float x = 0;
};
struct Base : IComponent {
  int v = 1;
};
// Inherits from a component type, to show that a lookup does not follow inheritance.
struct Derived : Base {
  int w = 2;
};

// Each N makes a separate component type whose value names it, so a lookup that lands on the wrong
// component shows up as a wrong n.
template <int N>
struct Many : IComponent {
  int n = N;
};

class EntityTest : public ::testing::Test {
 protected:
  Entity e{7};
};

TEST_F(EntityTest, AbsentComponentReadsAsNullAndRemovingItChangesNothing) {
  auto p = e.Add<Position>();
  EXPECT_EQ(e.Get<Base>(), nullptr);
  EXPECT_FALSE(e.Has<Base>());
  e.Remove<Base>();
  EXPECT_EQ(e.components().size(), 1u);
  EXPECT_EQ(e.Get<Position>(), p);
  // Get answers null for an absent component, while Need throws because it returns a reference.
  EXPECT_THROW(e.Need<Base>(), MissingComponentException);
}

TEST_F(EntityTest, SecondAddOfATypeFailsAndKeepsTheFirst) {
  auto first = e.Add<Position>();
  first->x = 3;
  EXPECT_THROW(e.Add<Position>(), DuplicateKeyException);
  // The overload that takes a ready instance refuses a duplicate just as the one that builds it
  // does.
  EXPECT_THROW(e.Add(std::make_shared<Position>()), DuplicateKeyException);
  EXPECT_EQ(e.Get<Position>(), first);
  EXPECT_EQ(e.Get<Position>()->x, 3);
  EXPECT_EQ(e.components().size(), 1u);
}

TEST_F(EntityTest, AddedItemIsTheSharedInstanceGetReturns) {
  auto item = std::make_shared<Position>();
  e.Add(item);
  ASSERT_EQ(e.Get<Position>(), item);
  e.Get<Position>()->x = 5;
  EXPECT_EQ(item->x, 5);
  e.Need<Position>().x = 6;
  EXPECT_EQ(item->x, 6);
}

TEST_F(EntityTest, KeysAreExactTypesEvenThroughABasePointer) {
  // The static type here is IComponent, so the key has to come from the object's dynamic type,
  // Derived.
  std::shared_ptr<IComponent> asInterface = std::make_shared<Derived>();
  e.Add(asInterface);
  EXPECT_TRUE(e.Has<Derived>());
  EXPECT_FALSE(e.Has<Base>());
  EXPECT_EQ(e.Get<Base>(), nullptr);
  EXPECT_EQ(e.Get<IComponent>(), nullptr);
  EXPECT_EQ(std::static_pointer_cast<IComponent>(e.Get<Derived>()), asInterface);
  EXPECT_TRUE(e.Has(ComponentType::Of(*asInterface)));

  // The other direction: a stored Base does not answer for Derived either.
  Entity other(8);
  other.Add<Base>();
  EXPECT_EQ(other.Get<Derived>(), nullptr);
}

TEST_F(EntityTest, BindStoresTheDerivedInstanceUnderTheBaseKey) {
  auto bound = e.Bind<Base, Derived>();
  ASSERT_EQ(e.Get<Base>(), bound);
  EXPECT_EQ(e.Get<Base>()->v, 1);
  EXPECT_FALSE(e.Has<Derived>());
  // The extra parentheses keep the macro from splitting its argument at the template's comma.
  EXPECT_THROW((e.Bind<Base, Derived>()), DuplicateKeyException);
  EXPECT_THROW(e.Add<Base>(), DuplicateKeyException);
}

TEST_F(EntityTest, NullItemIsRejected) {
  EXPECT_THROW(e.Add(std::shared_ptr<Position>()), std::invalid_argument);
  EXPECT_TRUE(e.components().empty());
}

// Components sit sorted by type index: adding in any order and removing from the middle keep
// every lookup on its own component. (Type indices beyond the inline words are covered by the
// type mask's own tests.)
template <int... Ns>
void RegisterAll(std::integer_sequence<int, Ns...>) {
  (ComponentType::Of<Many<Ns>>(), ...);
}
template <int... Ns>
void AddBackwards(Entity& e, std::integer_sequence<int, Ns...>) {
  // For twelve types kLast is 11, so the fold adds Many<11> first and Many<0> last.
  constexpr int kLast = sizeof...(Ns) - 1;
  (e.Add<Many<kLast - Ns>>(), ...);
}
template <int... Ns>
void CheckAll(const Entity& e, int removed, std::integer_sequence<int, Ns...>) {
  // A failed ASSERT_NE returns from this lambda only: it prevents the null read on the next line,
  // and the remaining types are still checked. Passing -1 as `removed` matches no type, so all
  // must be present.
  auto one = [&](auto c, int n) {
    if (n == removed) {
      EXPECT_EQ(c, nullptr) << n;
    } else {
      ASSERT_NE(c, nullptr) << n;
      EXPECT_EQ(c->n, n);
    }
  };
  (one(e.Get<Many<Ns>>(), Ns), ...);
}

TEST_F(EntityTest, ComponentsAddedInAnyOrderAndRemovedFromTheMiddleStayDistinct) {
  constexpr auto kTypes = std::make_integer_sequence<int, 12>();
  RegisterAll(kTypes);  // indices ascend with N, so each backward add goes before the others
  AddBackwards(e, kTypes);
  CheckAll(e, -1, kTypes);
  e.Remove<Many<5>>();
  // The second removal finds nothing and must not take a neighbour: the count below is 12 - 1 =
  // 11.
  e.Remove<Many<5>>();
  EXPECT_EQ(e.components().size(), 11u);
  CheckAll(e, 5, kTypes);
  // Puts the type back between its neighbours, after which all twelve must be found again.
  e.Add<Many<5>>();
  CheckAll(e, -1, kTypes);
}

}  // namespace
}  // namespace drelmoor
