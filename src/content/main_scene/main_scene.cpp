#include "content/main_scene/main_scene.h"

#include <string>

#include "content/main_scene/art.h"
#include "content/main_scene/art_miner.h"
#include "content/main_scene/curves.h"
#include "content/main_scene/layout.h"
#include "content/main_scene/names.h"
#include "content/main_scene/screens.h"
#include "content/main_scene/ui_kit.h"
#include "engine/core/engine.h"
#include "engine/media/animator.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "framework/gameobject_reference_adapter.h"
#include "framework/runner.h"
#include "framework/scene_entity.h"
#include "game/digsite/backdrop/backdrop_adapters.h"
#include "game/progression/lv_up_ui.h"
#include "game/progression/upgrades/prop_txt_ui.h"
#include "game/run/boss/boss_ui.h"
#include "game/run/over_distance_ui.h"
#include "game/run/over_ui.h"
#include "game/run/start/bg_effect.h"
#include "game/run/start/bouble_ui.h"
#include "game/run/start/double_tip_ui.h"
#include "game/run/start/grade_ui.h"
#include "game/run/start/meter_tip.h"
#include "game/screens/collection/discover_ui.h"
#include "game/screens/desktop_keys.h"
#include "game/screens/feel/feel.h"
#include "game/screens/hud/auto_dig_ui.h"
#include "game/screens/hud/bit_ui.h"
#include "game/screens/hud/depth_ui.h"
#include "game/screens/hud/dig_info_ui.h"
#include "game/screens/hud/energy_ui.h"
#include "game/screens/popups/off_line_tip_ui.h"
#include "game/screens/popups/rate_us_ui.h"
#include "game/screens/settings/setting_ui.h"
#include "game/screens/skins/charater_ui_adapter.h"
#include "game/screens/sound/simple_audio.h"
#include "game/screens/start/map_ui.h"
#include "game/setup/bootstrap/entry.h"
#include "game/setup/bootstrap/init.h"
#include "game/setup/offline/game_offline.h"
#include "game/setup/tables/skin_config.h"
#include "services/ads/ad_adapters.h"
#include "services/ads/my_app_start.h"
#include "services/analytics/af_initer.h"
#include "services/analytics/analytic_adapter.h"
#include "services/analytics/um_initer.h"
#include "services/cards/gp_card.h"
#include "services/cards/gpc_popups.h"
#include "services/cards/reward_card_adapter.h"
#include "toolkit/animators/animator_adapters.h"
#include "toolkit/scene/bounce_out.h"
#include "toolkit/sync/sync_adapters.h"
#include "toolkit/tweens/tween_adapters.h"

