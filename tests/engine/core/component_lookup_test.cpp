// Looking behaviours up on a scene object: by their own class, by a base class, by a second base
// (a cross cast), and the same answers again once they are remembered per class.

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"

namespace engine {
namespace {

struct Shape : Behaviour {
  int sides = 0;
};
struct Square : Shape {
  Square() { sides = 4; }
};
struct Triangle final : Shape {
  Triangle() { sides = 3; }
};
// A second base that is not a behaviour, laid out after the behaviour part.
struct Tappable {
  virtual ~Tappable() = default;
  int taps = 0;
};
struct Button : Behaviour, Tappable {
  int label = 7;
};
struct Unrelated : Behaviour {};

TEST(ComponentLookupTest, FindsByClassBaseAndSecondBaseTheSameOnEveryAsking) {
  Engine e;
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b");
  auto* button = a->AddComponent<Button>();
  auto* square = a->AddComponent<Square>();
  auto* triangle = a->AddComponent<Triangle>();
  auto* otherSquare = b->AddComponent<Square>();
  auto* otherButton = b->AddComponent<Button>();
  for (int asking = 0; asking < 2; ++asking) {  // worked out, then remembered
    SCOPED_TRACE(asking);
    EXPECT_EQ(a->GetComponent<Square>(), square);
    EXPECT_EQ(a->GetComponent<Shape>(), square);  // the first in the order added
    EXPECT_EQ(a->GetComponents<Shape>(), (std::vector<Shape*>{square, triangle}));
    EXPECT_EQ(a->GetComponent<Behaviour>(), button);
    EXPECT_EQ(a->GetComponent<Unrelated>(), nullptr);
    Tappable* tap = a->GetComponent<Tappable>();
    ASSERT_EQ(tap, static_cast<Tappable*>(button));
    EXPECT_NE(static_cast<void*>(tap), static_cast<void*>(button));  // really a moved pointer
    EXPECT_EQ(tap->taps, 0);
    EXPECT_EQ(b->GetComponent<Tappable>(), static_cast<Tappable*>(otherButton));
    EXPECT_EQ(b->GetComponent<Shape>(), otherSquare);
    EXPECT_EQ(b->GetComponent<Triangle>(), nullptr);
    const Behaviour* constant = square;
    EXPECT_EQ(As<Shape>(constant), square);
    EXPECT_EQ(As<Button>(constant), nullptr);
  }
  EXPECT_EQ(a->GetComponent<Shape>()->sides, 4);
  EXPECT_EQ(As<Shape>(static_cast<Behaviour*>(nullptr)), nullptr);
}

TEST(ComponentLookupTest, ABehaviourMadeOutsideAddComponentIsStillFound) {
  // Without a class number the checked cast answers every time.
  Square loose;
  Behaviour* b = &loose;
  EXPECT_EQ(loose.typeId(), 0u);
  EXPECT_EQ(As<Shape>(b), &loose);
  EXPECT_EQ(As<Tappable>(b), nullptr);
}

}  // namespace
}  // namespace engine
