// The card award of a collection page, beside its gold award.

#include "game/screens/collection/google_card_award.h"

#include <algorithm>

#include "content/main_scene/templates.h"
#include "engine/ui/image.h"
#include "game/ports/reward_card.h"
#include "game/progression/gold_award.h"
#include "support/economy_fixture.h"

namespace drelmoor {
namespace {

using engine::GameObject;

class GoogleCardAwardTest : public testing::EconomyFixture {
 protected:
  GoogleCardAwardTest() {
    AddMotionSystems();
    content::RegisterTemplates(e.resources());  // the gold label among them
    // The book's panel, three levels between it and the award.
    GameObject* at = GameObject::Create("collectPage", GameObject::Create("Canvas"));
    for (const char* name : {"grid", "awardSlot", "awardHolder"}) at = GameObject::Create(name, at);
    GameObject* obj = GameObject::Create("award", at);
    picture = GameObject::Create("picture", obj)->AddComponent<engine::Image>();
    mark = GameObject::Create("claimed", obj);
    obj->AddComponent<GoldAward>();
    card = obj->AddComponent<GoogleCardAward>();
  }

  engine::Image* picture;
  GameObject* mark;
  GoogleCardAward* card;
};

// The card award of a page: a card bonus attempt and a random amount of gold through the gold
// award beside it.
TEST_F(GoogleCardAwardTest, StartsAnAttemptAndPaysGoldFromItsRange) {
  card->isUnLocked(true);
  EXPECT_EQ(picture->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(mark->activeSelf());

  int attempts = 0;
  g->Add<RewardCard>()->action = [&] { ++attempts; };
  const struct { int min, max; } ranges[] = {{100, 200}, {300, 300}};
  for (const auto& r : ranges) {
    card->min = r.min;
    card->max = r.max;
    for (int i = 0; i < 20; ++i) {
      card->Unlock(world);
      EXPECT_GE(gold->add, r.min);
      EXPECT_LT(gold->add, std::max(r.max, r.min + 1));
      world.Update(0.05f);
      EXPECT_EQ(gold->add, 0) << "booked";
    }
  }
  EXPECT_EQ(attempts, 40);

  // Without the card rewards it still pays its gold.
  g->Remove<RewardCard>();
  const int before = gold->value;
  card->Unlock(world);
  world.Update(0.05f);
  EXPECT_EQ(gold->value, before + 300);
}

}  // namespace
}  // namespace drelmoor
