// The discovery popups after a run: one per new find in the order found, each paying five times
// the find's gold at once, then the finish screen.

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "engine/render/sprite.h"
#include "framework/world.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/progression/prop_count.h"
#include "game/progression/log_gold.h"
#include "game/run/finish/show_finish_ui.h"
#include "game/screens/collection/discover_awake.h"
#include "game/screens/collection/show_discover_ui.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/save_data.h"
#include "game/setup/tables/item_config.h"
#include "game/setup/tables/resouse_config.h"
#include "support/world_fixture.h"

namespace drelmoor {
namespace {

using engine::GameObject;

// Drives the discovery popups from the list of finds to the finish screen, with the gold, the
// store and the gold log as witnesses. The fixture builds the global components and a hidden
// panel, then lets one update run DiscoverAwake, so that a test starts with an empty command
// queue. A test either calls Present, which executes ShowDiscoverUI by hand and leaves what it
// queued to be inspected, or queues the command and steps the world. Continue presses the button,
// which pays the bonus and queues ShowDiscoverUI again for the next find.
class DiscoverTest : public testing::WorldFixture {
 protected:
  DiscoverTest() {
    UseStore();
    gold = g->Add<Gold>();
    gold->value = 100;
    // The run's earnings wait in `add` for the finish screen; the bonus must leave them there.
    gold->add = 40;
    g->Add<Level>();
    g->Add<PropCount>();
    config = g->Add<ItemConfig>();
    g->Add<ResouseConfig>();
    found = g->Add<DiscoveredItems>();
    over = g->Add<OverUI>();
    over->FadeUI = GameObject::Create("overBackdrop");
    // Both the backdrop and the panel start hidden, so finding them active later proves that the
    // popup switched them on.
    over->FadeUI->SetActive(false);

    ui = g->Add<DiscoverUI>();
    GameObject* panel = GameObject::Create("discoverPanel");
    ui->owener = panel;
    ui->item = GameObject::Create("discoverItem", panel)->AddComponent<engine::Image>();
    ui->name = GameObject::Create("discoverName", panel)->AddComponent<engine::Text>();
    ui->bouns = GameObject::Create("discoverBonus", panel)->AddComponent<engine::Text>();
    ui->specal = GameObject::Create("discoverTag", panel)->AddComponent<engine::Image>();
    ui->continueBtn = GameObject::Create("discoverContinue", panel)->AddComponent<engine::Button>();
    panel->SetActive(false);
    // The popup test asserts that the item and tag images hold a sprite, so both tags and the
    // pictures of its three finds are registered here.
    for (const char* path : {"Texture/new_tag", "Texture/rare_tag", "Texture/items/Diamonds_ui_h",
                             "Texture/items/gold_ui_h", "Texture/items/humanskull_ui_h"})
      e.resources().AddSprite(path, engine::Sprite::Solid(path, 4, 4, {1, 1, 1, 1}));

    // The hook is static and captures this fixture, so the destructor has to clear it, or a later
    // test could call into a destroyed object.
    LogGold::service = [this](const std::string& event, const std::string&, int v) {
      logged.emplace_back(event, v);
    };
    world.AddCommand<DiscoverAwake>();
    world.Update(0.02f);
  }
  ~DiscoverTest() override { LogGold::service = nullptr; }

  // Presents the first find (or ends the popups) outside the queue; tells what it queued.
  std::vector<const std::type_info*> Present() {
    ShowDiscoverUI show;
    show.world(&world);
    show.global(g);
    show.Execute();
    return testing::QueuedTypes(world);
  }
  bool QueuedOnly(const std::type_info& type) {
    // The size is compared first, so an empty queue gives false without reading element 0.
    auto queued = testing::QueuedTypes(world);
    return queued.size() == 1 && *queued[0] == type;
  }
  bool Queued(const std::type_info& type) {
    for (const std::type_info* t : testing::QueuedTypes(world))
      if (*t == type) return true;
    return false;
  }
  void Continue() { ui->continueBtn->onClick.Invoke(); }

