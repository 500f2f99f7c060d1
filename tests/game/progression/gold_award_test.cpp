// The collection book's gold award: its claimed look, the "+amount" label and the booking.

#include "game/progression/gold_award.h"

#include <memory>

#include "economy_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/errors.h"
#include "framework/scene_entity.h"
#include "game/ports/reward_card.h"
#include "game/progression/item_gold_ui.h"
#include "game/screens/collection/google_card_award.h"
#include "game/setup/progress/keys.h"
#include "toolkit/sync/sync_adapters.h"
#include "toolkit/tweens/tween_adapters.h"

namespace drelmoor {
namespace {

using engine::GameObject;

// The gold label as the scene builds it: a scene entity with its parts below it.
GameObject* BuildLabel(GameObject* parent) {
  GameObject* root = GameObject::Create("goldUI", parent);
  root->AddComponent<SceneEntity>();
  root->AddComponent<PositionAdapter>();
  root->AddComponent<ScaleAdapter>();
  root->AddComponent<RenderdObjectAdapter>();
  root->AddComponent<MoveToAdapter>();
  root->AddComponent<ScaleToAdapter>();
  root->AddComponent<ActiveAdapter>();
  auto parts = std::make_shared<ItemGoldUI>();
  parts->image = GameObject::Create("item", root)->AddComponent<engine::Image>();
  parts->gold = GameObject::Create("gold", root)->AddComponent<engine::Text>();
  GameObject* outline = GameObject::Create("outline", root);
  outline->localPosition({100, 5, 0});
  outline->SetActive(false);
  parts->gold_outline = outline->AddComponent<engine::Text>();
  root->AddComponent<ItemGoldUIAdapter>()->value = parts;
  return root;
}

class GoldAwardTest : public testing::EconomyFixture {
 protected:
  GoldAwardTest() {
    AddMotionSystems();
    // The book's panel, three levels between it and the award.
    panel = GameObject::Create("collectPage", GameObject::Create("Canvas"));
    GameObject* at = panel;
    for (const char* name : {"grid", "awardSlot", "awardHolder"}) at = GameObject::Create(name, at);
    GameObject* obj = GameObject::Create("award", at);
    picture = GameObject::Create("picture", obj)->AddComponent<engine::Image>();
    mark = GameObject::Create("claimed", obj);
    award = obj->AddComponent<GoldAward>();
  }
  void WithLabelTemplate() {
    e.resources().RegisterTemplate(GoldAward::kLabelTemplate, BuildLabel);
  }

  GameObject* panel;
  engine::Image* picture;
  GameObject* mark;
  GoldAward* award;
};

TEST_F(GoldAwardTest, TheClaimedLookIsGrayWithTheMark) {
  award->isUnLocked(true);
  EXPECT_EQ(picture->color, (engine::Color{0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(mark->activeSelf());
  award->isUnLocked(false);
  EXPECT_EQ(picture->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_FALSE(mark->activeSelf());
}

TEST_F(GoldAwardTest, ClaimingBooksTheGoldAndPopsItsLabelOverThePanel) {
  WithLabelTemplate();
  gold->value = 1000;
  award->add = 500;
  award->Unlock(world);
  EXPECT_EQ(gold->add, 500);

  world.Update(0.05f);
  EXPECT_EQ(gold->value, 1500);
  EXPECT_EQ(gold->add, 0);
  EXPECT_EQ(store().GetInt(Keys::Gold(), -1), 1500);

  ASSERT_EQ(panel->childCount(), 2);
  GameObject* label = panel->GetChild(1);
  auto* outline = label->Find("outline")->GetComponent<engine::Text>();
  EXPECT_EQ(outline->text, "+500");
  EXPECT_TRUE(outline->gameObject()->activeSelf());
  EXPECT_EQ(outline->alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(outline->gameObject()->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_FALSE(label->Find("gold")->activeSelf());
  EXPECT_FALSE(label->Find("item")->activeSelf());
  EXPECT_EQ(label->localPosition(), (engine::Vec3{0, 800, 0}));

  // Pops in (0.3 s) at 1.5, rises to 1300 in 0.8 s, then goes with its object.
  engine::ObjectRef shown = label;
  Frames(8);
  EXPECT_FLOAT_EQ(label->localScale().x, 1.5f);
  Frames(30);
  EXPECT_FALSE(shown);
  EXPECT_EQ(world.GetEntities<ItemGoldUI>().size(), 0u);
}

TEST_F(GoldAwardTest, AMissingLabelTemplateStopsTheClaimBeforeAnyGold) {
  award->add = 500;
  EXPECT_THROW(award->Unlock(world), NotFoundEntitiyPrefabException);
  EXPECT_EQ(gold->add, 0);
  EXPECT_TRUE(world.cmdSystems().empty());
}

// The card award of a page: a card bonus attempt and a random amount of gold through the gold
// award beside it.
TEST_F(GoldAwardTest, TheCardAwardStartsAnAttemptAndPaysGoldFromItsRange) {
  WithLabelTemplate();
  auto* card = award->gameObject()->AddComponent<GoogleCardAward>();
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
