// The world of the start screen on map 0: sky, hills and topsoil behind the grass, the drill's
// gantry over the shaft, the lift with the miner at the top of the shaft and the power meter in
// the sky above them.

#include <memory>
#include <string>
#include <vector>

#include "content/main_scene/art.h"
#include "content/main_scene/art_miner.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/screens.h"
#include "content/main_scene/style.h"
#include "content/main_scene/templates.h"
#include "content/main_scene/ui_kit.h"
#include "engine/core/engine.h"
#include "engine/media/animator.h"
#include "engine/media/particle_presets.h"
#include "engine/media/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace drelmoor::content {
namespace {

namespace W = layout::world;

// The centre of the miner's picture above his soles, in world units (the frames' soles sit 75
// pixels below their centre).
constexpr float kMinerFeet = 0.75f;
constexpr float kMinerIdleFrameRate = 5;
constexpr float kMinerDigFrameRate = 14;

// The miner's lift: the cage around the miner and, shown while it rides up the shaft, its cable.
void BuildElevator(GameObject* world) {
  GameObject* lift = GameObject::Create("Elevator", world);
  lift->localPosition(W::kElevator);
  // The game shows and hides the first child.
  GameObject* cable = WorldSprite("elevatorCable", lift, art::kCable, W::kCable, W::kOrderElevator);
  cable->SetActive(false);
  WorldSprite("elevatorCage", lift, art::kElevator, W::kCage, W::kOrderElevator, W::kCageScale);
}

// The gantry over the shaft and the pole that stretches from its motor down to the bit. The
// pole's picture hangs below the pole's origin, so scaling the pole vertically lengthens it
// downward from the motor.
void BuildDrillRig(GameObject* world) {
  WorldSprite("drillRig", world, art::kRig, W::kRig, W::kOrderRig);
  GameObject* pole = GameObject::Create("drillPole", world);
  pole->localPosition(W::kPoleOrigin);
  GameObject* shape = GameObject::Create("drillPoleShape", pole);
  auto* r = AddSprite(shape, art::kPole, W::kOrderPole);
  const float length = r->sprite ? r->sprite->worldSize().y : 0;
  shape->localPosition({0, -length / 2, 0});
}

// The middle piece covers the top of the shaft until it is dug; the pieces beside it are cut
// back to the shaft's edges by their material then. The game cuts the left piece's right 0.415
// and the right piece's left 0.575 away, so the side pieces are stretched and placed for those
// cuts to land on the shaft's walls while the pieces still reach the screen's edges.
void BuildGrass(GameObject* world) {
  GameObject* grass = GameObject::Create("grass", world);
  WorldSprite("grassCenter", grass, art::kGrass, {0, W::kGrassY, 0}, W::kOrderGrass);
  struct Side {
    const char* name;
    float kept;  // the share of the piece left standing, from its outer edge
    float wall;  // where its cut must land
  };
  const Side sides[] = {{"grassLeft", 1 - 0.415f, -W::kShaftHalfWidth},
                        {"grassRight", 1 - 0.575f, W::kShaftHalfWidth}};
  const float stretch = W::kGrassSideWidth / W::kGrassPieceWidth;
  for (const Side& side : sides) {
    // The cut edge lies `kept` of the width in from the outer edge.
    const float outward = side.wall < 0 ? -1.0f : 1.0f;
    const float x = side.wall + outward * (side.kept - 0.5f) * W::kGrassSideWidth;
    GameObject* piece =
        WorldSprite(side.name, grass, art::kGrass, {x, W::kGrassY, 0}, W::kOrderGrass);
    piece->localScale({stretch, 1, 1});
    auto* r = piece->GetComponent<engine::SpriteRenderer>();
    r->material = std::make_shared<engine::Material>(kGrassShader);
    r->material->mainTexture = r->sprite;
  }
}

// The dial and the needle that swings over it; the needle turns about the dial's centre.
void BuildPowerMeter(GameObject* world) {
  GameObject* meter = GameObject::Create("powerMeter", world);
  meter->localPosition(W::kMeter);
  WorldSprite("meterDial", meter, art::kDial, {}, W::kOrderMeter);
  WorldSprite("meterNeedle", meter, art::kNeedle, {}, W::kOrderNeedle);
  // Sparks over the dial: a burst when the start button stops the needle, then a steady crackle
  // once the energy bar has filled.
  const engine::Color electric = engine::Color::Hex(0x9be7ff);
  const char* names[] = {"meterSpark", "meterCrackle"};
  for (int i = 0; i < 2; ++i) {
    GameObject* sparks = GameObject::Create(names[i], meter);
    auto* ps = sparks->AddComponent<engine::ParticleSystem>();
    engine::particle_presets::Sparkle(*ps, i == 1, electric);
    ps->playOnAwake = false;
    ps->sortingOrder = W::kOrderNeedle + 1;
    sparks->SetActive(false);
  }
}

// The miner's animations in the frames of `folder` (the default's, or a skin's, which has the
// same frames redressed). Idle1 stands still; Idle breathes and now and then blinks; DigAnim
// swings the pickaxe once and then idles. A skin's pictures decode when it is first worn.
std::shared_ptr<engine::AnimatorController> MinerAnimations(const std::string& folder, bool later) {
  auto art = [&](const char* path) {
    const std::string name =
        folder + (std::string(path).substr(std::string(art::kMinerFolder).size()));
    return later ? engine::Engine::Get().resources().LoadSpriteLater(name) : Art(name);
  };
  auto set = std::make_shared<engine::AnimatorController>("miner" + folder);
  set->AddState("Idle1", {art(art::kMinerStand)});
  const auto in = art(art::kMinerIdle[0]), out = art(art::kMinerIdle[1]);
  const auto blink = art(art::kMinerIdle[2]);
  set->AddState("Idle", {in, in, out, out, in, in, out, out, in, blink}, kMinerIdleFrameRate);
  std::vector<std::shared_ptr<engine::Sprite>> swing;
  for (const char* frame : art::kMinerDig) swing.push_back(art(frame));
  // The strike holds a frame longer.
  swing.insert(swing.begin() + 3, swing[2]);
  set->AddState("DigAnim", swing, kMinerDigFrameRate, false);
  set->AddExit("DigAnim", "Idle");
  return set;
}

// The miner: "player" follows global entity 0's Position and stands with its feet at its
// origin; its holder turns to face the dig side, and the picture in the holder plays the
// animations.
void BuildMiner(GameObject* world) {
  GameObject* player = GameObject::Create("player", world);
  player->localPosition(W::kMiner);
  GameObject* holder = GameObject::Create("playerHolder", player);
  GameObject* picture =
      WorldSprite("playerPic", holder, art::kMinerStand, {0, kMinerFeet, 0}, W::kOrderMiner);
  picture->AddComponent<engine::Animator>()->controller(MinerSkin(0));
}

// Idle shows the bit still; Run spins it while the game's "Run" flag is up. `frames` are the
// default bit's or a skin's three frames of its spin.
std::shared_ptr<engine::AnimatorController> DrillBitAnimations(const char* const* frames,
                                                               bool later) {
  auto art = [later](const char* path) {
    return later ? engine::Engine::Get().resources().LoadSpriteLater(path) : Art(path);
  };
  auto set = std::make_shared<engine::AnimatorController>(std::string("drillBit") + frames[0]);
  set->AddState("Idle", {art(frames[0])});
  std::vector<std::shared_ptr<engine::Sprite>> spin;
  for (int i = 0; i < art::kBitFrameCount; ++i) spin.push_back(art(frames[i]));
  set->AddState("Run", spin, W::kBitFrameRate);
  set->AddTransition("Idle", "Run", "Run", true);
  set->AddTransition("Run", "Idle", "Run", false);
  return set;
}

}  // namespace

