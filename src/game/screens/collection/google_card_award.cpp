/*
 * Shows a page award as claimed or open and, when claimed, asks for the card bonus and passes a
 * random sum to the GoldAward on the same object, which does the paying.
 */
#include "game/screens/collection/google_card_award.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "game/ports/reward_card.h"
#include "game/progression/gold_award.h"

namespace drelmoor {
namespace {

constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};

}  // namespace

void GoogleCardAward::isUnLocked(bool v) {
  engine::GameObject* obj = gameObject();
  if (!obj) return;
  if (engine::GameObject* picture = obj->GetChild(0))
    if (auto* image = picture->GetComponent<engine::Image>()) image->color = v ? kGray : kWhite;
  if (engine::GameObject* mark = obj->GetChild(1)) mark->SetActive(v);
}

void GoogleCardAward::Unlock() {
  if (!Runner::world) {
    engine::Log("GoogleCardAward: no running world");
    return;
  }
  Unlock(*Runner::world);
}

void GoogleCardAward::Unlock(World& world) {
  // Does not depend on the gold part: the card is asked for even when no GoldAward is found below.
  if (const EntityPtr g = world.GetGlobal(0))
    if (auto card = g->Get<RewardCard>()) card->Show();
  GoldAward* gold = gameObject() ? gameObject()->GetComponent<GoldAward>() : nullptr;
  if (!gold) {
    engine::Log("GoogleCardAward: no gold award beside it");
    return;
  }
  // The amount must be set before `Unlock` runs. With min 10 and max 20 the draw is 10 to 19.
  gold->add = engine::Engine::Get().random().Range(min, max);
  gold->Unlock(world);
}

}  // namespace drelmoor
