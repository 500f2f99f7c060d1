#pragma once
// The end-of-run analytics: the map ("currLv"), the balance ("currGold") and the best depth
// ("BestDepth"), sent in this order. Queued once per run end by GameOver; dropped when global
// entity 0 lacks any of its components (no Analytic: no analytics in this scene).

#include "framework/filter.h"
#include "framework/system.h"
#include "game/digsite/player.h"
#include "game/ports/analytic.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"

namespace drelmoor {

class PostInfos : public CommondSystem {
 public:
  struct GF : IFilteGlobal<Analytic, Level, Gold, Player> {};
  using Filters = FilterSet<GF>;

  void Execute() override {
    const EntityPtr& g = global();
    const Analytic& analytic = g->Need<Analytic>();
    analytic.LogEvent("currLv", "lv", g->Need<Level>().value);
    analytic.LogEvent("currGold", "gold", g->Need<Gold>().value);
    analytic.LogEvent("BestDepth", "depth", g->Need<Player>().bestDepth);
  }
};

}  // namespace drelmoor
