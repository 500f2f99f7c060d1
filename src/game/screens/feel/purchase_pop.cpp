/*
 * Compares each upgrade's level with the copy kept from the previous frame and answers a rise with
 * three timed effects: a swelling label, a counting price and a burst of sparks. Pop only resets
 * the timers; the rest of the same Update advances them and writes to the scene. A timer at or
 * past its length is idle, so Start fills them to the end.
 */
#include "game/screens/feel/purchase_pop.h"

#include <cmath>

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/runner.h"
#include "game/screens/feel/feel.h"
#include "game/setup/global_name.h"

namespace drelmoor {
namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

void PurchasePop::Start() {
  on_ = FeelOn();
  pop_.fill(kPopTime);
  price_.fill(kPriceTime);
  for (auto& s : sparks)
    if (engine::GameObject* o = s.get()) o->SetActive(false);
}

void PurchasePop::Pop(int id) {
  pop_[id] = 0;
  // The price counts from the one just paid to the next level's, once the world has set it.
  price_[id] = 0;
  // Still the old price: casts_ is refreshed further down in Update, after the levels are
  // compared, and only while no count is running.
  priceFrom_[id] = casts_[id];
  if (engine::GameObject* button = buttons[id].get()) {
    sparkFrom_ = gameObject()->InverseTransformPoint(CentreOf(*button));
    spark_ = 0;
  }
}

void PurchasePop::Update(float dt) {
  EntityPtr g = Runner::world ? Runner::world->GetGlobal(0) : nullptr;
  auto count = g ? g->Get<PropCount>() : nullptr;
  if (!on_ || !count || count->currentCount.size() < size_t(kPropCount)) return;

  // The levels are the current map's row of the progress: a row put in its place (another map)
  // brings other levels, not a purchase.
  const int* row = &count->currentCount[0];
  // False on the first usable frame, so levels loaded from the progress are recorded without
  // popping.
  const bool sameMap = started_ && row_ == row;
  for (int id = 0; id < kPropCount; ++id) {
    const int now = count->currentCount[id];
    if (sameMap && now > levels_[id]) Pop(id);
    levels_[id] = now;
  }
  started_ = true;
  row_ = row;

  for (int id = 0; id < kPropCount; ++id) {
    if (pop_[id] < kPopTime) {
      pop_[id] += dt;
      // Half a sine wave: 1 at the start, 1.6 at 0.175 s, and exactly 1 on the last step so no
      // residue of the swell stays.
      const float s =
          pop_[id] < kPopTime ? 1 + kPopGrowth * std::sin(kPi * pop_[id] / kPopTime) : 1;
      if (engine::GameObject* o = effects[id].get()) o->localScale({s, s, 1});
    }
    if (price_[id] < kPriceTime) {
      price_[id] += dt;
      const bool maxed = count->currentCount[id] >= count->maxCount[id];
      engine::GameObject* o = prices[id].get();
      auto* text = o ? o->GetComponent<engine::Text>() : nullptr;
      if (text && !maxed && price_[id] < kPriceTime) {
        const int to = count->cast[id];
        const float k = EaseOut(price_[id] / kPriceTime);
        // From 100 to 150 with k at 0.5 this shows 125. Once the time is up nothing is written,
        // leaving the world's own text.
        text->text =
            WorldEx::ToGoldStr(priceFrom_[id] + int(std::lround(double(to - priceFrom_[id]) * k)));
      }
    } else {
      casts_[id] = count->cast[id];
    }
  }

  if (spark_ < kSparkTime) {
    spark_ += dt;
    // Capped at 1 so the last step lands in the branch that hides the sparks.
    const float u = std::fmin(spark_ / kSparkTime, 1.0f);
    for (size_t i = 0; i < sparks.size(); ++i) {
      engine::GameObject* o = sparks[i].get();
      if (!o) continue;
      if (u >= 1) {
        o->SetActive(false);
        continue;
      }
      const float a = 2 * kPi * (float(i) + 0.5f) / float(sparks.size());
      // Odd sparks reach 142.5 pixels instead of 190, which makes the ring uneven.
      const float r = kSparkReach * EaseOut(u) * (i % 2 ? 0.75f : 1.0f);
      o->localPosition(sparkFrom_ + engine::Vec3{std::cos(a) * r, std::sin(a) * r, 0});
      const float s = 1.1f - 0.7f * u;
      o->localScale({s, s, 1});
      if (auto* image = o->GetComponent<engine::Image>()) image->color.a = 1 - u * u;
      o->SetActive(true);
    }
  }
}

}  // namespace drelmoor
