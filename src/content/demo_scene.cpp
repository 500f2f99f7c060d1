/*
 * Builds a scene with a walking miner, a tap banner and a button, and supplies the code that runs
 * in it. BuildDemoScene creates the objects, and DemoEntry::Run gives the world its systems. A tap
 * goes through the Toucher that DemoAwake sets up into a delayed callback, which raises the banner
 * and adds to the stored count. A button press goes to OnDemoButton, which scales the panel in and
 * starts a hop on the miner's Position. PatrolSystem writes the same Position, so the two share
 * Patrol::paused, set when the hop starts and cleared when it ends.
 */
#include "content/demo_scene.h"

#include "engine/core/engine.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/platform/store.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/gameobject_reference_adapter.h"
#include "framework/gobject_ref.h"
#include "framework/runner.h"
#include "framework/scene_entity.h"
#include "framework/ui_entity.h"
#include "framework/wait.h"
#include "framework/world.h"
#include "framework/world_ex.h"
#include "game/setup/global_name.h"
#include "toolkit/animators/animator_components.h"
#include "toolkit/animators/scale_anim_system.h"
#include "toolkit/sync/remove_entity_system.h"
#include "toolkit/sync/sync_adapters.h"
#include "toolkit/sync/sync_position_system.h"
#include "toolkit/sync/sync_scale_system.h"
#include "toolkit/touch/touch_system.h"
#include "toolkit/touch/toucher.h"
#include "toolkit/tweens/ease.h"
#include "toolkit/tweens/move_to.h"
#include "toolkit/tweens/move_to_system.h"
#include "toolkit/tweens/scale_to_system.h"

namespace drelmoor::content {
namespace {

constexpr engine::Color kSky = engine::Color::Hex(0x7cc8f0);
constexpr float kGroundTop = -2.0f;  // world y of the grass line
constexpr float kHopHeight = 1.2f;   // world units
constexpr float kHopTime = 0.25f;    // seconds up, and as many down
constexpr engine::Vec2 kButtonSize{560, 180};
constexpr float kButtonFromBottom = 260;  // logical pixels from the screen's bottom edge
constexpr engine::Vec2 kPanelSize{820, 520};
constexpr float kPanelAboveCentre = 420;
// The globals of this scene, in scene order.
enum DemoGlobal : int { kShared = 0, kMiner = 1 };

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
  // The key is written when a tap's delay ends, so its presence alone means a tap has been
  // counted; the number isn't needed here.
  if (banner && store && store->HasKey(kDemoTapsKey)) banner->SetActive(true);

