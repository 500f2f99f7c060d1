#pragma once
// The pop of a purchase: when an upgrade gains a level on the start screen (bought, or granted by
// a free-upgrade advert), a few sparks burst from its button, its effect label ("16dig") pops and
// its price counts up to the next level's price. The button's own click sound plays on the
// press. Changing maps changes the levels shown without a pop.

#include <array>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/progression/prop_count.h"

namespace drelmoor {

// On an object of the feel layer (created after the runner, so it writes over the prices the
// world's frame wrote).
class PurchasePop : public engine::Behaviour {
 public:
  static constexpr float kPopTime = 0.35f;
  static constexpr float kPopGrowth = 0.6f;
  static constexpr float kPriceTime = 0.4f;
  static constexpr float kSparkTime = 0.5f;
  static constexpr float kSparkReach = 190;  // logical pixels

  // By upgrade id: the button, its effect label and its price label.
  std::array<engine::ObjectRef, kPropCount> buttons, effects, prices;
  // The spark pictures, children of this behaviour's object.
  std::vector<engine::ObjectRef> sparks;

  void Start() override;
  void Update(float dt) override;

 private:
  void Pop(int id);

  bool on_ = true;
  bool started_ = false;
  const int* row_ = nullptr;
  std::array<int, kPropCount> levels_{}, casts_{};
  std::array<float, kPropCount> pop_{}, price_{};
  std::array<int, kPropCount> priceFrom_{};
  engine::Vec3 sparkFrom_{};
  float spark_ = kSparkTime;
};

}  // namespace drelmoor
