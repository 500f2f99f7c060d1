/*
 * Switches the in-run screen objects on, then hides the best-depth marker and shows it again only
 * for a best depth above zero.
 */
#include "game/run/finish/show_best.h"

#include "game/digsite/player.h"

namespace drelmoor {

void ShowBest::Execute() {
  const EntityPtr& g = global();
  const auto& refs = g->Need<GObjectRef>();
  if (engine::GameObject* hud = refs.Get("GameUI")) hud->SetActive(true);
  if (engine::GameObject* autoDig = refs.Get("autoDig")) autoDig->SetActive(true);

  engine::GameObject* marker = g->Need<DepthUI>().best.get();
  if (!marker) return;
  marker->SetActive(false);
  auto player = g->Get<Player>();
  const int best = player ? player->bestDepth : 0;
  if (best <= 0) return;
  marker->SetActive(true);
  // Measured against the map's full depth, not the depth shown to the player.
  const int max = g->Need<MapConfig>().GetMap(g->Need<Level>().value).max();
  // A best of 25 on a map of 100 gives a share of 0.25 and a height of 375; a map without depth
  // puts the marker at the bottom, -750.
  const float share = max > 0 ? static_cast<float>(best) / static_cast<float>(max) : 1.0f;
  marker->localPosition({0, (0.5f - share) * kGaugeLength, 0});
}

}  // namespace drelmoor
