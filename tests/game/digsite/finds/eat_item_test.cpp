// Eating the find of the miner's cell: the gold label, the sounds and vibrations, and the blast
// of an explosive with its chain.

#include "game/digsite/finds/eat_item.h"

#include <gtest/gtest.h>

#include "game/screens/sound/sound_id.h"
#include "support/finds_fixture.h"

namespace drelmoor {
namespace {

class EatItemTest : public FindsFixture {
 protected:
  // Runs EatItem as the dig step queues it, on the cell at (x, y).
  void EatAt(int x, int y) {
    player->curPos = {x, y};
    world.AddCommand<EatItem>();
    world.Update(1.0f / 60);
  }
};

TEST_F(EatItemTest, EachKindOfCellVibratesItsOwnLength) {
  const int flashing = 2 * config->GetGold(ItemType::copper2);
  struct Case {
    const char* what;
    std::optional<ItemType> type;
    int worth;
    int64_t vibration;
  } cases[] = {
      {"flashing find", ItemType::copper2, flashing, 30},
      {"plain find", ItemType::copper2, config->GetGold(ItemType::copper2), 80},
      {"empty cell", std::nullopt, 0, 30},
      {"explosive", ItemType::Tnt, 0, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vibrations.clear();
    grounds->values.clear();
    Cell(5, 5, c.type, c.worth);
    EatAt(5, 5);
    EXPECT_EQ(vibrations, std::vector<int64_t>{c.vibration});
  }
}

TEST_F(EatItemTest, APlainFindBecomesAPlainGoldLabelBesideIt) {
  income->Mutl = 2;
  EntityPtr cell = Cell(1, 0, ItemType::copper2, 40);
  engine::GameObject* find = FindObject(cell);
  SoundUtility::Play(SoundId::digGround, false, 1);
  EatAt(1, 0);

  EXPECT_FALSE(cell->Has<Item>());
  EXPECT_TRUE(find->destroyRequested());
  EXPECT_EQ(Playing(SoundId::digGround), 0);
  EXPECT_EQ(Playing(SoundId::digMenual1), 1);

  auto labels = Labels();
  ASSERT_EQ(labels.size(), 1u);
  const EntityPtr& label = labels[0];
  EXPECT_EQ(label->Get<Item>()->itemType, ItemType::copper2);
  EXPECT_EQ(label->Get<Item>()->gold, 80);
  auto ui = label->Get<ItemGoldUI>();
  EXPECT_EQ(ui->gold->text, "80");
  EXPECT_TRUE(ui->gold->gameObject()->activeSelf());
  EXPECT_FALSE(ui->gold_outline->gameObject()->activeSelf());
  // Cell (1, 0) lies 1.45 units left of and below the camera: 145 logical pixels from the
  // screen's centre, and the miner digs to the right.
  engine::Vec3 start = label->Get<Position>()->value;
  EXPECT_NEAR(start.x, -145 + 20, 0.01);
  EXPECT_NEAR(start.y, -145, 0.01);
  EXPECT_EQ(label->Get<RenderdObject>()->value->parent(), canvas);
}

TEST_F(EatItemTest, DiggingLeftStartsTheLabelLeftOfTheFind) {
  player->sign = -1;
  Cell(0, 0, ItemType::iron1, 20);
  EatAt(0, 0);
  ASSERT_EQ(Labels().size(), 1u);
  EXPECT_NEAR(Labels()[0]->Get<Position>()->value.x, -15, 0.01);
}

TEST_F(EatItemTest, AnExplosiveOpensItsBlockAndSetsOffAnotherInIt) {
  EntityPtr tnt = Cell(0, 0, ItemType::Tnt);
  EntityPtr amber = Cell(0, 1, ItemType::amber, 200);
  EntityPtr empty1 = Cell(0, 2);
  EntityPtr empty2 = Cell(1, 0);
  EntityPtr tnt2 = Cell(1, 1, ItemType::Tnt);
  EntityPtr copper = Cell(2, 1, ItemType::copper2, 40);
  EntityPtr iron = Cell(3, 3, ItemType::iron1, 20);  // only in the second explosive's block
  EntityPtr outside = Cell(3, 0, ItemType::zinc1, 30);
  EatAt(0, 0);

  // The first blast, its empty cells, the second blast; then (2, 1), emptied by the second
  // blast, is met again as an empty cell of the first block. Missing cells are skipped.
  EXPECT_EQ(vibrations, (std::vector<int64_t>{100, 30, 30, 100, 30}));
  EXPECT_EQ(Playing(SoundId::TNT), 2);
  EXPECT_EQ(SoundUtility::sources[SoundId::digMenual1].size(), 0u);

  for (const EntityPtr& c : {tnt, amber, empty1, empty2, tnt2, copper, iron}) {
    EXPECT_TRUE(c->Has<Digged>());
    EXPECT_FALSE(c->Has<Item>());
  }
  EXPECT_TRUE(FindObject(tnt)->destroyRequested());
  EXPECT_TRUE(FindObject(tnt2)->destroyRequested());
  EXPECT_FALSE(outside->Has<Digged>());
  EXPECT_TRUE(outside->Has<Item>());

  auto labels = Labels();
  ASSERT_EQ(labels.size(), 3u);
  const ItemType kinds[] = {ItemType::amber, ItemType::copper2, ItemType::iron1};
  for (size_t i = 0; i < labels.size(); ++i) {
    EXPECT_EQ(labels[i]->Get<Item>()->itemType, kinds[i]);
    auto ui = labels[i]->Get<ItemGoldUI>();
    EXPECT_TRUE(ui->gold_outline->gameObject()->activeSelf());
    EXPECT_FALSE(ui->gold->gameObject()->activeSelf());
  }
}

TEST_F(EatItemTest, OddCellsEndQuietly) {
  // No grid entry where the miner stands.
  EatAt(9, 9);
  EXPECT_TRUE(vibrations.empty());

  // A find in a cell whose object went back to the pool stays untouched.
  EntityPtr pooled = Cell(2, 2, ItemType::amber, 200);
  pooled->Get<RenderdObject>()->value = nullptr;
  EatAt(2, 2);
  EXPECT_TRUE(pooled->Has<Item>());
  EXPECT_TRUE(Labels().empty());

  // A kind without a picture still pays, with a label without a picture.
  names->itemName.erase(ItemType::bigcrystal);
  Cell(3, 3, ItemType::bigcrystal, 130);
  EatAt(3, 3);
  ASSERT_EQ(Labels().size(), 1u);
  EXPECT_EQ(Labels()[0]->Get<ItemGoldUI>()->image->sprite, nullptr);

  // Without the label template the find is still taken and nothing is collected.
  collection->values.clear();
  config->goldPrefab = nullptr;
  EntityPtr cell = Cell(4, 4, ItemType::iron1, 20);
  EatAt(4, 4);
  EXPECT_FALSE(cell->Has<Item>());
  EXPECT_TRUE(Labels().empty());
}

}  // namespace
}  // namespace drelmoor
