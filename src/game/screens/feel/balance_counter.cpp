#include "game/screens/feel/balance_counter.h"

#include <cmath>

#include "engine/ui/text.h"
#include "framework/runner.h"
#include "game/progression/gold.h"
#include "game/screens/feel/feel.h"
#include "game/setup/global_name.h"

namespace drelmoor {
namespace {

constexpr float kPi = 3.14159265f;
// How far a coin's path bows out sideways, as a share of its length, for the outermost coin.
constexpr float kBow = 0.25f;

}  // namespace

void BalanceCounter::Start() {
  on_ = FeelOn();
  flights_.resize(coins.size());
  for (auto& coin : coins)
    if (engine::GameObject* o = coin.get()) o->SetActive(false);
}

engine::GameObject* BalanceCounter::ShownSource() const {
  for (const auto& s : sources)
    if (engine::GameObject* o = s.get(); o && o->activeInHierarchy()) return o;
  return nullptr;
}

void BalanceCounter::Launch(engine::Vec3 from) {
  engine::GameObject* to = target.get();
  if (!to) return;
  for (size_t i = 0; i < flights_.size(); ++i) {
    flights_[i] = {from, CentreOf(*to), -kCoinStagger * float(i)};
    if (engine::GameObject* o = coins[i].get()) o->SetActive(false);
  }
}

void BalanceCounter::Update(float dt) {
  EntityPtr g = Runner::world ? Runner::world->GetGlobal(0) : nullptr;
  auto gold = g ? g->Get<Gold>() : nullptr;
  if (!on_ || !gold) return;
  auto shown = g->Get<FeelShown>();
  const int value = gold->value;

  if (!started_) {
    // The balance loaded at start-up is shown as it is.
    started_ = true;
    shown_ = from_ = to_ = value;
  } else if (value < to_) {
    // Spent: the new balance shows at once.
    shown_ = from_ = to_ = value;
    t_ = kCountTime;
  } else if (value > to_) {
    // Booked: count from what shows now. The coins start where the payer was seen in the last
    // frame: the press that paid may have closed it or sent it off to bring the next one in.
    from_ = shown_;
    to_ = value;
    t_ = 0;
    if (hadSource_)
      Launch(lastSource_);
    else if (engine::GameObject* source = ShownSource())
      Launch(CentreOf(*source));
  }
  if (engine::GameObject* source = ShownSource()) {
    lastSource_ = CentreOf(*source);
    hadSource_ = true;
  } else {
    hadSource_ = false;
  }

  if (t_ < kCountTime) {
    t_ += dt;
    const float k = EaseOut(t_ / kCountTime);
    shown_ = t_ >= kCountTime ? to_ : from_ + int(std::lround(double(to_ - from_) * k));
  } else {
    shown_ = to_;
  }
  if (engine::GameObject* o = label.get())
    if (auto* text = o->GetComponent<engine::Text>()) text->text = WorldEx::ToGoldStr(shown_);

  int flying = 0;
  const float centre = float(flights_.size() - 1) / 2;
  for (size_t i = 0; i < flights_.size(); ++i) {
    Flight& f = flights_[i];
    engine::GameObject* coin = coins[i].get();
    if (!coin || f.t >= kCoinTime) continue;
    f.t += dt;
    if (f.t < 0) continue;
    if (f.t >= kCoinTime) {
      coin->SetActive(false);
      continue;
    }
    ++flying;
    const float u = f.t / kCoinTime;
    const engine::Vec3 d = f.to - f.from;
    const engine::Vec3 side{-d.y, d.x, 0};
    const float bow = kBow * (float(i) - centre) / (centre > 0 ? centre : 1) * std::sin(kPi * u);
    const float k = u * u;  // they gather speed towards the balance
    coin->position(f.from + d * k + side * bow);
    const float s = 1.2f - 0.5f * u;
    coin->localScale({s, s, 1});
    coin->SetActive(true);
  }
  if (shown) {
    shown->balance = shown_;
    shown->counting = t_ < kCountTime;
    shown->coins = flying;
  }
}

}  // namespace drelmoor
