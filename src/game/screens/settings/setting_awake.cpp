/*
 * Connects the settings panel's buttons and switches to touch input, sound, vibration and the
 * saved store. The change handlers are attached before the saved states are applied, because
 * setting isOn runs the handler, and that is what brings the flags and the music into line with
 * the saved values.
 */
#include "game/screens/settings/setting_awake.h"

#include <memory>
#include <string>

#include "engine/platform/store.h"
#include "framework/world.h"
#include "game/screens/sound/simple_audio.h"
#include "game/screens/sound/sound_utility.h"
#include "game/screens/sound/vibrator.h"
#include "game/setup/global_name.h"
#include "game/setup/progress/keys.h"
#include "game/setup/progress/saved_store.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

constexpr int kOn = 1;

void Save(const std::string& key, bool on) {
  if (engine::Store* store = SavedStore()) store->SetInt(key, on ? 1 : 0);
}

// A missing key or a missing store reads as on; a stored value other than 1 reads as off.
bool Saved(const std::string& key) {
  engine::Store* store = SavedStore();
  return (store ? store->GetInt(key, kOn) : kOn) == kOn;
}

void Touches(World& w, bool enable) {
  if (EntityPtr g = w.GetGlobal(0))
    if (auto toucher = g->Get<Toucher>()) toucher->Enable = enable;
}

}  // namespace

void SettingAwake::Execute() {
  // The handlers keep this as a plain pointer, so the world must outlive their use.
  World* w = world();
  auto ui = global()->Get<SettingUI>();
  std::weak_ptr<SettingUI> weak = ui;

  if (engine::Button* open = ui->open.get())
    open->onClick.AddListener([w, weak] {
      if (auto panel = weak.lock()) panel->active(true);
      Touches(*w, false);
    });
  for (const engine::Ref<engine::Button>& close : ui->closes)
    if (engine::Button* button = close.get())
      button->onClick.AddListener([w, weak] {
        if (auto panel = weak.lock()) panel->active(false);
        Touches(*w, true);
      });

  TL* effect = ui->effect.get();
  TL* vib = ui->vib.get();
  TL* music = ui->music.get();
  if (effect)
    effect->onChange = [](bool on) {
      // The flag is the inverse of the switch: on means not muted.
      SoundUtility::isMule = !on;
      Save(Keys::EffectTL(), on);
    };
  if (vib)
    vib->onChange = [](bool on) {
      Vibrator::canRun = on;
      Save(Keys::VibTL(), on);
    };
  if (music)
    music->onChange = [w](bool on) {
      if (EntityPtr bgm = WorldEx::GetGlobal(*w, GlobalName::BGM))
        if (auto player = bgm->Get<SimpleAudio>()) {
          // The mute flag changes even without a source; with one, playback also starts or stops
          // right away.
          player->isMute = !on;
          if (engine::AudioSource* source = player->source.get()) {
            if (on)
              source->Play();
            else
              source->Stop();
          }
        }
      // Saved even when no music entity was found, so the choice is kept.
      Save(Keys::MusicTL(), on);
    };

  // The saved states are applied and written back.
  if (effect) effect->isOn(Saved(Keys::EffectTL()));
  if (vib) vib->isOn(Saved(Keys::VibTL()));
  if (music) music->isOn(Saved(Keys::MusicTL()));
}

}  // namespace drelmoor
