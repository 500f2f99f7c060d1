/*
 * Fills the map-unlocked screen from the current level's map data, hides the finish panel and
 * starts the opening animation; texts and images that are not set are skipped.
 */
#include "game/progression/show_lv_up_ui.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "game/progression/animate_ui.h"
#include "game/run/over_ui.h"

namespace drelmoor {

std::string ShowLvUpUI::PicturePath(int number) {
  return "Texture/Bgs/Unlock" + std::to_string(number);
}

void ShowLvUpUI::Execute() {
  Entity& g = *global();
  LvUpUI& ui = g.Need<LvUpUI>();
  ui.active(true);
  const MapConfig& config = g.Need<MapConfig>();
  // Keeps a damaged level inside the map table: 9 becomes index 6, shown as map 7 with picture
  // "Unlock7".
  const int v = std::clamp(g.Need<Level>().value, 0, Level::MAX - 1);
  const MapData& map = config.GetMap(v);
  if (auto* t = ui.idTxt.get()) t->text = std::to_string(v + 1);
  if (auto* t = ui.maxmeterTxt.get()) t->text = std::to_string(map.max() - 1);
  if (auto* t = ui.nameTxt.get()) t->text = map.name;
  // A missing picture shows nothing rather than another map's.
  if (auto* image = ui.bg.get())
    image->sprite = engine::Engine::Get().resources().LoadSprite(PicturePath(v + 1));
  if (auto over = g.Get<OverUI>())
    if (engine::GameObject* panel = over->interalOverUI.get()) panel->SetActive(false);
  AnimateUI::Animate(*world(), ui.parent.get());
}

}  // namespace drelmoor
