#include "toolkit/helpers/gobj_pool.h"

#include "engine/core/log.h"

namespace drelmoor {

std::deque<engine::ObjectRef> GOBJPool::queue;

engine::GameObject* GOBJPool::Take(const engine::Template* template_) {
  engine::GameObject* game = nullptr;
  while (!game && !queue.empty()) {
    engine::GameObject* oldest = queue.front().get();
    queue.pop_front();
    // An object destroyed while idle, or about to be at the end of this frame, is no cell.
    if (oldest && !oldest->destroyRequested()) game = oldest;
  }
  if (!game) {
    if (!template_) {
      engine::Log("object pool: nothing idle and no template to make a new object from");
      return nullptr;
    }
    game = template_->Instantiate();
    if (!game) return nullptr;
  }
  game->SetActive(true);
  return game;
}

void GOBJPool::Reuse(engine::GameObject* game) {
  if (!game) return;
  game->SetActive(false);
  if (game->childCount() > 0) game->GetChild(0)->Destroy();
  queue.emplace_back(game);
}

}  // namespace drelmoor
