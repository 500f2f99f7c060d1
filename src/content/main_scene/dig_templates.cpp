// The dig site's templates: a ground cell, a fillet in a corner of the starting shaft, a find in
// a cell, the four effects (dust of a dug cell, the burst at the bottom of the shaft, the
// sparkle of an eaten find, the blast of an explosive) and the boss level's two (the gold
// knocked out by a tap, the shower of coins at its end).
//
// Each effect is a scene entity that ends itself: its TimeCount runs for the effect's lifetime and
// CountDownRemove ends the entity then (its object goes with it). Effects whose colours the game
// gives set it as the main texture of every material of the effect; the particles that should
// keep their own picture carry it as their sprite.

#include <memory>

#include "content/main_scene/art.h"
#include "content/main_scene/templates.h"
#include "content/main_scene/ui_kit.h"
#include "engine/core/engine.h"
#include "engine/media/particle_presets.h"
#include "engine/media/particle_system.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "framework/scene_entity.h"
#include "toolkit/animators/animator_adapters.h"
#include "toolkit/sync/sync_adapters.h"

namespace drelmoor::content {
namespace {

using engine::Color;
using engine::ParticleSystem;

// Sorting orders in the world: the cells draw above the topsoil picture (-70) and below the depth
// marks (5); the fillets and finds above the cells; dust just behind the miner (30), so it is not
// hidden by its own dig, and sparkles and blasts in front of it.
constexpr int kOrderCell = -60;
constexpr int kOrderFillet = -58;
constexpr int kOrderFindFlash = -57;
constexpr int kOrderFind = -56;
constexpr int kOrderDust = 28;
constexpr int kOrderEffect = 35;
// The boss level's effects play over its cave and stone (layout::world::kOrderBossStone).
constexpr int kOrderBossEffect = 70;

// Lifetimes of the effects in seconds: a little longer than their longest-lived particle.
constexpr float kDigGroundLife = 1.0f;
constexpr float kDigHoleEndLife = 1.4f;
constexpr float kEatItemLife = 1.1f;
constexpr float kBlastLife = 1.4f;
constexpr float kBossGoldLife = 0.9f;
constexpr float kCoinShowerLife = 2.6f;
constexpr float kCardCoinsLife = 1.6f;

// A ground cell: the current map's cell picture, shaped every frame through its own material.
GameObject* BuildGroundCell(GameObject* parent) {
  GameObject* root = GameObject::Create("ground", parent);
  auto* r = AddSprite(root, art::kCell, kOrderCell);
  r->material = std::make_shared<engine::Material>(kCellShader);
  return root;
}

// The ground left in a bottom corner of the starting shaft. The game gives it the current map's
// picture and mirrors it for the right corner; its material darkens it with depth like the cells
// around it once it is given the cells' "_Max".
GameObject* BuildFillet(GameObject* parent) {
  GameObject* root = GameObject::Create("conner", parent);
  auto* r = AddSprite(root, art::kFillet, kOrderFillet);
  r->material = std::make_shared<engine::Material>(kFilletShader);
  return root;
}

// A find in a cell: its picture (child 0, set by the game) and, for a find worth double, the
// highlight behind it (child 1, shown by the game).
GameObject* BuildFind(GameObject* parent) {
  GameObject* root = GameObject::Create("item", parent);
  GameObject* picture = GameObject::Create("itemPicture", root);
  picture->AddComponent<engine::SpriteRenderer>()->sortingOrder = kOrderFind;
  GameObject* flash = WorldSprite("itemFlash", root, art::kFindFlash, {}, kOrderFindFlash);
  flash->SetActive(false);
  return root;
}

// The root of an effect: an entity that lives `seconds` and then ends with its object.
GameObject* EffectRoot(const char* name, GameObject* parent, float seconds) {
  GameObject* root = GameObject::Create(name, parent);
  root->AddComponent<SceneEntity>();
  root->AddComponent<RenderdObjectAdapter>();
  root->AddComponent<ActiveAdapter>();
  auto* life = root->AddComponent<TimeCountAdapter>();
  life->value = std::make_shared<TimeCount>();
  life->value->time = seconds;
  root->AddComponent<CountDownRemoveAdapter>();
  return root;
}

ParticleSystem* AddParticles(GameObject* o, int order = kOrderEffect) {
  auto* ps = o->AddComponent<ParticleSystem>();
  ps->sortingOrder = order;
  return ps;
}

// A particle system on a child of `root`, `at` from it.
ParticleSystem* ChildParticles(GameObject* root, const char* name, Vec3 at = {},
                               int order = kOrderEffect) {
  GameObject* o = GameObject::Create(name, root);
  o->localPosition(at);
  return AddParticles(o, order);
}

// A material whose main texture the particles show until the game gives its own.
std::shared_ptr<engine::Material> ParticleMaterial(const char* texture) {
  auto m = std::make_shared<engine::Material>();
  m->mainTexture = Art(texture);
  return m;
}

// Clods of the map's earth (the game sets the main texture to the map's earth{k}) thrown up and
// falling back, and a puff of dust that spreads and fades.
GameObject* BuildDigGroundEffect(GameObject* parent) {
  GameObject* root = EffectRoot("digGroundEffect", parent, kDigGroundLife);
  ParticleSystem* clods = AddParticles(root, kOrderDust);
  engine::particle_presets::DigDust(*clods, Color{1, 1, 1, 1});
  clods->bursts = {{0, 12}};
  clods->startSpeed = {2.5f, 5};
  clods->startSize = {0.22f, 0.42f};
  clods->gravity = {0, -16};
  clods->angularVelocity = {-360, 360};
  clods->startLifetime = {0.45f, 0.7f};
  clods->shapeRadius = 0.4f;
  clods->endSizeScale = 0.7f;
  clods->startColor = {1, 1, 1, 1};
  clods->endColor = {1, 1, 1, 1};
  // Solid while they fly, fading as they land.
  clods->alphaOverLifetime = engine::AnimationCurve{{0, 1, 0, 0}, {0.6f, 1, 0, 0}, {1, 0, 0, 0}};
  clods->material = ParticleMaterial(art::kClods);

  ParticleSystem* dust = ChildParticles(root, "digDust", {}, kOrderDust);
  dust->sprite = Art(art::kPuff);
  dust->duration = 0.1f;
  dust->bursts = {{0, 6}};
  dust->startLifetime = {0.5f, 0.8f};
  dust->startSpeed = {0.6f, 1.6f};
  dust->spread = 360;
  dust->shapeRadius = 0.5f;
  dust->startSize = {0.6f, 1.0f};
  dust->startRotation = {0, 360};
  dust->angularVelocity = {-40, 40};
  dust->drag = 3;
  dust->endSizeScale = 1.8f;
  dust->startColor = Color::Hex(0xe2d6c4, 0.6f);
  dust->endColor = Color::Hex(0xe2d6c4, 0);
  return root;
}

// The lift lands on the bottom of the shaft: dust rolls out to both sides along the floor.
GameObject* BuildDigHoleEndEffect(GameObject* parent) {
  GameObject* root = EffectRoot("digHoleEndEffect", parent, kDigHoleEndLife);
  for (int side : {-1, 1}) {
    ParticleSystem* ps =
        ChildParticles(root, side < 0 ? "dustLeft" : "dustRight", {0, 0.2f, 0}, kOrderDust);
    ps->sprite = Art(art::kPuff);
    ps->duration = 0.15f;
    ps->bursts = {{0, 5}, {0.08f, 3}};
    ps->startLifetime = {0.7f, 1.1f};
    ps->startSpeed = {2.5f, 5};
    ps->direction = {float(side), 0.25f};
    ps->spread = 30;
    ps->shapeRadius = 0.3f;
    ps->startSize = {0.5f, 0.9f};
    ps->startRotation = {0, 360};
    ps->angularVelocity = {-60, 60};
    ps->gravity = {0, 0.4f};
    ps->drag = 3.5f;
    ps->endSizeScale = 2.2f;
    ps->startColor = Color::Hex(0xd9ccb8, 0.85f);
    ps->endColor = Color::Hex(0xd9ccb8, 0);
  }
  ParticleSystem* pebbles = ChildParticles(root, "pebbles", {0, 0.2f, 0}, kOrderDust);
  engine::particle_presets::DigDust(*pebbles, Color::Hex(0x8a6a4a));
  pebbles->bursts = {{0, 10}};
  pebbles->spread = 120;
  return root;
}

// An eaten find pops: its glowing picture (the game sets the main texture to the find's
// highlighted picture) swells and fades, small copies of it fly out, and gold stars drift up.
GameObject* BuildEatItemEffect(GameObject* parent) {
  GameObject* root = EffectRoot("eatItemEffect", parent, kEatItemLife);
  ParticleSystem* pop = AddParticles(root);
  pop->duration = 0.05f;
  pop->bursts = {{0, 1}};
  pop->maxParticles = 1;
  pop->startLifetime = {0.45f};
  pop->startSpeed = {0};
  pop->startSize = {1.6f};
  pop->endSizeScale = 2.1f;
  pop->startColor = {1, 1, 1, 1};
  pop->endColor = {1, 1, 1, 0};
  pop->material = ParticleMaterial(art::kSparkle);

  ParticleSystem* bits = ChildParticles(root, "eatBits");
  bits->duration = 0.05f;
  bits->bursts = {{0, 7}};
  bits->startLifetime = {0.5f, 0.75f};
  bits->startSpeed = {3, 5.5f};
  bits->spread = 360;
  bits->startSize = {0.35f, 0.55f};
  bits->startRotation = {-30, 30};
  bits->angularVelocity = {-200, 200};
  bits->drag = 3;
  bits->gravity = {0, 1.5f};
  bits->endSizeScale = 0.2f;
  bits->startColor = {1, 1, 1, 1};
  bits->endColor = {1, 1, 1, 0.3f};
  bits->material = ParticleMaterial(art::kSparkle);

  ParticleSystem* stars = ChildParticles(root, "eatStars");
  engine::particle_presets::Sparkle(*stars, false, Color::Hex(0xfff2a8));
  stars->bursts = {{0, 12}};
  stars->startSpeed = {1, 2.5f};
  return root;
}

// An explosive goes off: a burst of fire, smoke over the block it opens below it, and sparks.
GameObject* BuildBlastEffect(GameObject* parent) {
  GameObject* root = EffectRoot("bone", parent, kBlastLife);
  ParticleSystem* fire = AddParticles(root);
  fire->sprite = Art(art::kBlast);
  fire->duration = 0.05f;
  fire->bursts = {{0, 1}};
  fire->maxParticles = 1;
  fire->startLifetime = {0.4f};
  fire->startSpeed = {0};
  fire->startSize = {3.2f};
  fire->startRotation = {0, 360};
  fire->endSizeScale = 1.7f;
  fire->startColor = {1, 1, 1, 1};
  fire->endColor = {1, 1, 1, 0};
  fire->alphaOverLifetime = engine::AnimationCurve{{0, 1, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}};

  // The blast opens the three-by-three block whose top corner it is: smoke rolls over all of it.
  ParticleSystem* smoke = ChildParticles(root, "blastSmoke", {0, -2.9f, 0});
  smoke->sprite = Art(art::kPuff);
  smoke->duration = 0.2f;
  smoke->bursts = {{0, 10}, {0.1f, 6}};
  smoke->startLifetime = {0.8f, 1.2f};
  smoke->startSpeed = {1, 3};
  smoke->spread = 360;
  smoke->shapeRadius = 2;
  smoke->startSize = {1, 1.6f};
  smoke->startRotation = {0, 360};
  smoke->angularVelocity = {-50, 50};
  smoke->gravity = {0, 1};
  smoke->drag = 2;
  smoke->endSizeScale = 2;
  smoke->startColor = Color::Hex(0x8a807a, 0.9f);
  smoke->endColor = Color::Hex(0x5a5450, 0);

  ParticleSystem* sparks = ChildParticles(root, "blastSparks");
  engine::particle_presets::Sparkle(*sparks, false, Color::Hex(0xffb030));
  sparks->bursts = {{0, 18}};
  sparks->startSpeed = {5, 9};
  sparks->drag = 2.5f;
  sparks->gravity = {0, -5};
  sparks->startLifetime = {0.35f, 0.7f};
  return root;
}

// A tap on the boss stone: coins and sparkles knocked out where the finger is, jumping up and
// falling away.
GameObject* BuildBossGoldEffect(GameObject* parent) {
  GameObject* root = EffectRoot("BossGoldEffect", parent, kBossGoldLife);
  ParticleSystem* coins = AddParticles(root, kOrderBossEffect);
  coins->sprite = Art(art::kFxCoin);
  coins->duration = 0.05f;
  coins->bursts = {{0, 5}};
  coins->startLifetime = {0.5f, 0.8f};
  coins->startSpeed = {3, 5.5f};
  coins->spread = 120;
  coins->startSize = {0.3f, 0.45f};
  coins->startRotation = {0, 360};
  coins->angularVelocity = {-400, 400};
  coins->gravity = {0, -14};
  coins->startColor = {1, 1, 1, 1};
  coins->endColor = {1, 1, 1, 0.6f};

  ParticleSystem* glints = ChildParticles(root, "bossGoldGlints", {}, kOrderBossEffect);
  glints->sprite = Art(art::kSparkle);
  glints->duration = 0.05f;
  glints->bursts = {{0, 6}};
  glints->startLifetime = {0.25f, 0.45f};
  glints->startSpeed = {1.5f, 3};
  glints->spread = 360;
  glints->startSize = {0.25f, 0.5f};
  glints->drag = 3;
  glints->endSizeScale = 0.3f;
  glints->startColor = Color::Hex(0xfff6c8, 1);
  glints->endColor = Color::Hex(0xffd23f, 0);
  return root;
}

// The end of a boss level with taps: a shower of coins bursting out over the whole view.
GameObject* BuildCoinShower(GameObject* parent) {
  GameObject* root = EffectRoot("baojinbi", parent, kCoinShowerLife);
  ParticleSystem* coins = AddParticles(root, kOrderBossEffect);
  coins->sprite = Art(art::kFxCoin);
  coins->duration = 0.6f;
  coins->bursts = {{0, 30}, {0.3f, 20}};
  coins->startLifetime = {1.4f, 2.0f};
  coins->startSpeed = {6, 11};
  coins->spread = 150;
  coins->shapeRadius = 0.8f;
  coins->startSize = {0.45f, 0.75f};
  coins->startRotation = {0, 360};
  coins->angularVelocity = {-360, 360};
  coins->gravity = {0, -12};
  coins->startColor = {1, 1, 1, 1};
  coins->endColor = {1, 1, 1, 1};
  coins->alphaOverLifetime = engine::AnimationCurve{{0, 1, 0, 0}, {0.8f, 1, 0, 0}, {1, 0, 0, 0}};
  return root;
}

// A shower of coins flung up from the middle of the screen and falling away.
GameObject* BuildCardCoinsEffect(GameObject* parent) {
  GameObject* root = EffectRoot("cardCoinsEffect", parent, kCardCoinsLife);
  ParticleSystem* coins = AddParticles(root);
  engine::particle_presets::Coins(*coins, 30);
  ParticleSystem* sparks = ChildParticles(root, "cardCoinsSparks");
  engine::particle_presets::Sparkle(*sparks, false, Color::Hex(0xfff2a8));
  return root;
}

}  // namespace

void RegisterDigTemplates(engine::Resources& resources) {
  resources.RegisterTemplate(kGroundTemplate, BuildGroundCell);
  resources.RegisterTemplate(kFilletTemplate, BuildFillet);
  resources.RegisterTemplate(kFindTemplate, BuildFind);
  resources.RegisterTemplate(kDigGroundEffect, BuildDigGroundEffect);
  resources.RegisterTemplate(kDigHoleEndEffect, BuildDigHoleEndEffect);
  resources.RegisterTemplate(kEatItemEffect, BuildEatItemEffect);
  resources.RegisterTemplate(kBlastEffect, BuildBlastEffect);
  resources.RegisterTemplate(kBossGoldEffect, BuildBossGoldEffect);
  resources.RegisterTemplate(kCoinShowerEffect, BuildCoinShower);
  resources.RegisterTemplate(kCardCoinsEffect, BuildCardCoinsEffect);
}

}  // namespace drelmoor::content
