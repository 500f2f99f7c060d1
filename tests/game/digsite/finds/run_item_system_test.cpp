// The result flight: one label per interval, the gold it pays, the result list with one entry
// per kind, and the discoveries it registers.

#include "game/digsite/finds/run_item_system.h"

#include <gtest/gtest.h>

#include "engine/ui/grid_layout_group.h"
#include "game/screens/collection/discovered_items.h"
#include "game/screens/sound/sound_id.h"
#include "game/setup/progress/keys.h"
#include "support/finds_fixture.h"
#include "toolkit/animators/time_count_system.h"
#include "toolkit/tweens/move_to_system.h"
#include "toolkit/tweens/scale_to.h"

namespace drelmoor {
namespace {

inline constexpr const char* kEntry = "Prefabs/overHeadPrefab";

// A result list entry: picture (0), count (1), tag (2) with the template's own picture.
engine::GameObject* BuildTestEntry(engine::GameObject* parent) {
  engine::GameObject* root = engine::GameObject::Create("overHead", parent);
  engine::GameObject* item = engine::GameObject::Create("item", root);
  item->AddComponent<engine::RectTransform>();
  item->AddComponent<engine::Image>();
  engine::GameObject::Create("num", root)->AddComponent<engine::Text>();
  engine::GameObject::Create("tag", root)->AddComponent<engine::Image>()->sprite =
      engine::Sprite::Solid("templateTag", 4, 4, {1, 1, 1, 1});
  return root;
}

class RunItemSystemTest : public FindsFixture {
 protected:
  RunItemSystemTest() {
    e.resources().RegisterTemplate(kEntry, BuildTestEntry);
    engine::GameObject* grid = engine::GameObject::Create("grid", canvas);
    layout = grid->AddComponent<engine::GridLayoutGroup>();
    list = g->Add<OverHeadUI>();
    list->headPrefab = e.resources().LoadTemplate(kEntry);
    list->layoutGroup = layout;
    discovered = g->Add<DiscoveredItems>();
    world.AddUpdate<TimeCountSystem>();
    world.AddUpdate<RunItemSystem>();
    world.AddUpdate<MoveToSystem>();
  }

  // A label as the run leaves it: hidden under the canvas, its flight over and out of the world
  // (`landed`), or still in the world when the run ended during its flight.
  EntityPtr Label(ItemType type, int worth, bool landed = true) {
    EntityPtr label = world.AddEntity();
    auto found = label->Add<Item>();
    found->itemType = type;
    found->gold = worth;
    engine::GameObject* obj = engine::GameObject::Create("goldUI", canvas);
    obj->SetActive(false);
    label->Add<RenderdObject>()->value = obj;
    label->Add<Active>();
    if (landed) world.RemoveEntity(*label);
    return label;
  }
  // Starts the flight of `labels`, one every `interval` seconds.
  void Start(std::vector<EntityPtr> labels, float interval) {
    g->Add<ItemRun>()->items = std::move(labels);
    g->Add<TimeCount>()->time = interval;
  }
  // The entries' pictures in the grid's child order.
  std::vector<std::string> GridPictures() const {
    std::vector<std::string> out;
    for (auto& child : layout->gameObject()->children()) {
      auto& sprite = child->GetChild(0)->GetComponent<engine::Image>()->sprite;
      out.push_back(sprite ? sprite->name() : "");
    }
    return out;
  }
  std::shared_ptr<engine::Sprite> Picture(const std::string& path) {
    auto sprite = engine::Sprite::Solid(path, 8, 8, {1, 1, 1, 1});
    e.resources().AddSprite(path, sprite);
    return sprite;
  }