namespace drelmoor::content {
namespace {

constexpr const char* kMusic = "Audios/BGM";
constexpr float kMusicVolume = 1;  // the music's opacity value; fades lower it

// A global entity's object: a scene entity the runner binds in scene order.
GameObject* Global(const char* name, GameObject* runner) {
  GameObject* o = GameObject::Create(name, runner);
  o->AddComponent<SceneEntity>();
  return o;
}

// Points `o`'s entity at `target` (the sync systems then show the entity's values on it).
void Show(GameObject* o, const char* target) {
  auto shown = std::make_shared<RenderdObject>();
  shown->value = Find(target);
  o->AddComponent<RenderdObjectAdapter>()->value = shown;
}

void BuildRunStartBindings(GameObject* global);
void BuildHudBindings(GameObject* global);
void BuildStartScreenBindings(GameObject* global);
void BuildResultBindings(GameObject* global);
void BuildPopupBindings(GameObject* global);

// Global 0: the shared state. Its scene part is the named objects the game looks up, the
// miner's picture, the level's sky and view, and the grass over the shaft.
GameObject* BuildDefaultGlobal(GameObject* runner) {
  GameObject* global = Global("DefaultGlobl", runner);
  auto* refs = global->AddComponent<GameobjectReferenceAdapter>();
  for (std::string_view name : names::kGameObjects)
    refs->objects.emplace_back(Find(std::string(name)));
  for (std::string_view name : names::kStable) refs->objects.emplace_back(Find(std::string(name)));

  auto* miner = global->AddComponent<CharaterUIAdapter>();
  miner->animator = Find("playerPic");
  miner->parent = Find("playerHolder");

  auto* backdrop = global->AddComponent<BGUIAdapter>();
  backdrop->sky = Find("sky");
  backdrop->bg = {engine::ObjectRef(Find("view"))};

  auto* grass = global->AddComponent<GrassUIAdapter>();
  grass->center = Find("grassCenter");
  grass->left = Find("grassLeft");
  grass->right = Find("grassRight");
  grass->alls = {grass->left, grass->center, grass->right};

  global->AddComponent<RunTotalAdapter>();
  global->AddComponent<FeelShownAdapter>();
  global->AddComponent<AnalyticAdapter>();
  global->AddComponent<InterstitialAdAdapter>();
  global->AddComponent<RewardAdAdapter>();
  auto* cards = global->AddComponent<RewardCardAdapter>();
  cards->bonus = Find("cardBonusPopup")->GetComponent<GPCBonus>();
  cards->gPCard = Find("cardEntry")->GetComponent<GPCard>();
  BuildRunStartBindings(global);
  BuildHudBindings(global);
  BuildResultBindings(global);
  BuildStartScreenBindings(global);
  BuildPopupBindings(global);
  BuildCollectionBindings(global);
  return global;
}

// The settings panel, the rate-us prompt and the offline earnings.
void BuildPopupBindings(GameObject* global) {
  auto* settings = global->AddComponent<SettingUIAdapter>();
  settings->value = std::make_shared<SettingUI>();
  settings->value->parent = Find("settingPanel");
  settings->value->music = Find("settingMusic")->GetComponent<TL>();
  settings->value->effect = Find("settingEffect")->GetComponent<TL>();
  settings->value->vib = Find("settingVib")->GetComponent<TL>();
  settings->value->open = Find("settingOpen")->GetComponent<engine::Button>();
  settings->value->closes = {Find("settingClose")->GetComponent<engine::Button>()};

  auto* rate = global->AddComponent<RateUsUIAdapter>();
  rate->value = std::make_shared<RateUsUI>();
  rate->value->parent = Find("rateUsPopup");
  rate->value->rateus = Find("rateUsRate")->GetComponent<engine::Button>();
  rate->value->close = Find("rateUsClose")->GetComponent<engine::Button>();
  rate->value->moveable = Find("rateUsPopupPanel")->GetComponent<SceneMoveTo>();

  auto* offline = global->AddComponent<OffLineTipUIAdapter>();
  offline->value = std::make_shared<OffLineTipUI>();
  offline->value->parent = Find("offlinePopup");
  offline->value->total = Find("offlineTotal")->GetComponent<engine::Text>();
  offline->value->doubleTxt = Find("offlineDoubleTxt")->GetComponent<engine::Text>();
  offline->value->normalBtn = Find("offlineNormal")->GetComponent<engine::Button>();
  offline->value->doubleBtn = Find("offlineDouble")->GetComponent<engine::Button>();
}

// The skins the miner and the drill bit can wear; the default sets are the ones their animators
// start with.
void BuildSkinBindings(GameObject* global, GameObject* bit) {
  auto skins = std::make_shared<SkinConfig>();
  GameObject* miner = Find("playerPic");
  skins->player = miner ? miner->GetComponent<engine::Animator>() : nullptr;
  skins->drill = bit->GetComponent<engine::Animator>();
  if (engine::Animator* a = skins->player.get()) skins->playerSkins.push_back(a->controller());
  if (engine::Animator* a = skins->drill.get()) skins->drillSkins.push_back(a->controller());
  for (int id = 1; id <= art::kMinerSkins; ++id) skins->playerSkins.push_back(MinerSkin(id));
  for (int id = 1; id <= art::kDrillSkins; ++id) skins->drillSkins.push_back(DrillSkin(id));
  global->AddComponent<SkinConfigAdapter>()->value = skins;
}

// The upgrade buttons and the map screen.
void BuildStartScreenBindings(GameObject* global) {
  auto* props = global->AddComponent<PropTxtUIAdapter>();
  for (int i = 0; i < kPropCount; ++i) {
    const std::string n = std::to_string(i);
    props->buttons[i] = Find("propBtn" + n);
    props->Cast[i] = Find("propPrice" + n);
    props->last[i] = Find("propLast" + n);
    props->reds[i] = Find("propRed" + n);
    props->adImgs[i] = Find("propAd" + n);
  }
  props->hole = Find("propEffect0");
  props->dig = Find("propEffect1");
  props->offline = Find("propEffect2");

  auto* map = global->AddComponent<MapUIAdapter>();
  map->parent = Find("mapScreen");
  map->scroll = Find("mapScroll");
  // From the top of the scroll down.
  for (int i = layout::kMaps - 1; i >= 0; --i) {
    map->ilends.emplace_back(Find("mapIslandPic" + std::to_string(i)));
    map->btns.emplace_back(Find("mapIsland" + std::to_string(i)));
  }
  for (int j = layout::kMaps - 2; j >= 0; --j)
    map->roads.emplace_back(Find("mapRoad" + std::to_string(j)));
  map->go = Find("mapGo");
  map->tipHead = Find("mapTipHead");
  map->open = Find("mapOpen");
  map->close = Find("mapClose");
  map->models.assign(std::begin(art::kIslands), std::end(art::kIslands));
  map->btnSps = {art::kMapButtonCurrent, art::kMapButtonUnlocked, "", art::kMapButtonLocked};
  map->lockedSps = {art::kIslandsLocked[0], art::kIslandsLocked[1]};
  map->lockedRoadSps = {art::kRoadsLocked[0], art::kRoadsLocked[1]};
  map->unlockedRoadSps = {art::kRoadsUnlocked[0], art::kRoadsUnlocked[1]};
}

// The power meter and what the start button sets off: the grade bubble, the bonus-depth tip,
// the energy progress of a normal run, the meter's sparks and the first runs' tap hint.
void BuildRunStartBindings(GameObject* global) {
  auto* bubble = global->AddComponent<BoubleUIAdp>();
  bubble->parent = Find("gradeBubble");
  bubble->txt = Find("gradeWord");
  bubble->rotateBG = Find("meterDial");

  auto* tip = global->AddComponent<MeterTipAdapter>();
  tip->meterTip = Find("meterTip");
  tip->startBtn = Find("startBtn");

  auto* progress = global->AddComponent<DoubleTipUIAdapter>();
  progress->parent = Find("doubleTip");
  progress->bg = Find("doubleTipBg");
  progress->fg = Find("doubleTipFg");
  progress->txt = Find("doubleTipTxt");

  auto* sparks = global->AddComponent<BgEffectAdapter>();
  sparks->dianliu = Find("meterSpark");
  sparks->cxld = Find("meterCrackle");

  global->AddComponent<GradeUIAdapter>()->grade = Find("digHint");
}

// The in-run screen: the depth gauge, the energy bar, the dig counter and the auto-dig button.
void BuildHudBindings(GameObject* global) {
  auto* depth = global->AddComponent<DepthUIAdapter>();
  depth->movedTxt = Find("depthMovedTxt");
  depth->moved = Find("depthMoved");
  depth->finalTxt = Find("depthFinalTxt");
  depth->bestTxt = Find("depthBestTxt");
  depth->best = Find("depthBest");

  auto* energy = global->AddComponent<EnergyUIAdp>();
  energy->parent = Find("energy");
  energy->precent = Find("energyPercent");
  energy->fornt = Find("energyFill");

  auto* digInfo = global->AddComponent<DigInfoUIAdapter>();
  digInfo->txt = Find("digInfoTxt");
  digInfo->img = Find("digInfoImg");

  auto* autoDig = global->AddComponent<AutoDigUIAdapter>();
  autoDig->limitTxt = Find("autoDigLimit");
  autoDig->autoDigBtn = Find("autoDig");
  autoDig->bg = Find("autoDigCount");
  autoDig->video = Find("autoDigVideo");
}

// The result screen, its finish panel and the map-unlocked screen.
void BuildResultBindings(GameObject* global) {
  auto* over = global->AddComponent<OverUIAdp>();
  over->owener = Find("OverUI");
  over->collectTxt = Find("collectTxt");
  over->interalOverUI = Find("finishPanel");
  over->FadeUI = Find("overBackdrop");
  over->addedGold = Find("addedGold");
  over->rateTxt = Find("overRateTxt");

  auto* lvUp = global->AddComponent<LvUpUIAdp>();
  lvUp->parent = Find("lvUpScreen");
  lvUp->idTxt = Find("lvUpId");
  lvUp->bg = Find("lvUpPicture");
  lvUp->nameTxt = Find("lvUpName");
  lvUp->maxmeterTxt = Find("lvUpDepth");
  lvUp->continueBtn = Find("lvUpContinue");

  auto* discover = global->AddComponent<DiscoverUIAdapter>();
  discover->owener = Find("discoverPanel");
  discover->item = Find("discoverItem");
  discover->name = Find("discoverName");
  discover->bouns = Find("discoverBonus");
  discover->specal = Find("discoverTag");
  discover->continueBtn = Find("discoverContinue");
}

// The music player: the game starts it; its volume follows the entity's Alpha.
void BuildMusic(GameObject* runner) {
  GameObject* bgm = Global("BGM", runner);
  auto* player = bgm->AddComponent<engine::AudioSource>();
  player->clip = engine::AudioClip::Load(kMusic);
  player->music = true;
  player->loop = true;
  player->playOnAwake = false;
  auto volume = std::make_shared<Alpha>();
  volume->value = kMusicVolume;
  bgm->AddComponent<AlphaAdapter>()->value = volume;
  bgm->AddComponent<AudioAdapter>();
}

}  // namespace

GameObject* BuildCanvas() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  // Back to front.
  BuildHud(canvas);
  BuildOverLine(canvas);
  BuildStartScreen(canvas);
  BuildTopBar(canvas);
  BuildRunStartUI(canvas);
  BuildResultScreen(canvas);
  BuildBossScreen(canvas);
  BuildFadeUI(canvas);
  // Over the result screen, under the screens and popups that cover it.
  BuildCardEntry(canvas);
  BuildDiscoverPanel(canvas);
  BuildLevelUpScreen(canvas);
  BuildMapScreen(canvas);
  BuildCollectionBook(canvas);
  BuildSettingsPanel(canvas);
  BuildRateUsPopup(canvas);
  BuildOfflinePopup(canvas);
  BuildCardScreens(canvas);
  BuildAdvertPanel(canvas);
  return canvas;
}

