#pragma once
// The map screen (a component of global entity 0) and its scene adapter: a vertical scroll of
// islands, one per map, joined by roads; a button on each island, the marker head over the
// current map's button, the button that plays the chosen map and the one on the start screen
// that opens the screen.
//
// `ilends` and `btns` list the islands from the top of the scroll down: map i (from the bottom,
// 0-based) is at position n - 1 - i, n being the list's length. `roads` lists the roads from the
// top too: the road between map j and map j + 1 is at position m - j - 2, m being the number of
// maps.

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "framework/cmp_adapter.h"
#include "framework/component.h"

namespace drelmoor {

struct MapUI : IComponent {
  // The screen's root.
  engine::ObjectRef parent;
  engine::Ref<engine::ScrollRect> scroll;
  std::vector<engine::Ref<engine::Image>> roads;
  std::vector<engine::Ref<engine::Image>> ilends;
  std::vector<engine::Ref<engine::Button>> btns;
  engine::Ref<engine::Button> go;
  // Its object carries an animator with the bool parameter "isShow".
  engine::ObjectRef tipHead;
  engine::Ref<engine::Button> open;
  // Closes the screen like `go`, on the map chosen (Escape presses it too).
  engine::Ref<engine::Button> close;

  // Pictures, by resource path (read when the screen first shows them):
  // the islands of unlocked maps, by map index;
  std::vector<std::string> models;
  // the island buttons: 0 the current map, 1 another unlocked map, 3 a locked map (2 unused);
  std::vector<std::string> btnSps;
  // a locked island, two used alternately;
  std::vector<std::string> lockedSps;
  // the roads, two of each used alternately.
  std::vector<std::string> lockedRoadSps;
  std::vector<std::string> unlockedRoadSps;

  // The entries of `btnSps`.
  static constexpr int kCurrentButton = 0;
  static constexpr int kUnlockedButton = 1;
  static constexpr int kLockedButton = 3;

  // Shows or hides the screen.
  void active(bool v) {
    if (engine::GameObject* p = parent.get()) p->SetActive(v);
  }
};

// Fills MapUI from the scene objects set on it: the scroll view on `scroll`, the image on each
// of `roads` and `ilends`, the button on each of `btns`, `go`, `open` and `close`, `parent` and `tipHead`
// themselves; the picture paths are copied. A field left unset (an empty list) leaves it as
// `value` has it (a new MapUI when `value` is unset).
class MapUIAdapter : public CmpAdapter<MapUI> {
 public:
  engine::ObjectRef parent;
  engine::ObjectRef scroll;
  // From the top of the scroll down, like the component's lists.
  std::vector<engine::ObjectRef> roads;
  std::vector<engine::ObjectRef> ilends;
  std::vector<engine::ObjectRef> btns;
  engine::ObjectRef go;
  engine::ObjectRef tipHead;
  engine::ObjectRef open;
  engine::ObjectRef close;
  std::vector<std::string> models;
  std::vector<std::string> btnSps;
  std::vector<std::string> lockedSps;
  std::vector<std::string> lockedRoadSps;
  std::vector<std::string> unlockedRoadSps;

  void Add(const EntityPtr& entity) override;
};

}  // namespace drelmoor
