#include "game/screens/start/show_map.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/media/animator.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/progression/level.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

// Entry `i` of `paths`, or empty.
const std::string* Path(const std::vector<std::string>& paths, size_t i) {
  return i < paths.size() ? &paths[i] : nullptr;
}

// Gives `image` the picture at `path` (a missing file shows nothing); no path leaves it as is.
void Dress(engine::Image* image, const std::string* path) {
  if (!image || !path) return;
  image->sprite = engine::Engine::Get().resources().LoadSprite(*path);
}

// The image the button draws itself with.
engine::Image* ImageOf(engine::Button* button) {
  return button ? button->gameObject()->GetComponent<engine::Image>() : nullptr;
}

void SetShown(engine::GameObject* tip, bool shown) {
  if (!tip) return;
  if (auto* animator = tip->GetComponent<engine::Animator>())
    animator->SetBool(ShowMap::kIsShow, shown);
}

}  // namespace

void ShowMap::Execute() {
  const EntityPtr& g = global();
  MapUI& map = g->Need<MapUI>();
  const LvData& data = g->Need<LvData>();
  if (auto toucher = g->Get<Toucher>()) toucher->Enable = false;
  map.active(true);

  auto level = g->Get<Level>();
  const int current = level ? level->value : 0;
  const int n = int(map.btns.size());
  for (int i = 0; i < n; ++i) {
    const size_t p = size_t(n - 1 - i);
    const bool unlocked = i < int(data.unlocked.size()) && data.unlocked[size_t(i)];
    engine::Button* button = map.btns[p].get();
    engine::Image* island = p < map.ilends.size() ? map.ilends[p].get() : nullptr;
    if (unlocked) {
      Dress(island, Path(map.models, size_t(i)));
      if (i == current) {
        Dress(ImageOf(button), Path(map.btnSps, MapUI::kCurrentButton));
        showTip(map, int(p), i);
      } else {
        Dress(ImageOf(button), Path(map.btnSps, MapUI::kUnlockedButton));
      }
    } else {
      Dress(ImageOf(button), Path(map.btnSps, MapUI::kLockedButton));
      Dress(island, Path(map.lockedSps, p % 2));
    }
    if (island && island->sprite) island->SetNativeSize();
    if (button) button->interactable(unlocked);
  }

  const int m = int(data.unlocked.size());
  for (int j = 0; j + 1 < m; ++j) {
    const size_t r = size_t(m - j - 2);
    if (r >= map.roads.size()) continue;
    const bool open = data.unlocked[size_t(j)] && data.unlocked[size_t(j + 1)];
    Dress(map.roads[r].get(), Path(open ? map.unlockedRoadSps : map.lockedRoadSps, size_t(j % 2)));
  }
}

void ShowMap::showTip(MapUI& map, int idx, int i) {
  engine::GameObject* tip = map.tipHead.get();
  engine::Button* button =
      idx >= 0 && size_t(idx) < map.btns.size() ? map.btns[size_t(idx)].get() : nullptr;
  if (!tip || !button) return;
  engine::GameObject* target = button->gameObject();
  if (tip->parent() == target) {
    SetShown(tip, true);
    return;
  }
  SetShown(tip, false);
  engine::ObjectRef tipRef(tip);
  engine::ObjectRef targetRef(target);
  const float x = i % 2 == 1 ? kTipOffsetX : -kTipOffsetX;
  WorldEx::Wait(*world(), kTipHop, [tipRef, targetRef, x] {
    engine::GameObject* t = tipRef.get();
    engine::GameObject* b = targetRef.get();
    if (!t || !b) return;
    // Placed against the button as it is when the marker lands, so a drag of the scroll while
    // the marker is hidden does not leave it beside the button's old place.
    t->SetParent(b, false);
    t->localPosition({x, kTipOffsetY, 0});
    SetShown(t, true);
  });
}

}  // namespace drelmoor