void BuildRunner() {
  GameObject* runner = GameObject::Create("Runner");
  runner->AddComponent<Runner>();
  runner->AddComponent<Entry>();
  runner->AddComponent<BounceOut>()->curve = curves::Bounce();
  // Notes when the game is left and asks for the offline earnings when it comes back.
  runner->AddComponent<GameOffline>();
  runner->AddComponent<DesktopKeys>();
  // The analytics and attribution services start with the game.
  runner->AddComponent<AFIniter>();
  runner->AddComponent<UMIniter>();
  // The advert service starts with the game.
  runner->AddComponent<MyAppStart>();

  // The global entities, in GlobalName order.
  GameObject* global = BuildDefaultGlobal(runner);
  // The power meter's needle, which the game swings.
  Show(Global("WatchHand", runner), "meterNeedle");
  // The finish panel's depth bar.
  auto* distance = Global("OverDistanceRunner", runner)->AddComponent<OverDistanceUIAdapter>();
  distance->point = Find("distancePoint");
  distance->fg = Find("distanceFill");
  // The dig counter, which pulses after every dig.
  GameObject* digInfo = Global("DigInfoAnimator", runner);
  digInfo->AddComponent<ScaleAdapter>();
  Show(digInfo, "digInfo");
  digInfo->AddComponent<ObjScaleAdapter>();
  // The auto-dig button, which pulses for ever.
  GameObject* autoDig = Global("AutoDigAnimator", runner);
  autoDig->AddComponent<ScaleAdapter>();
  Show(autoDig, "autoDig");
  // The drill bit itself, which the game lowers into the shaft and brings back.
  GameObject* bit = BuildDrillBit(runner);
  bit->AddComponent<SceneEntity>();
  bit->AddComponent<PositionAdapter>();
  bit->AddComponent<MoveToAdapter>();
  bit->AddComponent<RenderdObjectAdapter>();
  auto* drill = bit->AddComponent<BitUIAdapter>();
  drill->bit = bit;
  drill->stretching = Find("drillPole");
  BuildSkinBindings(global, bit);
  // The boss level: its screens and its gold counter.
  GameObject* boss = Global("BossLv", runner);
  auto* bossUI = boss->AddComponent<BossUIAdapter>();
  bossUI->value = std::make_shared<BossUI>();
  bossUI->value->parent = Find("bossScreen");
  bossUI->value->tip = Find("bossTip");
  bossUI->value->time = Find("bossTime")->GetComponent<engine::Text>();
  bossUI->value->gold = Find("bossGold")->GetComponent<engine::Text>();
  bossUI->value->flish = Find("bossFlash");
  bossUI->value->goldAnim = Find("bossCoins");
  bossUI->stoneUE = Find("bossStone")->GetComponent<SceneEntity>();
  bossUI->shakeUE = Find("bossStage")->GetComponent<SceneEntity>();
  boss->AddComponent<AnimAddedValueAdapter>();
  BuildBossWatch(runner);
  BuildMusic(runner);
}

void BuildMainScene() {
  BuildCamera();
  BuildWorld();
  BuildBossStage(Find("Main Camera"));
  BuildCanvas();
  // Then: the global entities refer to objects of the world and the canvas.
  BuildRunner();
  // Last: the feel follows each world frame, over the whole canvas.
  BuildFeel(Find("Canvas"));
}

void BuildLoadingScene() {
  GameObject::Create("Init")->AddComponent<Init>();
}

}  // namespace drelmoor::content