  engine::GridLayoutGroup* layout = nullptr;
  std::shared_ptr<OverHeadUI> list;
  std::shared_ptr<DiscoveredItems> discovered;
};

TEST_F(RunItemSystemTest, OneLabelFliesPerIntervalAndPaysItsGoldTimesTheRunMultiplier) {
  struct Case {
    float value;
    int mutl;
    int paid;
  } cases[] = {{0, 1, 60}, {0, 2, 120}, {0.5f, 1, 60}, {0.5f, 2, 180}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "value " << c.value << " Mutl " << c.mutl);
    income->value = c.value;
    income->Mutl = c.mutl;
    gold->add = 0;
    std::vector<EntityPtr> labels = {Label(ItemType::iron1, 10),
                                     Label(ItemType::iron1, 20, /*landed=*/false),
                                     Label(ItemType::copper2, 30)};
    Start(labels, 0.1f);
    // At 0.05 s per frame a label leaves every second frame.
    const int idx[] = {0, 1, 1, 2, 2, 3};
    for (int expected : idx) {
      UpdateWorld(1, 0.05f);
      ASSERT_TRUE(g->Has<ItemRun>());
      EXPECT_EQ(g->Get<ItemRun>()->idx, expected);
    }
    UpdateWorld(1, 0.05f);  // the frame after the last label left
    EXPECT_FALSE(g->Has<ItemRun>());
    EXPECT_FALSE(g->Has<TimeCount>());
    UpdateWorld(10, 0.05f);  // the last flight (0.5 s) is over
    EXPECT_EQ(gold->add, c.paid);
    for (const EntityPtr& label : labels) {
      EXPECT_FALSE(label->Get<Active>()->value);
      EXPECT_TRUE(world.HasEntity(label->Id));  // flown in the world, the removal's to take it
    }
    list->Nums.clear();
  }
}

TEST_F(RunItemSystemTest, AFlyingLabelShowsRisesSwellsAndFades) {
  EntityPtr label = Label(ItemType::iron1, 10);
  // What the run's own flight left behind must not hide it during the replay.
  bool hidden = false;
  label->Add<MoveTo>()->To({0, 0, 0}, 5, [&hidden] { hidden = true; });
  Start({label}, 0);
  UpdateWorld(1, 0.01f);

  EXPECT_TRUE(label->Get<RenderdObject>()->value->activeSelf());
  EXPECT_TRUE(label->Get<RenderdObject>()->useLocal);
  const engine::Vec3 at = label->Get<Position>()->value;
  EXPECT_NEAR(at.x, 0, 1e-4);
  EXPECT_NEAR(at.y, -121 + 721 * 0.01f / 0.5f, 1e-3);  // the first hundredth of the rise
  EXPECT_FLOAT_EQ(label->Get<Alpha>()->value, 0.2f);
  EXPECT_FLOAT_EQ(label->Get<FadeIn>()->speed, 2);
  EXPECT_EQ(label->Get<Scale>()->value, engine::Vec3::One());
  auto& steps = label->Get<ScaleTo>()->datas;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(steps[0].end, (engine::Vec3{2, 2, 2}));
  EXPECT_FLOAT_EQ(steps[0].duration, 0.35f);
  EXPECT_EQ(steps[1].end, (engine::Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(steps[1].duration, 0.15f);

  UpdateWorld(12, 0.05f);
  EXPECT_FALSE(hidden);
  EXPECT_EQ(Playing(SoundId::goldLast), 1);
  EXPECT_FALSE(label->Get<Active>()->value);
}

TEST_F(RunItemSystemTest, TheListHoldsOneEntryPerKindAndFillsFromTheLeftFromTheSeventh) {
  const ItemType kinds[] = {ItemType::iron1, ItemType::copper2, ItemType::zinc1,  ItemType::zinc2,
                            ItemType::gold1, ItemType::gold2,   ItemType::silver1};
  std::vector<EntityPtr> labels;
  std::vector<std::string> pictures;
  for (ItemType kind : kinds) {
    pictures.insert(pictures.begin(),
                    Picture("Texture/items/" + names->itemName[kind] + "_ui")->name());
    labels.push_back(Label(kind, 10));
    if (kind == ItemType::iron1) labels.push_back(Label(kind, 10));
  }
  Start(labels, 0);
  UpdateWorld(7, 0.05f);  // both iron labels and five more kinds
  EXPECT_EQ(list->Nums.size(), 6u);
  EXPECT_EQ(layout->childAlignment, engine::TextAnchor::MiddleCenter);
  UpdateWorld(1, 0.05f);
  EXPECT_EQ(layout->childAlignment, engine::TextAnchor::MiddleLeft);

  ASSERT_EQ(list->Nums.size(), 7u);
  EXPECT_EQ(list->Nums[ItemType::iron1]->Get<HeadInfo>()->value, 2);
  EXPECT_EQ(list->Nums[ItemType::silver1]->Get<HeadInfo>()->value, 1);
  // Each new kind goes first, so the grid lists the kinds last found first.
  EXPECT_EQ(GridPictures(), pictures);
  auto ui = list->Nums[ItemType::zinc1]->Get<OverHeadPrefabUI>();
  EXPECT_EQ(ui->itemImage->rectTransform()->sizeDelta(), (engine::Vec2{8, 8}));
  EXPECT_EQ(ui->num->gameObject()->name(), "num");
  EXPECT_EQ(ui->headImage->gameObject()->name(), "tag");
}

TEST_F(RunItemSystemTest, FirstFindsOfAKindAreDiscoveredOnceAndTagged) {
  engine::Store& store = *e.store();
  store.SetInt(Keys::Disover(ItemType::iron1), 0);
  auto rareTag = Picture("Texture/rare_tag");
  auto newTag = Picture("Texture/new_tag");
  Start({Label(ItemType::copper2, 40), Label(ItemType::iron1, 20), Label(ItemType::Tnt, 0),
         Label(ItemType::humanskull, 100), Label(ItemType::copper2, 40)},
        0);
  UpdateWorld(6, 0.05f);

  EXPECT_EQ(discovered->discovers,
            (std::vector<ItemType>{ItemType::copper2, ItemType::humanskull}));
  EXPECT_TRUE(store.HasKey(Keys::Disover(ItemType::copper2)));
  EXPECT_EQ(store.GetInt(Keys::Disover(ItemType::copper2), -1), 0);
  EXPECT_TRUE(store.HasKey(Keys::Disover(ItemType::humanskull)));
  EXPECT_FALSE(store.HasKey(Keys::Disover(ItemType::Tnt)));

  auto info = [&](ItemType t) { return list->Nums[t]->Get<HeadInfo>(); };
  auto tag = [&](ItemType t) { return list->Nums[t]->Get<OverHeadPrefabUI>()->headImage->sprite; };
  EXPECT_TRUE(info(ItemType::copper2)->isNew);
  EXPECT_FALSE(info(ItemType::copper2)->isRare);
  EXPECT_EQ(tag(ItemType::copper2), newTag);
  EXPECT_FALSE(info(ItemType::iron1)->isNew);
  EXPECT_EQ(tag(ItemType::iron1)->name(), "templateTag");
  EXPECT_TRUE(info(ItemType::humanskull)->isNew);
  EXPECT_TRUE(info(ItemType::humanskull)->isRare);
  EXPECT_EQ(tag(ItemType::humanskull), rareTag);
  EXPECT_FALSE(info(ItemType::Tnt)->isNew);

  // The next run finds copper again: known by now.
  list->Nums.clear();
  Start({Label(ItemType::copper2, 40)}, 0);
  UpdateWorld(2, 0.05f);
  EXPECT_FALSE(info(ItemType::copper2)->isNew);
  EXPECT_EQ(discovered->discovers.size(), 2u);
}

TEST_F(RunItemSystemTest, WithoutTheResultListNothingFliesAndAnEmptyFlightEndsAtOnce) {
  g->Remove<OverHeadUI>();
  EntityPtr label = Label(ItemType::iron1, 10);
  Start({label}, 0);
  UpdateWorld(3, 0.05f);
  EXPECT_EQ(g->Get<ItemRun>()->idx, 0);
  EXPECT_FALSE(label->Get<RenderdObject>()->value->activeSelf());

  g->Add(list);
  g->Remove<ItemRun>();
  g->Remove<TimeCount>();
  Start({}, 0.1f);
  UpdateWorld(1, 0.05f);
  EXPECT_FALSE(g->Has<ItemRun>());
  EXPECT_FALSE(g->Has<TimeCount>());
}

}  // namespace
}  // namespace drelmoor
