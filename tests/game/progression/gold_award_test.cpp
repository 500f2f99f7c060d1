// The collection book's gold award: its claimed look, the "+amount" label and the booking.

#include "game/progression/gold_award.h"

#include <memory>

#include "content/main_scene/templates.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/errors.h"
#include "game/setup/progress/keys.h"
#include "support/economy_fixture.h"
#include "game/progression/item_gold_ui.h"

namespace drelmoor {
namespace {

using engine::GameObject;

// Covers a gold award from its claimed look to the booked balance. Unlock puts the amount into the
// pending gold and pops a label over the panel; the next world update books and saves the gold,
// and later frames move the label and remove it. The label comes from a registered template, which
// each test adds only if it needs it.
class GoldAwardTest : public testing::EconomyFixture {
 protected:
  GoldAwardTest() {
    AddMotionSystems();
    // The book's panel, three levels between it and the award.
    panel = GameObject::Create("collectPage", GameObject::Create("Canvas"));
    GameObject* at = panel;
    // Each new object becomes the parent of the next, so the award ends up under awardHolder, four
    // levels below the panel.
    for (const char* name : {"grid", "awardSlot", "awardHolder"}) at = GameObject::Create(name, at);
    GameObject* obj = GameObject::Create("award", at);
    picture = GameObject::Create("picture", obj)->AddComponent<engine::Image>();
    mark = GameObject::Create("claimed", obj);
    award = obj->AddComponent<GoldAward>();
  }
  // The scene's templates, the gold label among them.
  void WithLabelTemplate() { content::RegisterTemplates(e.resources()); }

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
  // Unlock leaves the gold pending; the balance changes only in the update below.
  EXPECT_EQ(gold->add, 500);

  world.Update(0.05f);
  EXPECT_EQ(gold->value, 1500);
  EXPECT_EQ(gold->add, 0);
  EXPECT_EQ(store().GetInt(Keys::Gold(), -1), 1500);

  // The panel held only the grid, so the label is its second child, not a child of the award.
  ASSERT_EQ(panel->childCount(), 2);
  GameObject* label = panel->GetChild(1);
  auto* adapter = label->GetComponent<ItemGoldUIAdapter>();
  ASSERT_TRUE(adapter && adapter->value);
  const ItemGoldUI& parts = *adapter->value;
  engine::Text* outline = parts.gold_outline.get();
  ASSERT_TRUE(outline);
  EXPECT_EQ(outline->text, "+500");
  EXPECT_TRUE(outline->gameObject()->activeSelf());
  EXPECT_EQ(outline->alignment, engine::TextAnchor::MiddleCenter);
  EXPECT_EQ(outline->gameObject()->localPosition(), (engine::Vec3{0, 0, 0}));
  EXPECT_FALSE(parts.gold->gameObject()->activeSelf());
  EXPECT_FALSE(parts.image->gameObject()->activeSelf());
  EXPECT_EQ(label->localPosition(), (engine::Vec3{0, 800, 0}));

  // Pops in (0.3 s) at 1.5, rises to 1300 in 0.8 s, then goes with its object.
  engine::ObjectRef shown = label;
  // Eight frames of 0.05 s make 0.4 s, enough to finish the pop.
  Frames(8);
  EXPECT_FLOAT_EQ(label->localScale().x, 1.5f);
  // Another 1.5 s outlasts the rise.
  Frames(30);
  EXPECT_FALSE(shown);
  EXPECT_EQ(world.GetEntities<ItemGoldUI>().size(), 0u);
}

TEST_F(GoldAwardTest, AMissingLabelTemplateStopsTheClaimBeforeAnyGold) {
  award->add = 500;
  EXPECT_THROW(award->Unlock(world), NotFoundEntitiyPrefabException);
  EXPECT_EQ(gold->add, 0);
  // An empty queue shows that the claim stopped before any booking was scheduled.
  EXPECT_TRUE(world.cmdSystems().empty());
}

}  // namespace
}  // namespace drelmoor
