// The boss level's screens: the banner that announces it over the dig site, the boss screen
// (countdown, counted gold, the flash of a double tap) and, in the world, the cave with the stone
// that stands in front of the camera while the boss screen shows. The gold labels of the taps
// fly up on the boss screen; the effects of the taps play in the world, over the cave.

#include "content/main_scene/art.h"
#include "content/main_scene/curves.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/screens.h"
#include "content/main_scene/show_watch.h"
#include "content/main_scene/ui_kit.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "framework/scene_entity.h"
#include "toolkit/animators/animator_adapters.h"
#include "toolkit/scene/scene_scale_to.h"
#include "toolkit/sync/sync_adapters.h"

namespace drelmoor::content {
namespace {

namespace L = layout;
namespace B = layout::boss;

// A box with a dark rounded back along the top of the boss screen.
GameObject* TopBox(const std::string& name, GameObject* screen, Vec2 size, float top) {
  GameObject* box = Picture(name + "Box", screen, Place::At(L::kTop, size, {0, -top}), art::kPill);
  box->GetComponent<engine::Image>()->color = style::kHudBack;
  return box;
}

}  // namespace

void BuildBossScreen(GameObject* canvas) {
  GameObject* screen = Layer("bossScreen", canvas);
  // Clear, but it takes every press: the buttons under it wait while the stone is tapped.
  AddBlock(screen, style::kClear);

  GameObject* flash = Picture("bossFlash", screen, Place::Fill(), art::kBossFlash);
  flash->SetActive(false);

  GameObject* timeBox = TopBox("bossTime", screen, B::kTimeBox, B::kTimeTop);
  Label("bossTime", timeBox, Place::Fill(), "", style::Outlined(style::kTitle));

  GameObject* goldBox = TopBox("bossGold", screen, B::kGoldBox, B::kGoldTop);
  Picture("bossGoldCoin", goldBox, Place::At(L::kLeft, B::kCoin, {L::kMargin, 0}), art::kCoin);
  Label("bossGold", goldBox, Place::Fill(B::kCoin.x + L::kMargin, 0, 0, 0), "$0",
        style::Outlined(style::kTitle, style::kGold));

  Label("bossHint", screen, Place::At(L::kBottom, B::kHint, {0, B::kHintBottom}),
        "Tap fast! Every tap knocks out gold!", style::Outlined(style::kBody));
  screen->SetActive(false);

  GameObject* banner =
      Picture("bossTip", canvas, Place::Centered(B::kBanner, {0, B::kBannerY}), art::kBossBanner);
  banner->AddComponent<SceneScaleTo>()->curve = curves::Pop();
  Label("bossTipTxt", banner, Place::Centered(B::kBannerText, {0, B::kBannerTextY}), "BOSS LEVEL!",
        style::Outlined(style::kTitle));
  banner->SetActive(false);
}

void BuildBossStage(GameObject* camera) {
  // The shaking stage: a scene entity that rests at the camera's centre, in front of the dig site.
  GameObject* stage = GameObject::Create("bossStage", camera);
  stage->localPosition({0, 0, -L::world::kCameraStart.z});
  stage->AddComponent<SceneEntity>();
  auto* shown = stage->AddComponent<RenderdObjectAdapter>();
  shown->value = std::make_shared<RenderdObject>();
  shown->value->useLocal = true;
  stage->AddComponent<PositionAdapter>();
  auto* shake = stage->AddComponent<CountShakeAdapter>();
  shake->value = std::make_shared<CountShake>();
  shake->value->radio = B::kShake;
  shake->value->range = B::kShakeFrames;
  WorldSprite("bossCave", stage, art::kBossCave, {}, L::world::kOrderBossCave, B::kCaveScale);

  // The stone: a scene entity whose scale pulses at every tap.
  GameObject* stone = GameObject::Create("bossStone", stage);
  stone->localPosition(B::kStone);
  stone->AddComponent<SceneEntity>();
  stone->AddComponent<RenderdObjectAdapter>();
  stone->AddComponent<ScaleAdapter>();
  stone->AddComponent<ObjScaleAdapter>();
  WorldSprite("bossStonePic", stone, art::kBossStone, {}, L::world::kOrderBossStone,
              B::kStoneScale);

  GameObject* coins = WorldSprite("bossCoins", stage, art::kBossCoins, B::kStone,
                                  L::world::kOrderBossStone, B::kStoneScale);
  coins->AddComponent<SceneScaleTo>()->curve = curves::Pop();
  coins->SetActive(false);
  stage->SetActive(false);
}

void BuildBossWatch(GameObject* runner) {
  auto* mirror = runner->AddComponent<ActiveMirror>();
  mirror->leader = Find("bossScreen");
  mirror->follower = Find("bossStage");
  auto* pop = runner->AddComponent<PopOnShow>();
  pop->Watch(Find("bossTip"));
  pop->Watch(Find("bossCoins"));
}

}  // namespace drelmoor::content
