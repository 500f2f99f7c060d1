/*
 * Builds a scene with a walking miner and a banner raised by taps, and supplies the systems behind
 * it. BuildFirstScene creates the objects and FirstEntry::Run fills the world. DemoAwake installs
 * the tap handler, whose delayed callback shows the banner and raises the stored count; on a later
 * start the stored key shows the banner at once. PatrolSystem changes the miner's Position, and
 * SyncPositionSystem is there to carry it to the object.
 */
#include "content/first_scene.h"

#include "engine/core/engine.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/gameobject_reference_adapter.h"
#include "framework/gobject_ref.h"
#include "framework/runner.h"
#include "framework/scene_entity.h"
#include "framework/wait.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "toolkit/sync/remove_entity_system.h"
#include "toolkit/sync/sync_adapters.h"
#include "toolkit/sync/sync_position_system.h"
#include "toolkit/touch/touch_system.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor::content {
namespace {

constexpr engine::Color kSky = engine::Color::Hex(0x7cc8f0);
constexpr float kGroundTop = -2.0f;  // world y of the grass line

engine::SpriteRenderer* AddSprite(engine::GameObject* o, const std::string& path, int order) {
  auto* r = o->AddComponent<engine::SpriteRenderer>();
  r->sprite = engine::Engine::Get().resources().LoadSprite(path);
  r->sortingOrder = order;
  return r;
}

}  // namespace

void DemoAwake::Execute() {
  World& w = *world();
  auto refs = global()->Get<GObjectRef>();
  engine::GameObject* banner = refs ? refs->Get("doneBanner") : nullptr;
  engine::Store* store = engine::Engine::Get().store();
  // Any stored count will do, since the key is first written after a tap. A missing banner or
  // store just leaves the banner hidden.
  if (banner && store && store->HasKey(kDemoTapsKey)) banner->SetActive(true);

  // An existing Toucher is reused, but its onEnd is replaced below.
  auto toucher = global()->Has<Toucher>() ? global()->Get<Toucher>() : global()->Add<Toucher>();
  toucher->onEnd = [&w, refs](engine::Vec2) {
    // Each tap starts its own wait, so two quick taps add 2 to the count, while the second
    // SetActive finds the banner already up.
    WorldEx::Wait(w, kBannerDelay, [refs] {
      if (engine::GameObject* b = refs ? refs->Get("doneBanner") : nullptr) b->SetActive(true);
      if (engine::Store* s = engine::Engine::Get().store())
        s->SetInt(kDemoTapsKey, s->GetInt(kDemoTapsKey) + 1);
    });
  };
}

void PatrolSystem::update(float tick) {
  for (auto& e : entities()) {
    auto& patrol = e->Need<Patrol>();
    auto& pos = e->Need<Position>();
    // The centre of the walk is where the miner stands at its first update, x = 0 in this scene,
    // so moving its start moves the whole walk.
    if (!patrol.set) {
      patrol.origin = pos.value.x;
      patrol.set = true;
    }
    pos.value.x += patrol.dir * patrol.speed * tick;
    // The limits are tested after the step, so x can pass them by up to one step: at speed 1.5 and
    // a tick of 0.02 s that is 0.03 units.
    if (pos.value.x > patrol.origin + patrol.range) patrol.dir = -1;
    if (pos.value.x < patrol.origin - patrol.range) patrol.dir = 1;
  }
}

void FirstEntry::Run(World& world) {
  world.AddCommand<DemoAwake>();
  // WaitSystem belongs to the tap's delay and TouchSystem to the Toucher; the banner depends on
  // both.
  world.AddUpdate<WaitSystem>();
  world.AddUpdate<PatrolSystem>();
  world.AddUpdate<SyncPositionSystem>();
  world.AddUpdate<TouchSystem>();
  world.AddUpdate<RemoveEntitySystem>();
}

void BuildFirstScene() {
  using engine::GameObject;
  GameObject* camera = GameObject::Create("Main Camera");
  auto* cam = camera->AddComponent<engine::Camera>();
  cam->backgroundColor = kSky;
  // 10.8 world units across whatever the aspect.
  cam->orthographicSize = engine::Engine::Get().screenSize().y / 200;

  GameObject* ground = GameObject::Create("ground");
  // The earth reaches down past the bottom of the tallest phone screens.
  ground->localPosition({0, kGroundTop - 6.6f, 0});
  AddSprite(ground, "Texture/demo/ground", 0);

  GameObject* banner = GameObject::Create("doneBanner");
  banner->localPosition({0, 4, 0});
  AddSprite(banner, "Texture/demo/banner", 10);
  // Starts hidden, yet stays reachable through the global's reference list, from which DemoAwake
  // fetches it by name.
  banner->SetActive(false);

  GameObject* runner = GameObject::Create("Runner");
  runner->AddComponent<Runner>();
  runner->AddComponent<FirstEntry>();

  // Global 0: shared state and the references the systems look up by name.
  GameObject* global = GameObject::Create("global", runner);
  global->AddComponent<SceneEntity>();
  global->AddComponent<GameobjectReferenceAdapter>()->objects = {banner};

  // Global 1: the miner, moved through its Position.
  GameObject* miner = GameObject::Create("player", runner);
  // Puts the miner at y = -1, one unit above the grass line. The walk changes x alone, so this
  // height stays.
  miner->localPosition({0, kGroundTop + 1.0f, 0});
  miner->AddComponent<SceneEntity>();
  AddSprite(miner, "Texture/demo/miner", 5);
  miner->AddComponent<PositionAdapter>();
  miner->AddComponent<RenderdObjectAdapter>();
  miner->AddComponent<PatrolAdapter>();
}

}  // namespace drelmoor::content
