#pragma once
// The balance counts up: whenever gold is booked into the balance (a run's gold, a discovery
// bonus, an offline claim, a page award), a few coins fly from the panel that paid it to the
// balance's coin and the balance label counts from the old value to the new one over about half
// a second. Only the label counts: the balance itself, and what is saved, hold the booked value
// at once. A balance that falls (a purchase) shows its new value at once.

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace drelmoor {

// On an object created after the runner's, so it runs after the world's frame and the label
// shows what this behaviour writes over the HUD's plain balance.
class BalanceCounter : public engine::Behaviour {
 public:
  static constexpr float kCountTime = 0.5f;
  static constexpr float kCoinTime = 0.45f;
  static constexpr float kCoinStagger = 0.05f;

  // The balance label, the coin the coins fly to, the pictures flown as coins and the panels
  // that pay gold, by priority (the first one shown is where the coins start).
  engine::ObjectRef label;
  engine::ObjectRef target;
  std::vector<engine::ObjectRef> coins;
  std::vector<engine::ObjectRef> sources;

  void Start() override;
  void Update(float dt) override;

 private:
  struct Flight {
    engine::Vec3 from, to;
    float t = kCoinTime;  // seconds since launch (negative before it); done at kCoinTime
  };
  void Launch(engine::Vec3 from);
  engine::GameObject* ShownSource() const;

  bool on_ = true;
  bool started_ = false;
  int shown_ = 0;  // what the label shows
  int from_ = 0;   // the count's start
  int to_ = 0;     // the value it counts to: the balance
  float t_ = kCountTime;
  engine::Vec3 lastSource_{};
  bool hadSource_ = false;
  std::vector<Flight> flights_;
};

}  // namespace drelmoor
