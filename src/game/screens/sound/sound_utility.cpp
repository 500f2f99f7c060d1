/*
 * Plays sound effects by id from static state shared by the whole game. Play makes sure of the
 * holder, takes the clip from the cache, then reuses an idle player of that id or makes one under
 * the holder. Stop works on the same pools and leaves the players in them for later plays.
 */
#include "game/screens/sound/sound_utility.h"

#include "engine/core/engine.h"
#include "engine/media/audio_clip.h"
#include "engine/media/audio_source.h"

namespace drelmoor {

std::map<std::string, std::shared_ptr<engine::AudioClip>> SoundUtility::clips;
std::map<std::string, std::vector<engine::Ref<engine::AudioSource>>> SoundUtility::sources;
engine::ObjectRef SoundUtility::parent;
bool SoundUtility::isMule = false;

void SoundUtility::_init() {
  if (parent || !engine::Engine::Exists()) return;
  // The old holder went with its players (a new engine), so their handles are dropped too.
  sources.clear();
  engine::GameObject* holder = engine::GameObject::Create("SoundUtility");
  holder->DontDestroyOnLoad();
  parent = holder;
}

// A failed load is not cached, so each later call for that id tries the load again.
std::shared_ptr<engine::AudioClip> SoundUtility::Take(const std::string& sid) {
  auto it = clips.find(sid);
  if (it != clips.end()) return it->second;
  if (!engine::Engine::Exists()) return nullptr;
  std::shared_ptr<engine::AudioClip> clip = engine::AudioClip::Load("Audios/" + sid);
  if (clip) clips.emplace(sid, clip);
  return clip;
}

void SoundUtility::Play(const std::string& sid, bool loop, float v) {
  _init();
  if (isMule) return;
  std::shared_ptr<engine::AudioClip> clip = Take(sid);
  if (!clip || !parent) return;
  auto& list = sources[sid];
  // Players destroyed elsewhere leave empty handles; dropping them first keeps the pool from
  // filling with dead entries.
  std::erase_if(list, [](const engine::Ref<engine::AudioSource>& s) { return !s; });
  // With two players both busy this gives -1 and a third is made; once the first falls silent it
  // gives 0 and that one is reused.
  const int idx = findNoPlay(list);
  engine::AudioSource* player = nullptr;
  if (idx >= 0) {
    player = list[idx].get();
  } else {
    engine::GameObject* holder = engine::GameObject::Create(sid, parent.get());
    player = holder->AddComponent<engine::AudioSource>();
    list.emplace_back(player);
  }
  // Clip, volume and loop are set on every play, since a reused player still has those of its last
  // one.
  player->clip = std::move(clip);
  player->volume(v);
  player->loop = loop;
  player->Play();
}

// Works while muted too, and an id never played has no pool, so nothing happens.
void SoundUtility::Stop(const std::string& sid) {
  auto it = sources.find(sid);
  if (it == sources.end()) return;
  for (auto& s : it->second)
    if (s) s->Stop();
}

int SoundUtility::findNoPlay(const std::vector<engine::Ref<engine::AudioSource>>& list) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i] && !list[i]->isPlaying()) return static_cast<int>(i);
  return -1;
}

}  // namespace drelmoor
