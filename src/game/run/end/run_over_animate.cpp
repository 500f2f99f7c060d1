#include "game/run/end/run_over_animate.h"

#include <memory>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "framework/world.h"
#include "game/ports/reward_card.h"
#include "game/run/end/run_over_ui.h"
#include "game/screens/skins/charater_ui.h"

namespace drelmoor {

void RunOverAnimate::Execute() {
  World* w = world();
  const EntityPtr& g = global();
  if (auto miner = g->Get<CharaterUI>()) miner->Stand();

  // The miner stands in the lift's cage just below the bottom of the screen.
  auto& position = g->Need<Position>();
  if (engine::Camera* camera = g->Need<SceneCamera>().main.get()) {
    const engine::Vec3 at = camera->gameObject()->position();
    position.value = {kLiftX, at.y - camera->orthographicSize, 0};
  }

  engine::GameObject* elevator = g->Need<GObjectRef>().Get("Elevator");
  if (elevator) elevator->SetActive(true);
  EntityPtr lift = w->AddEntity();
  lift->Add<RenderdObject>()->value = elevator;
  lift->Add<Position>()->value = {kLiftX, position.value.y, 0};
  lift->Add<MoveTo>();

  // Held weakly: a world that is gone by the time the delay is over leaves nothing to ride.
  std::weak_ptr<Entity> weakGlobal = g;
  std::weak_ptr<Entity> weakLift = lift;
  engine::Engine::Get().Delay(kRideDelay, [w, weakGlobal, weakLift] {
    EntityPtr global = weakGlobal.lock();
    EntityPtr ride = weakLift.lock();
    if (!global || !ride) return;
    auto liftMove = ride->Get<MoveTo>();
    auto minerMove = global->Get<MoveTo>();
    auto minerAt = global->Get<Position>();
    if (!liftMove || !minerMove || !minerAt) return;
    liftMove->To({kLiftX, kSurfaceY, 0}, kRideTime);
    minerMove->To({minerAt->value.x, kSurfaceY, 0}, kRideTime, [w, weakGlobal, weakLift] {
      // The result screen shows the card balance's entry button.
      if (EntityPtr g = weakGlobal.lock())
        if (auto card = g->Get<RewardCard>()) card->active(true);
      w->AddCommand<RunOverUI>();
      // The lift's scene object stays where the ride left it.
      if (EntityPtr done = weakLift.lock()) w->RemoveEntity(*done);
    });
  });
}

}  // namespace drelmoor
