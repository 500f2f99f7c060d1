// The settings panel: the switches restored from the store at start-up and saved at each change,
// and what each switch does to the music, the effects and vibration.

#include "game/screens/settings/setting_awake.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../sound/sound_fixture.h"
#include "engine/media/audio_source.h"
#include "engine/platform/store.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "framework/world.h"
#include "game/screens/sound/simple_audio.h"
#include "game/screens/sound/sound_id.h"
#include "game/screens/sound/vibrator.h"
#include "game/setup/progress/keys.h"
#include "toolkit/scene/scene_scale_to.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

// Checks that each of the three switches ties together a saved number, its own on/off state and
// the thing it controls. The fixture builds the panel and starts the music; Awake then runs
// SettingAwake, so saved values must be in the store before Awake is called. After that, presses
// go through the buttons' onClick, and the effects are read from the store, the music source,
// SoundUtility, the vibration hook and the Toucher.
class SettingAwakeTest : public SoundFixture {
 protected:
  SettingAwakeTest() {
    e.store(std::make_unique<engine::Store>(""));
    // canRun and bridge are static, so the destructor puts both back; the bridge captures this
    // fixture and must not outlive it.
    Vibrator::canRun = true;
    Vibrator::bridge = [this](int64_t ms) { vibrations.push_back(ms); };
    g = world.GetGlobal(0);
    toucher = g->Add<Toucher>();
    ui = g->Add<SettingUI>();
    ui->parent = engine::GameObject::Create("settingPanel");
    ui->parent->SetActive(false);
    ui->music = Switch("music");
    ui->effect = Switch("effect");
    ui->vib = Switch("vib");
    ui->open = engine::GameObject::Create("open")->AddComponent<engine::Button>();
    ui->closes = {engine::GameObject::Create("close")->AddComponent<engine::Button>()};
    // Globals 1 to 6 are not read; 7 is the music's.
    for (int i = 1; i <= 6; ++i) world.globals.push_back(world.AddEntity()->Id);
    // Globals are found by position: after global 0 and the six fillers, this entity lands at
    // index 7.
    EntityPtr bgm = world.AddEntity();
    world.globals.push_back(bgm->Id);
    music = bgm->Add<SimpleAudio>();
    music->source = engine::GameObject::Create("bgm")->AddComponent<engine::AudioSource>();
    // The music is already playing before the settings are restored, so a saved "off" has
    // something to stop.
    music->Play(SoundId::bgm);
  }
  ~SettingAwakeTest() override {
    Vibrator::bridge = nullptr;
    Vibrator::canRun = true;
  }

  // A switch as the scene builds it: track, decoration (with its pop), knob (with its glide).
  TL* Switch(const std::string& name) {
    auto* sw = engine::GameObject::Create(name);
    sw->AddComponent<engine::Button>();
    engine::GameObject::Create("bg", sw)->AddComponent<engine::Image>();
    engine::GameObject::Create("off", sw)->AddComponent<SceneScaleTo>();
    engine::GameObject::Create("knob", sw)->AddComponent<SceneMoveTo>();
    return sw->AddComponent<TL>();
  }
  void Awake() {
    auto system = std::make_shared<SettingAwake>();
    system->world(&world);
    // A failed ASSERT returns only from this helper; the calling test would still go on.
    ASSERT_TRUE(world.SetSystemEntities(*system));
    system->Execute();
  }
  static void Press(const engine::Ref<TL>& sw) {
    sw->gameObject()->GetComponent<engine::Button>()->onClick.Invoke();
  }
  engine::Store& store() { return *e.store(); }
  // An empty result means the key was never written, which keeps it apart from a saved 0.
  std::optional<int> Saved(const std::string& key) {
    if (!store().HasKey(key)) return std::nullopt;
    return store().GetInt(key, -1);
  }

  World world;
  EntityPtr g;
  std::shared_ptr<Toucher> toucher;
  std::shared_ptr<SettingUI> ui;
  std::shared_ptr<SimpleAudio> music;
  std::vector<int64_t> vibrations;
};

// One start-up case: the numbers found in the store, then the state each switch must come up in.
struct Restored {
  std::optional<int> music, effect, vib;  // saved before the start; none: never saved
  bool musicOn, effectOn, vibOn;
};