  std::shared_ptr<Gold> gold;
  std::shared_ptr<ItemConfig> config;
  std::shared_ptr<DiscoveredItems> found;
  std::shared_ptr<OverUI> over;
  std::shared_ptr<DiscoverUI> ui;
  // Event name and amount of each logged call, in call order; the middle string argument is
  // dropped.
  std::vector<std::pair<std::string, int>> logged;
};

TEST_F(DiscoverTest, WithoutNewFindsTheFinishScreenComesStraightAway) {
  Present();
  EXPECT_TRUE(QueuedOnly(typeid(ShowFinishUI)));
  EXPECT_FALSE(ui->owener->activeSelf());
  // A stray press pays nothing.
  Continue();
  EXPECT_EQ(gold->value, 100);
  EXPECT_TRUE(logged.empty());
  EXPECT_FALSE(Queued(typeid(SaveData)));
}

TEST_F(DiscoverTest, ThreeNewFindsShowThreePopupsInOrderEachPayingFiveTimesItsGold) {
  using enum ItemType;
  found->discovers = {diamond1, gold2, humanskull};
  struct Shown {
    const char* name;
    // The find's own gold, before the factor of five: 25 pays 125, 90 pays 450 and 100 pays 500,
    // taking the balance from 100 through 225 and 675 to 1175.
    int gold;
    const char* tag;
  };
  // humanskull is rare as well as new: the rare tag wins.
  const Shown expected[] = {{"<b>DIAMONDS</b>", 25, "Texture/new_tag"},
                            {"<b>GOLD</b>", 90, "Texture/new_tag"},
                            {"<b>HUMANSKULL</b>", 100, "Texture/rare_tag"}};
  // The expected tags hold only if the item table rates these finds this way, so a changed table
  // stops the test here.
  ASSERT_FALSE(config->isRare(diamond1));
  ASSERT_FALSE(config->isRare(gold2));
  ASSERT_TRUE(config->isRare(humanskull));

  world.AddCommand<ShowDiscoverUI>();
  int balance = gold->value;
  // Nothing has been paid before the first popup, so the store is seeded with the opening balance
  // for the first pass of the loop.
  store().SetInt(Keys::Gold(), balance);
  for (const Shown& s : expected) {
    SCOPED_TRACE(s.name);
    world.Update(0.02f);
    // Each bonus paid so far is in the store by the time the next popup is up.
    EXPECT_EQ(store().GetInt(Keys::Gold()), balance);
    // An empty queue shows that the popup waits for a press instead of moving on by itself.
    EXPECT_TRUE(world.cmdSystems().empty());
    EXPECT_TRUE(ui->owener->activeSelf());
    EXPECT_TRUE(over->FadeUI->activeSelf());
    EXPECT_EQ(ui->name->text, s.name);
    EXPECT_EQ(ui->bouns->text, "<b>+" + std::to_string(5 * s.gold) + "$</b>");
    ASSERT_TRUE(ui->specal->sprite);
    EXPECT_EQ(ui->specal->sprite->name(), s.tag);
    ASSERT_TRUE(ui->item->sprite);
    // A second press in the same frame pays once.
    Continue();
    Continue();
    balance += 5 * s.gold;
    EXPECT_EQ(gold->value, balance);
    EXPECT_EQ(gold->add, 40);
    EXPECT_EQ(logged.back(), (std::pair<std::string, int>{"AddGold", 5 * s.gold}));
    EXPECT_TRUE(Queued(typeid(ShowDiscoverUI)));
  }
  // Six presses, three log entries.
  EXPECT_EQ(logged.size(), 3u);
  EXPECT_TRUE(found->discovers.empty());
  // The last press queued one more ShowDiscoverUI; with the list empty it hides the panel, and the
  // last bonus reaches the store in the same update.
  world.Update(0.02f);
  EXPECT_FALSE(ui->owener->activeSelf());
  EXPECT_EQ(store().GetInt(Keys::Gold()), balance);
}

TEST_F(DiscoverTest, ABonusPastTheTopOfTheBalanceHoldsItThere) {
  found->discovers = {ItemType::humanskull};
  // The bonus is 500 with room for only 10, so a plain int addition would overflow.
  gold->value = std::numeric_limits<int>::max() - 10;
  Present();
  Continue();
  world.Update(0.02f);
  EXPECT_EQ(gold->value, std::numeric_limits<int>::max());
  EXPECT_EQ(store().GetInt(Keys::Gold()), std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace drelmoor