std::shared_ptr<engine::AnimatorController> MinerSkin(int id) {
  if (id <= 0 || id > art::kMinerSkins) return MinerAnimations(art::kMinerFolder, false);
  return MinerAnimations(art::kMinerSkinFolders[id - 1], true);
}

std::shared_ptr<engine::AnimatorController> DrillSkin(int id) {
  if (id <= 0 || id > art::kDrillSkins) return DrillBitAnimations(art::kBitFrames, false);
  return DrillBitAnimations(art::kBitSkinFrames[id - 1], true);
}

// The camera follows the miner during a run through FlowPlayerSystem alone. CameraFlowPlayer is
// not attached: after that exact placement its smoothing would only hold the camera back by a
// share that depends on the frame rate, and jump at the start of the lift ride.
void BuildCamera() {
  GameObject* o = GameObject::Create("Main Camera");
  o->localPosition(W::kCameraStart);
  auto* camera = o->AddComponent<engine::Camera>();
  camera->backgroundColor = style::kSkyTop;
  // Beside the portrait screen in a wide window: the dark of the deep earth.
  camera->bandColor = style::kBand;
  // 10.8 world units across on every aspect (the screen fit at start-up keeps it so).
  camera->orthographicSize = engine::Engine::Get().screenSize().y / 200;
}

GameObject* BuildWorld() {
  GameObject* world = GameObject::Create("World");
  WorldSprite("sky", world, art::kSky, W::kSky, W::kOrderSky, W::kSkyScale);
  WorldSprite("view", world, art::kView, W::kView, W::kOrderView);
  WorldSprite("surface", world, art::kEarth, W::kEarth, W::kOrderEarth, W::kEarthScale);
  BuildGrass(world);
  BuildDrillRig(world);
  BuildElevator(world);
  BuildMiner(world);
  BuildPowerMeter(world);
  return world;
}

GameObject* BuildDrillBit(GameObject* parent) {
  GameObject* bit = WorldSprite("Bit", parent, art::kBitFrames[0], W::kBitRest, W::kOrderBit);
  bit->AddComponent<engine::Animator>()->controller(DrillSkin(0));
  GameObject* light = WorldSprite("bitLight", bit, art::kBitLight, {}, W::kOrderBit - 1);
  light->SetActive(false);
  return bit;
}

}  // namespace drelmoor::content
