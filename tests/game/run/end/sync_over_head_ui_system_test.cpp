// The entries of the run's result list show their count and their tag.

#include "game/run/end/sync_over_head_ui_system.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/world.h"

namespace drelmoor {
namespace {

// Builds one entity per case with its data in HeadInfo and its widgets in OverHeadPrefabUI, then
// lets a single update copy the data to the widgets. Being new or rare is enough for the tag, and
// being both changes nothing more.
TEST(SyncOverHeadUISystemTest, EachEntryShowsItsCountAndATagOnlyWhenNewOrRare) {
  struct Case {
    int value;
    bool isNew, isRare;
    const char* text;
    bool tagged;
  };
  const Case cases[] = {
      {1, false, false, "<b>x1</b>", false},
      {3, true, false, "<b>x3</b>", true},
      {12, false, true, "<b>x12</b>", true},
      {2, true, true, "<b>x2</b>", true},
  };
  engine::Engine e;
  World world;
  world.AddUpdate<SyncOverHeadUISystem>();
  struct Entry {
    std::shared_ptr<HeadInfo> info;
    engine::Text* num;
    engine::GameObject* tag;
  };
  std::vector<Entry> entries;
  for (const Case& c : cases) {
    EntityPtr entity = world.AddEntity();
    auto info = entity->Add<HeadInfo>();
    info->value = c.value;
    info->isNew = c.isNew;
    info->isRare = c.isRare;
    auto ui = entity->Add<OverHeadPrefabUI>();
    engine::GameObject* root = engine::GameObject::Create("entry");
    ui->num = engine::GameObject::Create("num", root)->AddComponent<engine::Text>();
    engine::GameObject* tag = engine::GameObject::Create("tag", root);
    // The tag starts in the opposite of the wanted state, so each case passes only if the system
    // really switches it, on or off.
    tag->SetActive(!c.tagged);
    ui->headImage = tag->AddComponent<engine::Image>();
    // Entries are stored in the order of the cases, so one index serves both below. Keeping info
    // allows the count to be changed after the first update.
    entries.push_back({info, ui->num.get(), tag});
  }
  world.Update(0.02f);
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(entries[i].num->text, cases[i].text);
    EXPECT_EQ(entries[i].tag->activeSelf(), cases[i].tagged);
  }

  // Later finds of a kind count up on the next frame.
  entries[0].info->value = 4;
  world.Update(0.02f);
  EXPECT_EQ(entries[0].num->text, "<b>x4</b>");
}

}  // namespace
}  // namespace drelmoor
