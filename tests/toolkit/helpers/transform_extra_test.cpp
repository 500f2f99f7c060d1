// The component on a numbered child.

#include "toolkit/helpers/transform_extra.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"

namespace drelmoor::testing {
namespace {

// Two empty behaviours that differ only in type, so a lookup can find a component on the child and
// still have to reject it.
struct Marker : engine::Behaviour {};
struct Other : engine::Behaviour {};

// Children are numbered in creation order: bar is 0 and label is 1. The Marker on point itself
// would expose a lookup that falls back to the parent.
TEST(TransformExtraTest, GetComponentAtChildFindsItOnThatChildOnly) {
  engine::Engine e;
  engine::GameObject* point = engine::GameObject::Create("point");
  engine::GameObject* bar = engine::GameObject::Create("bar", point);
  engine::GameObject* label = engine::GameObject::Create("label", point);
  auto* onLabel = label->AddComponent<Marker>();
  bar->AddComponent<Other>();
  point->AddComponent<Marker>();

  EXPECT_EQ(TransformExtra::GetComponentAtChild<Marker>(point, 1), onLabel);
  EXPECT_EQ(TransformExtra::GetComponentAtChild<Marker>(point, 0), nullptr);
  EXPECT_NE(TransformExtra::GetComponentAtChild<Other>(point, 0), nullptr);
  // With two children, index 2 is just past the end. It, a negative index and a null parent all
  // give null, so callers can test the result alone.
  EXPECT_EQ(TransformExtra::GetComponentAtChild<Marker>(point, 2), nullptr);
  EXPECT_EQ(TransformExtra::GetComponentAtChild<Marker>(point, -1), nullptr);
  EXPECT_EQ(TransformExtra::GetComponentAtChild<Marker>(nullptr, 0), nullptr);
}

}  // namespace
}  // namespace drelmoor::testing
