// The auto-dig counter and its video sign.

#include "game/screens/hud/sync_auto_dig_limit_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "framework/world.h"

namespace drelmoor {
namespace {

using engine::GameObject;

// Steps the system through several counts and checks the label and which of two signs is visible.
// The counter and the video sign are exclusive: exactly one is active after each update.
TEST(SyncAutoDigLimitSystemTest, NoUseLeftShowsTheVideoSignAnyOtherCountTheCounter) {
  engine::Engine e;
  World world;
  auto g = world.GetGlobal(0);
  auto limit = g->Add<AutoDigLimit>();
  auto ui = g->Add<AutoDigUI>();
  GameObject* bg = GameObject::Create("autoDigCount");
  ui->bg = bg;
  ui->limitTxt = GameObject::Create("autoDigLimit", bg)->AddComponent<engine::Text>();
  GameObject* video = GameObject::Create("autoDigVideo");
  ui->video = video;
  world.AddUpdate<SyncAutoDigLimitSystem>();
  struct Case {
    int cur;
    const char* text;
    bool counter;
  };
  // Zero alone brings up the video sign; -1 still shows the counter, so a test for `cur <= 0`
  // would fail here. The last two cases also show the counter coming back after it was hidden.
  for (const Case& c : {Case{3, "3/5", true}, Case{0, "0/5", false}, Case{-1, "-1/5", true},
                        Case{1, "1/5", true}}) {
    limit->cur = c.cur;
    world.Update(0.016f);
    EXPECT_EQ(ui->limitTxt->text, c.text);
    EXPECT_EQ(ui->limitTxt->gameObject()->activeSelf(), c.counter) << c.cur;
    EXPECT_EQ(bg->activeSelf(), c.counter) << c.cur;
    EXPECT_EQ(video->activeSelf(), !c.counter) << c.cur;
  }
}

}  // namespace
}  // namespace drelmoor
