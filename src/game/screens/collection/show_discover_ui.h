#pragma once
// Presents the first find of DiscoveredItems in the popup: its big picture, its name in capitals,
// the bonus and the "NEW" or "RARE" tag, bouncing in over the result screen's dimming. With no
// find left it hides the popup and queues the finish screen.

#include "framework/filter.h"
#include "framework/system.h"
#include "game/run/over_ui.h"
#include "game/screens/collection/discover_ui.h"
#include "game/screens/collection/discovered_items.h"

namespace drelmoor {

class ShowDiscoverUI : public CommondSystem {
 public:
  struct GF : IFilteGlobal<DiscoveredItems, DiscoverUI, OverUI> {};
  using Filters = FilterSet<GF>;
  void Execute() override;
};

}  // namespace drelmoor