class SettingRestoreTest : public SettingAwakeTest,
                           public ::testing::WithParamInterface<Restored> {};

TEST_P(SettingRestoreTest, TheSwitchesComeBackAsSavedAndAreWrittenBack) {
  const Restored& c = GetParam();
  // This tests whether a number is present, not its value, so a saved 0 is written as well.
  if (c.music) store().SetInt(Keys::MusicTL(), *c.music);
  if (c.effect) store().SetInt(Keys::EffectTL(), *c.effect);
  if (c.vib) store().SetInt(Keys::VibTL(), *c.vib);
  Awake();
  EXPECT_EQ(ui->music->isOn(), c.musicOn);
  EXPECT_EQ(ui->effect->isOn(), c.effectOn);
  EXPECT_EQ(ui->vib->isOn(), c.vibOn);
  // The music the start-up began stops right away when it is switched off.
  EXPECT_EQ(music->source->isPlaying(), c.musicOn);
  EXPECT_EQ(music->isMute, !c.musicOn);
  EXPECT_EQ(SoundUtility::isMule, !c.effectOn);
  EXPECT_EQ(Vibrator::canRun, c.vibOn);
  // What is written back is always 1 or 0: a stored 7 becomes 0, and a key that was missing
  // becomes 1.
  EXPECT_EQ(Saved(Keys::MusicTL()), c.musicOn ? 1 : 0);
  EXPECT_EQ(Saved(Keys::EffectTL()), c.effectOn ? 1 : 0);
  EXPECT_EQ(Saved(Keys::VibTL()), c.vibOn ? 1 : 0);
  // The decoration of a switch shows exactly while it is off.
  EXPECT_EQ(ui->music->bg1->activeSelf(), !c.musicOn);
}

INSTANTIATE_TEST_SUITE_P(Saved, SettingRestoreTest,
                         ::testing::Values(Restored{{}, {}, {}, true, true, true},
                                           Restored{0, 1, 1, false, true, true},
                                           Restored{1, 0, 0, true, false, false},
                                           // Anything but 1 reads as off.
                                           Restored{7, {}, -1, false, true, false}));

TEST_F(SettingAwakeTest, EachPressSavesAndAppliesItsSwitchAtOnce) {
  Awake();
  ASSERT_TRUE(music->source->isPlaying());

  // Nothing was saved, so all three switches start on and the first press of each turns it off.
  Press(ui->music);
  EXPECT_FALSE(music->source->isPlaying());
  EXPECT_EQ(Saved(Keys::MusicTL()), 0);
  EXPECT_TRUE(ui->music->bg1->activeSelf());
  music->Play(SoundId::boss);
  EXPECT_FALSE(music->source->isPlaying()) << "muted music plays no new track";

  Press(ui->effect);
  SoundUtility::Play(SoundId::clicknormal, false, 1);
  // A muted play must stop before it creates a player. The lookup itself adds an empty pool if
  // there is none, so the check is on the pool's contents.
  EXPECT_TRUE(SoundUtility::sources[SoundId::clicknormal].empty());
  EXPECT_EQ(Saved(Keys::EffectTL()), 0);

  Press(ui->vib);
  // The bridge would record 30 if the call got through, so an empty list shows that canRun held it
  // back.
  Vibrator::Vibrate(30);
  EXPECT_TRUE(vibrations.empty());
  EXPECT_EQ(Saved(Keys::VibTL()), 0);

  Press(ui->music);
  EXPECT_TRUE(music->source->isPlaying()) << "switching music on restarts it";
  EXPECT_FALSE(ui->music->bg1->activeSelf());
  EXPECT_EQ(Saved(Keys::MusicTL()), 1);
}

// Toucher::Enable has to move opposite to the panel: false while it is open, or presses would also
// reach the dig site, and true after closing, or the site would stay dead.
TEST_F(SettingAwakeTest, TheGearOpensThePanelOverTheDigSiteAndCloseGivesTouchesBack) {
  Awake();
  ui->open->onClick.Invoke();
  EXPECT_TRUE(ui->parent->activeSelf());
  EXPECT_FALSE(toucher->Enable);
  ui->closes[0]->onClick.Invoke();
  EXPECT_FALSE(ui->parent->activeSelf());
  EXPECT_TRUE(toucher->Enable);
}

}  // namespace
}  // namespace drelmoor