  auto toucher = global()->Has<Toucher>() ? global()->Get<Toucher>() : global()->Add<Toucher>();
  // The world is captured by reference, so it must outlive this handler. The banner is looked up
  // by name again after the delay instead of keeping the pointer found above.
  toucher->onEnd = [&w, refs](engine::Vec2) {
    WorldEx::Wait(w, kBannerDelay, [refs] {
      if (engine::GameObject* b = refs ? refs->Get("doneBanner") : nullptr) b->SetActive(true);
      // The count goes up at the end of the delay, so a tap whose wait is cut short isn't counted.
      // Without a store the banner still comes up.
      if (engine::Store* s = engine::Engine::Get().store())
        s->SetInt(kDemoTapsKey, s->GetInt(kDemoTapsKey) + 1);
    });
  };
}

void OnDemoButton(World& world) {
  auto refs = world.GetGlobal(kShared)->Get<GObjectRef>();
  engine::GameObject* panelObject = refs ? refs->Get("demoPanel") : nullptr;
  for (auto& panel : world.GetEntities<RenderdObject, Scale>()) {
    // The filter can match other scaled entities too, so the panel's entity is picked by its
    // object. If the name isn't in the references, nothing is popped in.
    if (!panelObject || panel->Get<RenderdObject>()->value.get() != panelObject) continue;
    panelObject->SetActive(true);
    // A press while the entity still has a ScaleAnim keeps that one as it is.
    if (!panel->Has<ScaleAnim>()) panel->Add<ScaleAnim>()->startScale = {0.6f, 0.6f, 0.6f};
  }
  if (auto miner = world.GetGlobal(kMiner)) {
    auto patrol = miner->Get<Patrol>();
    auto pos = miner->Get<Position>();
    // A press during a hop ends here. Otherwise the landing point would be read in mid-air:
    // pressed at y = -0.4, the miner would come down to -0.4 instead of -1.
    if (!patrol || !pos || patrol->paused) return;
    patrol->paused = true;
    const engine::Vec3 at = pos->value;
    auto move = miner->Has<MoveTo>() ? miner->Get<MoveTo>() : miner->Add<MoveTo>();
    // From y = -1 the first leg rises to 0.2 and the second returns to -1, 0.25 s each. The
    // callback belongs to the second leg, so the walk resumes after landing and not at the top.
    move->To(at + engine::Vec3{0, kHopHeight, 0}, kHopTime, nullptr, Ease::Square1)
        .To(
            at, kHopTime, [patrol] { patrol->paused = false; }, Ease::Square);
  }
}

void PatrolSystem::update(float tick) {
  for (auto& e : entities()) {
    auto& patrol = e->Need<Patrol>();
    auto& pos = e->Need<Position>();
    if (patrol.paused) continue;
    // The first update that isn't paused takes the walk's centre from the current x, so an origin
    // filled in beforehand counts only if set is true as well.
    if (!patrol.set) {
      patrol.origin = pos.value.x;
      patrol.set = true;
    }
    pos.value.x += patrol.dir * patrol.speed * tick;
    // The direction is assigned, not flipped. With origin 0 and range 3, x = 3.1 turns the walk
    // left; if a shorter tick then leaves x at 3.05, dir stays -1, where a flip would send the
    // miner outward again.
    if (pos.value.x > patrol.origin + patrol.range) patrol.dir = -1;
    if (pos.value.x < patrol.origin - patrol.range) patrol.dir = 1;
  }
}

void DemoEntry::Run(World& world) {
  world.AddCommand<DemoAwake>();
  // The systems that change Position or Scale are added ahead of the two sync systems. If updates
  // run in the order added, the objects show new values in the same frame, so put a new motion
  // system above the syncs.
  world.AddUpdate<ScaleAnimSystem>();
  world.AddUpdate<MoveToSystem>();
  world.AddUpdate<ScaleToSystem>();
  world.AddUpdate<WaitSystem>();
  world.AddUpdate<PatrolSystem>();
  world.AddUpdate<SyncScaleSystem>();
  world.AddUpdate<SyncPositionSystem>();
  world.AddUpdate<TouchSystem>();
  world.AddUpdate<RemoveEntitySystem>();
}

void BuildDemoScene() {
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
  banner->SetActive(false);

  GameObject* runner = GameObject::Create("Runner");
  runner->AddComponent<Runner>();
  runner->AddComponent<DemoEntry>();

  // Global 0: shared state and the references the systems look up by name.
  GameObject* global = GameObject::Create("global", runner);
  // OnDemoButton fetches globals by DemoGlobal's numbers, so this entity must stay ahead of the
  // miner's; swapping them means changing the enum too.
  global->AddComponent<SceneEntity>();
  auto* refs = global->AddComponent<GameobjectReferenceAdapter>();
  refs->objects = {banner};

  // Global 1: the miner, moved through its Position.
  GameObject* miner = GameObject::Create("player", runner);
  miner->localPosition({0, kGroundTop + 1.0f, 0});
  miner->AddComponent<SceneEntity>();
  AddSprite(miner, "Texture/demo/miner", 5);
  miner->AddComponent<PositionAdapter>();
  miner->AddComponent<RenderdObjectAdapter>();
  miner->AddComponent<PatrolAdapter>();

  // The interface: a button at the bottom and the panel it pops in.
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  auto& resources = engine::Engine::Get().resources();

  GameObject* panel = GameObject::Create("demoPanel", canvas);
  // At 520 high and centred 420 above the middle, the panel covers 160 to 680 above the canvas
  // centre.
  panel->AddComponent<engine::RectTransform>()->Set({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f},
                                                    kPanelSize, {0, kPanelAboveCentre});
  panel->AddComponent<engine::Image>()->sprite = resources.LoadSprite("Texture/demo/panel");
  GameObject* title = GameObject::Create("demoPanelTitle", panel);
  // The anchors span the panel's top edge, so a width of 0 means the full 820. The title is 110
  // high and starts 8 below that edge.
  title->AddComponent<engine::RectTransform>()->Set({0, 1}, {1, 1}, {0.5f, 1}, {0, 110}, {0, -8});
  auto* titleText = title->AddComponent<engine::Text>();
  titleText->text = "<b>Treasure!</b>";
  titleText->richText = true;
  titleText->fontSize = 64;
  titleText->alignment = engine::TextAnchor::MiddleCenter;
  titleText->outline = true;
  titleText->outlineColor = engine::Color::Hex(0x7a4a12);
  titleText->outlineWidth = 4;
  // The panel is scaled through an entity of its own.
  panel->AddComponent<UIEntity>();
  panel->AddComponent<ScaleAdapter>();
  panel->AddComponent<RenderdObjectAdapter>();
  panel->SetActive(false);
  // The list was filled before the panel existed, so the panel is appended here. OnDemoButton
  // finds it through this list by its object name.
  refs->objects.push_back(panel);

  GameObject* button = GameObject::Create("demoBtn", canvas);
  button->AddComponent<engine::RectTransform>()->Set({0.5f, 0}, {0.5f, 0}, {0.5f, 0.5f},
                                                     kButtonSize, {0, kButtonFromBottom});
  auto* image = button->AddComponent<engine::Image>();
  image->sprite = resources.LoadSprite("Texture/demo/button");
  auto* click = button->AddComponent<engine::AudioSource>();
  click->clip = engine::AudioClip::Load("Audios/click");
  auto* btn = button->AddComponent<engine::Button>();
  btn->targetGraphic = image;
  // The click plays even when there is no world yet; the panel and the hop need one.
  btn->onClick.AddListener([click] {
    click->PlayOneShot(click->clip);
    if (Runner::world) OnDemoButton(*Runner::world);
  });
  GameObject* label = GameObject::Create("demoBtnLabel", button);
  label->AddComponent<engine::RectTransform>()->Set({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 6});
  auto* text = label->AddComponent<engine::Text>();
  text->text = "<b>Dig</b> <color=#ffe27a>deeper</color>";
  text->richText = true;
  text->fontSize = 72;
  text->alignment = engine::TextAnchor::MiddleCenter;
  text->outline = true;
  text->outlineColor = engine::Color::Hex(0x2f5f1a);
  text->outlineWidth = 5;
}

}  // namespace drelmoor::content
