/*
 * Loads the current map's pictures by number and puts them on the backdrop and grass renderers.
 * The ground cells' picture is only stored in Grounds, for the generator to use, which is why
 * StartGame queues this system ahead of GenrateGround.
 */
#include "game/run/start/show_level.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/render/sprite.h"
#include "game/digsite/grounds.h"

namespace drelmoor {
namespace {

void Apply(const engine::Ref<engine::SpriteRenderer>& r, const std::shared_ptr<engine::Sprite>& s) {
  if (engine::SpriteRenderer* renderer = r.get()) renderer->sprite = s;
}

}  // namespace

// Levels count from 0 and pictures from 1: level 0 gives 1, level 2 gives 3. A negative level also
// gives 1, and Level::MAX or more gives Level::MAX.
int ShowLevel::MapNumber(int level) {
  return std::clamp(level, 0, Level::MAX - 1) + 1;
}

void ShowLevel::Execute() {
  const EntityPtr& g = global();
  engine::Resources& res = engine::Engine::Get().resources();
  const std::string k = std::to_string(MapNumber(g->Need<Level>().value));

  const BGUI& bg = g->Need<BGUI>();
  Apply(bg.sky, res.LoadSprite("Texture/Bgs/Sky" + k));
  const auto view = res.LoadSprite("Texture/Bgs/view" + k);
  for (const auto& r : bg.bg) Apply(r, view);
  const auto grass = res.LoadSprite("Texture/Bgs/grass" + k);
  const auto cell = res.LoadSprite("Texture/Bgs/cell" + k);
  if (auto grounds = g->Get<Grounds>()) grounds->groundUI = cell;
  for (const auto& r : g->Need<GrassUI>().alls) Apply(r, grass);
}

}  // namespace drelmoor
