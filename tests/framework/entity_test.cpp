// Entities: components keyed by exact type, shared instances, duplicate keys.

#include "framework/entity.h"

#include <gtest/gtest.h>

#include <utility>

namespace drelmoor {
namespace {

struct Position : IComponent {
  float x = 0;
};
struct Base : IComponent {
  int v = 1;
};
struct Derived : Base {
  int w = 2;
};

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
  EXPECT_THROW(e.Need<Base>(), MissingComponentException);
}

TEST_F(EntityTest, SecondAddOfATypeFailsAndKeepsTheFirst) {
  auto first = e.Add<Position>();
  first->x = 3;
  EXPECT_THROW(e.Add<Position>(), DuplicateKeyException);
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
  std::shared_ptr<IComponent> asInterface = std::make_shared<Derived>();
  e.Add(asInterface);
  EXPECT_TRUE(e.Has<Derived>());
  EXPECT_FALSE(e.Has<Base>());
  EXPECT_EQ(e.Get<Base>(), nullptr);
  EXPECT_EQ(e.Get<IComponent>(), nullptr);
  EXPECT_EQ(std::static_pointer_cast<IComponent>(e.Get<Derived>()), asInterface);
  EXPECT_TRUE(e.Has(ComponentType::Of(*asInterface)));

  Entity other(8);
  other.Add<Base>();
  EXPECT_EQ(other.Get<Derived>(), nullptr);
}

TEST_F(EntityTest, BindStoresTheDerivedInstanceUnderTheBaseKey) {
  auto bound = e.Bind<Base, Derived>();
  ASSERT_EQ(e.Get<Base>(), bound);
  EXPECT_EQ(e.Get<Base>()->v, 1);
  EXPECT_FALSE(e.Has<Derived>());
  EXPECT_THROW((e.Bind<Base, Derived>()), DuplicateKeyException);
  EXPECT_THROW(e.Add<Base>(), DuplicateKeyException);
}

TEST_F(EntityTest, NullItemIsRejected) {
  EXPECT_THROW(e.Add(std::shared_ptr<Position>()), std::invalid_argument);
  EXPECT_TRUE(e.components().empty());
}

// Beyond the types kept inline in the bitset, lookups and removals still find the right slot.
template <int... Ns>
void AddMany(Entity& e, std::integer_sequence<int, Ns...>) {
  (e.Add<Many<Ns>>(), ...);
}
template <int N>
void CheckOne(const Entity& e, int removed) {
  auto c = e.Get<Many<N>>();
  if (N == removed) {
    EXPECT_EQ(c, nullptr) << N;
    return;
  }
  ASSERT_NE(c, nullptr) << N;
  EXPECT_EQ(c->n, N);
}
template <int... Ns>
void CheckMany(const Entity& e, std::integer_sequence<int, Ns...>, int removed) {
  (CheckOne<Ns>(e, removed), ...);
}

TEST_F(EntityTest, HundredsOfTypesOnOneEntityStayDistinct) {
  constexpr auto kTypes = std::make_integer_sequence<int, 300>();
  AddMany(e, kTypes);
  CheckMany(e, kTypes, -1);
  e.Remove<Many<150>>();
  e.Remove<Many<299>>();
  e.Remove<Many<299>>();
  EXPECT_EQ(e.components().size(), 298u);
  CheckMany(e, std::make_integer_sequence<int, 299>(), 150);
  EXPECT_FALSE(e.Has<Many<299>>());
  e.Add<Many<150>>();
  CheckMany(e, kTypes, 299);
}

}  // namespace
}  // namespace drelmoor
