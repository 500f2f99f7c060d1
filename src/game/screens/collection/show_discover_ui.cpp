/*
 * Shows the front find of the list, or ends the sequence when the list is empty. It does not
 * remove the find: the continue button's listener, set up by DiscoverAwake, pays and erases it and
 * then queues this command again, so the popup steps through the finds one press at a time.
 */
#include "game/screens/collection/show_discover_ui.h"

#include <cctype>
#include <string>

#include "engine/core/engine.h"
#include "framework/world.h"
#include "game/progression/animate_ui.h"
#include "game/run/finish/show_finish_ui.h"
#include "game/screens/collection/discover_awake.h"
#include "game/setup/tables/item_config.h"
#include "game/setup/tables/resouse_config.h"

namespace drelmoor {
namespace {

// The cast to unsigned char matters: `toupper` is undefined for a negative char other than EOF.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

void ShowDiscoverUI::Execute() {
  const EntityPtr& g = global();
  auto& found = g->Need<DiscoveredItems>();
  auto& ui = g->Need<DiscoverUI>();
  auto& over = g->Need<OverUI>();
  if (found.discovers.empty()) {
    world()->AddCommand<ShowFinishUI>();
    ui.presenting = false;
    ui.active(false);
    return;
  }
  ui.active(true);
  // The continue listener ignores presses until this is set, and clears it when it pays.
  ui.presenting = true;
  if (engine::GameObject* dim = over.FadeUI.get()) dim->SetActive(true);

  const ItemType find = found.discovers.front();
  auto names = g->Get<ResouseConfig>();
  auto config = g->Get<ItemConfig>();
  // Without the config component, a default-built one supplies the base path.
  const std::string base = names ? names->baseTexPath : ResouseConfig().baseTexPath;
  // The picture and the name come from the texture name's stem ("amber1" → "amber"); a kind
  // without a texture name keeps the popup's picture and shows its kind's name.
  std::string stem = ItemTypeName(find);
  bool hasTexture = false;
  if (names) {
    if (auto it = names->itemName.find(find); it != names->itemName.end() && !it->second.empty()) {
      // Cuts exactly one character, whatever it is; the check for an empty name keeps `size() - 1`
      // from wrapping around.
      stem = it->second.substr(0, it->second.size() - 1);
      hasTexture = true;
    }
  }
  engine::Resources& resources = engine::Engine::Get().resources();
  if (engine::Image* image = ui.item.get(); image && hasTexture) {
    if (auto sprite = resources.LoadSprite(base + "/items/" + stem + "_ui_h")) {
      image->sprite = sprite;
      image->SetNativeSize();
    }
  }
  if (engine::Text* name = ui.name.get()) name->text = "<b>" + Upper(stem) + "</b>";
  if (engine::Text* bonus = ui.bouns.get()) {
    // Uses the same factor and the same fallback of 0 as the payment, so label and payout agree: a
    // find worth 30 shows "+150$".
    const int gold = config ? config->GetGold(find) : 0;
    bonus->text = "<b>+" + std::to_string(DiscoverAwake::kBonusTimes * gold) + "$</b>";
  }
  if (engine::Image* tag = ui.specal.get()) {
    // Without the item config the find gets the "NEW" tag.
    const bool rare = config && config->isRare(find);
    if (auto sprite = resources.LoadSprite(base + (rare ? "/rare_tag" : "/new_tag")))
      tag->sprite = sprite;
  }
  AnimateUI::Animate(*world(), ui.owener.get());
}

}  // namespace drelmoor
