#include "game/digsite/miner/move_player_to_bottom.h"

#include <memory>

#include "engine/render/camera.h"
#include "framework/scene_camera.h"
#include "framework/world.h"
#include "game/digsite/dig/genrate_effect.h"
#include "game/digsite/energy.h"
#include "game/digsite/miner/touch_to_move.h"
#include "game/run/finish/show_best.h"
#include "game/run/start/grade_ui.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/sync/render_components.h"
#include "toolkit/tweens/ease.h"

namespace drelmoor {
namespace {

// The ride down the shaft, and the last short drop onto its floor, in seconds and world units.
constexpr float kRideTime = 2;
constexpr float kDropTime = 0.2f;
constexpr float kDrop = 0.2f;
// Where the camera ends up above the miner, and how fast its height above the miner shrinks to
// that (units per second).
constexpr float kCameraHeight = 1;
constexpr float kCameraSpeed = 1;

engine::Camera* MainCamera(const Entity& global) {
  if (const auto scene = global.Get<SceneCamera>())
    if (engine::Camera* c = scene->main.get()) return c;
  return engine::Camera::main();
}

}  // namespace

void MovePlayerToBottom::Execute() {
  World& w = *world();
  const EntityPtr& g = global();
  const int d = g->Need<FirstDigging>().depth;
  const Grounds& grounds = g->Need<Grounds>();
  Player& player = g->Need<Player>();

  // The lift becomes an entity for the ride, so the tweens and the sync move it with the miner.
  EntityPtr lift;
  engine::ObjectRef liftObject(g->Need<GObjectRef>().Get("Elevator"));
  if (engine::GameObject* o = liftObject.get()) {
    lift = w.AddEntity();
    lift->Add<RenderdObject>()->value = liftObject;
    lift->Add<Position>()->value = o->position();
    lift->Add<MoveTo>();
  }

  // From here on the camera follows the miner; its height above the miner shrinks from where
  // the start screen had it down to one unit.
  const engine::Camera* camera = MainCamera(*g);
  const float cy = camera && camera->gameObject() ? camera->gameObject()->position().y : 0;
  auto flow = g->Get<FlowPlayer>();
  if (!flow) flow = g->Add<FlowPlayer>();
  flow->offset = {0, cy, 0};
  auto height = g->Get<AnimAddedValue>();
  if (!height) height = g->Add<AnimAddedValue>();
  height->add = cy - kCameraHeight;
  height->value = cy;
  height->dir = -1;
  height->speed = kCameraSpeed;
  std::weak_ptr<Entity> weak = g;
  height->over = [weak] {
    if (EntityPtr e = weak.lock()) e->Remove<AnimAddedValue>();
  };

  // The miner lands at the centre height of the floor cells: on the bottom cell of an even
  // shaft, between the two bottom cells of an odd one.
  player.curPos = {d / 2, d / 2};
  const engine::Vec2 c = grounds.GetWPos(player.curPos);
  engine::Vec3 t{c.x, c.y - (grounds.size * float(d % 2) * 0.5f - kDrop), 0};

  if (lift) lift->Need<MoveTo>().To(t, kRideTime);
  World* wp = &w;
  g->Need<MoveTo>().To(t, kRideTime, [wp, weak, lift, liftObject, t]() mutable {
    const EntityPtr miner = weak.lock();
    if (!miner) return;
    t.y -= kDrop;
    if (engine::GameObject* o = liftObject.get()) o->SetActive(false);
    if (lift) wp->RemoveEntity(*lift);
    GenrateEffect::GenrateDigHoleEnd(*wp);
    auto move = miner->Get<MoveTo>();
    if (move)
      move->To(
          t, kDropTime,
          [wp, miner] {
            // Auto-dig started during the drop takes no taps: no tap hint over it.
            if (auto hint = miner->Get<GradeUI>(); hint && !miner->Has<AutoDig>())
              hint->ShowHint();
            wp->AddCommand<TouchToMove>();
          },
          Ease::Square);
    wp->AddCommand<ShowBest>();
  });
}

}  // namespace drelmoor
