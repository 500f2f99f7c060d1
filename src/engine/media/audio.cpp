/*
 * Opens the mixer device on demand, loads and caches clips, and plays effects on channels and
 * music on one stream. Each play draws a fresh token, and a channel's slot remembers the token it
 * plays, so a handle left from an older sound matches nothing. PlayEffect and PlayMusic go through
 * Open first: while the device is held they queue, and ReleaseDevice starts what is still due.
 * Ends are judged on the engine clock, and Pause moves them on by the time spent paused.
 */
#include "engine/media/audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/media/audio_clip.h"
#include "engine/media/mixer_library.h"

namespace engine {
namespace {
constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
constexpr int kChunkSize = 1024;
constexpr int kFirstMixChannels = 16;

double Now() {
  return Engine::Exists() ? Engine::Get().time() : 0;
}

// Maps 0..1 to the mixer's 0..128, so 0.5 gives 64; louder values are capped at full volume.
int MixVolume(float v) {
  if (!(v > 0)) return 0;  // also NaN
  return static_cast<int>(std::lround(std::min(v, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

Audio& Audio::Get() {
  static Audio* audio = new Audio();
  return *audio;
}

bool Audio::TryOpen() {
  if (Mix().OpenAudio(kFrequency, AUDIO_S16SYS, kChannels, kChunkSize) != 0) return false;
  Uint16 format = 0;
  // The device may differ from what was asked for; the format it really has is what clip lengths
  // are computed from.
  Mix().QuerySpec(&frequency_, &format, &channels_);
  bytesPerSample_ = SDL_AUDIO_BITSIZE(format) / 8;
  Mix().AllocateChannels(kFirstMixChannels);
  // One slot per mixer channel, at the same index; Start grows both together.
  slots_.assign(kFirstMixChannels, Slot{});
  return true;
}

void Audio::CloseAfterShutdown() {
  // The app shut SDL down at the end of its run: the device went with it. Forget it and what was
  // made for its format; the next use opens a fresh one.
  Mix().CloseAudio();
  state_ = State::Closed;
  slots_.clear();
  clips_.clear();
  musicToken_ = 0;
  paused_ = false;
}

bool Audio::Open() {
  if (state_ == State::Open) {
    // SDL may have been shut down since the device opened, so the state alone is not enough.
    if (SDL_WasInit(SDL_INIT_AUDIO)) return true;
    CloseAfterShutdown();
  }
  // Both states are final: nothing in this class leads from them back to Closed, so a failed open
  // is not retried at every sound.
  if (state_ == State::Failed || state_ == State::NoDevice) return false;
  if (held_) {
    // Remembered so that ReleaseDevice opens the device only if something asked for it.
    wanted_ = true;
    return false;
  }

  // The mixer is loaded with the first device; without it nothing is heard.
  if (!Mixer()) {
    state_ = State::Failed;
    return false;
  }
  // Static, so the decoders are loaded once per process, even when the device is reopened later.
  static bool decodersLoaded = false;
  if (!decodersLoaded) {
    decodersLoaded = true;
    const int wanted = MIX_INIT_OGG | MIX_INIT_MP3;
    const int got = Mix().Init(wanted);
    if ((got & wanted) != wanted)
      Log(std::string("audio: some decoders are missing (") + SDL_GetError() + ")");
  }

  if (!TryOpen()) {
    // Saved before the calls below, which can overwrite SDL's error text.
    const std::string error = SDL_GetError();
    // No usable device: go on with the dummy driver, so clips decode and players keep time.
    if (SDL_WasInit(SDL_INIT_AUDIO)) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // SDL picks its driver when the audio subsystem starts, hence the shutdown above. The override
    // priority beats an environment variable, and the reset below lets a later open try the real
    // device again.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    const bool dummy = TryOpen();
    SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!dummy) {
      LogOnce("audio:open", "audio: cannot open a device (" + error + "); sounds stay silent");
      state_ = State::Failed;
      return false;
    }
    LogOnce("audio:dummy", "audio: cannot open the device (" + error + "); playing silently");
  }
  state_ = State::Open;
  return true;
}

// Drops everything queued, cached or playing. Since Open refuses in this state, later plays get a
// token but no channel.
void Audio::UseNoDevice() {
  if (state_ == State::Open) Mix().CloseAudio();
  state_ = State::NoDevice;
  held_ = wanted_ = false;
  waitingEffects_.clear();
  waitingMusic_ = Waiting{};
  slots_.clear();
  clips_.clear();
  musicToken_ = 0;
}

void Audio::HoldDevice() {
  // A device that went with an earlier SDL shutdown is forgotten first.
  if (state_ == State::Open && !SDL_WasInit(SDL_INIT_AUDIO)) CloseAfterShutdown();
  // Holding has an effect only before the device opens; an open, failed or disabled one is left as
  // it is.
  if (state_ == State::Closed) held_ = true;
}

void Audio::ReleaseDevice(bool startWaiting) {
  if (!held_) return;
  // Cleared first, because Open refuses while the device is held.
  held_ = false;
  // The queues are emptied before the checks below, so what waited is dropped when nothing is to
  // start.
  std::vector<Waiting> effects = std::move(waitingEffects_);
  const Waiting music = std::exchange(waitingMusic_, Waiting{});
  waitingEffects_.clear();
  if (!std::exchange(wanted_, false) || !startWaiting || !Open() || !live()) return;
  // The tokens differ if other music took over meanwhile; then this play is obsolete.
  if (music.token && music.token == musicToken_) {
    if (Mix_Music* m = music.clip->music(); m && Mix().PlayMusic(m, music.loop ? -1 : 1) == 0) {
      Mix().VolumeMusic(MixVolume(music.volume));
      if (paused_) Mix().PauseMusic();
    }
  }
  // While paused, end times have not been moved on yet, so they must be compared with the moment
  // the pause began.
  const double now = paused_ ? pausedAt_ : Now();
  for (Waiting& w : effects)
    if (w.loop || w.end > now) Start(*w.clip, w.volume, w.loop, w.end, w.token);
}

// Finds the shared handle for a plain reference. The pointer is compared too, as another clip
// object may have been made from the same file.
std::shared_ptr<AudioClip> Audio::Cached(const AudioClip& clip) const {
  auto it = clips_.find(clip.file());
  return it != clips_.end() && it->second.get() == &clip ? it->second : nullptr;
}

// A voice that knows its channel is checked against that slot alone; one handed out without a
// channel is searched for by token, since ReleaseDevice may have started it since. Token 0 marks
// free slots, so it must never be looked up.
int Audio::ChannelOf(Voice v) const {
  if (!v.token) return -1;
  if (v.channel >= 0)
    return size_t(v.channel) < slots_.size() && slots_[size_t(v.channel)].token == v.token
               ? v.channel
               : -1;
  for (size_t ch = 0; ch < slots_.size(); ++ch)
    if (slots_[ch].token == v.token) return int(ch);
  return -1;
}

bool Audio::live() {
  return state_ == State::Open && SDL_WasInit(SDL_INIT_AUDIO);
}

// Asking for the name opens the device if it can be opened; while it is held the answer is empty.
std::string Audio::driver() {
  if (!Open()) return {};
  const char* d = SDL_GetCurrentAudioDriver();
  return d ? d : "";
}

std::shared_ptr<AudioClip> Audio::LoadClip(const std::string& path) {
  if (!Engine::Exists()) {
    Log("audio: clip \"" + path + "\" asked for without an engine");
    return nullptr;
  }
  const std::string file = Engine::Get().resources().FindAsset(path, {".ogg", ".wav", ".mp3"});
  if (file.empty()) {
    LogOnce("clip:" + path, "missing clip \"" + path + "\"");
    return nullptr;
  }
  // Opening the device can take a tenth of a second; a WAV file is measured without it, so the
  // device opens at the first sound instead of during start-up. Other formats need the mixer.
  const bool wav = file.size() > 4 && file.compare(file.size() - 4, 4, ".wav") == 0;
  // Comes before the cache lookup, because Open can empty the cache after an SDL shutdown.
  if (!wav) Open();
  auto it = clips_.find(file);
  if (it != clips_.end()) return it->second;

  std::error_code ec;
  const auto bytes = std::filesystem::file_size(file, ec);
  // Short clips are decoded at once, so the first play costs nothing; long ones (music) are
  // only measured and stream when played.
  const bool decodeNow = !ec && bytes <= 1024 * 1024;
  float length = 0;
  Mix_Chunk* chunk = nullptr;

  if (live()) {
    if (decodeNow) {
      chunk = Mix().LoadWAV(file.c_str());
      if (!chunk) {
        LogOnce("clip-bad:" + file, "cannot read clip " + file + ": " + SDL_GetError());
        return nullptr;
      }
      // Bytes per second: 44100 Hz, 2 channels and 2 bytes per sample make 176400, so a chunk of
      // 88200 bytes lasts 0.5 s.
      const double perSecond = double(frequency_) * channels_ * bytesPerSample_;
      length = perSecond > 0 ? float(chunk->alen / perSecond) : 0;
    } else {
      Mix_Music* m = Mix().LoadMUS(file.c_str());
      if (!m) {
        LogOnce("clip-bad:" + file, "cannot read clip " + file + ": " + SDL_GetError());
        return nullptr;
      }
      // The mixer reports a negative duration when it cannot tell; that becomes 0.
      length = float(std::max(0.0, Mix().MusicDuration(m)));
      Mix().FreeMusic(m);
    }
  } else {
    // Not open yet (or silent): the length still times players. SDL reads WAV files by itself.
    SDL_AudioSpec spec;
    Uint8* buffer = nullptr;
    Uint32 size = 0;
    if (SDL_LoadWAV(file.c_str(), &spec, &buffer, &size)) {
      const double perSecond =
          double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
      length = perSecond > 0 ? float(size / perSecond) : 0;
      SDL_FreeWAV(buffer);
    } else if (wav) {
      // An unreadable WAV file is an error here, while another format only fails because this
      // reader does not know it, so it still gets a clip, of length 0.
      LogOnce("clip-bad:" + file, "cannot read clip " + file + ": " + SDL_GetError());
      return nullptr;
    } else {
      LogOnce("clip-silent:" + file,
              "audio is silent and the length of " + file + " is unknown; its players end at once");
    }
  }
  auto clip = std::make_shared<AudioClip>(path, file, length, chunk);
  // Keyed by the file found, so different paths that resolve to one file share a clip.
  clips_[file] = clip;
  return clip;
}

// Frees the slots of sounds that are over, by the clock or by the mixer. Halting by the clock
// matters on a device that does not advance, where channels would otherwise stay busy. Looping
// sounds have no end time to check.
void Audio::Reap(double now) {
  for (size_t ch = 0; ch < slots_.size(); ++ch) {
    Slot& s = slots_[ch];
    if (!s.token) continue;
    if (!s.loop && s.end <= now) {
      Mix().HaltChannel(int(ch));
      s.token = 0;
    } else if (!Mix().Playing(int(ch))) {
      s.token = 0;  // the device got there first
    }
  }
}

Audio::Voice Audio::PlayEffect(AudioClip& clip, float volume, bool loop, double endTime) {
  // Drawn before the device is tried, so a queued or silent play can still be named in Stop and
  // SetVolume.
  const uint64_t token = nextToken_++;
  if (!Open() || !live()) {
    if (held_)
      if (auto shared = Cached(clip))
        waitingEffects_.push_back(Waiting{std::move(shared), volume, loop, endTime, token});
    return Voice{-1, token};
  }
  return Start(clip, volume, loop, endTime, token);
}

Audio::Voice Audio::Start(AudioClip& clip, float volume, bool loop, double endTime,
                          uint64_t token) {
  const Voice silent{-1, token};
  Mix_Chunk* chunk = clip.chunk();
  if (!chunk) return silent;
  // Finished channels must be given back first, so that the mixer can reuse them before more are
  // allocated.
  Reap(paused_ ? pausedAt_ : Now());

  // For channels the last argument counts repeats: 0 plays once, -1 loops without end.
  int ch = Mix().PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0) {
    // Every channel sounds: add as many again.
    const int more = std::max<int>(kFirstMixChannels, int(slots_.size()) * 2);
    Mix().AllocateChannels(more);
    slots_.resize(size_t(more));
    ch = Mix().PlayChannel(-1, chunk, loop ? -1 : 0);
  }
  if (ch < 0) {
    LogOnce("audio:channels", std::string("audio: cannot start a sound: ") + SDL_GetError());
    return silent;
  }
  if (size_t(ch) >= slots_.size()) slots_.resize(size_t(ch) + 1);
  Mix().Volume(ch, MixVolume(volume));
  // A play that waited for the device may start while the game is in the background.
  if (paused_) Mix().Pause(ch);
  slots_[size_t(ch)] = Slot{token, endTime, loop};
  return Voice{ch, token};
}

void Audio::Stop(Voice v) {
  // A voice without a channel may still be queued; removing it keeps it from starting on release.
  if (v.channel < 0) std::erase_if(waitingEffects_, [&](const Waiting& w) { return w.token == v.token; });
  const int ch = ChannelOf(v);
  if (ch < 0) return;
  // The slot is freed even when the device is gone, so busyChannels stops counting it.
  slots_[size_t(ch)].token = 0;
  if (live()) Mix().HaltChannel(ch);
}

void Audio::SetVolume(Voice v, float volume) {
  // A queued play takes the new volume along and starts with it.
  if (v.channel < 0)
    for (Waiting& w : waitingEffects_)
      if (w.token == v.token) w.volume = volume;
  const int ch = ChannelOf(v);
  if (ch < 0 || !live()) return;
  Mix().Volume(ch, MixVolume(volume));
}

bool Audio::Sounding(Voice v) {
  const int ch = ChannelOf(v);
  return ch >= 0 && live() && Mix().Playing(ch);
}

// Counts by the same rule as Reap, but changes nothing: an ended sound is left out even if its
// slot is not yet freed.
int Audio::busyChannels() const {
  const double now = paused_ ? pausedAt_ : Now();
  int n = 0;
  for (const Slot& s : slots_)
    if (s.token && (s.loop || s.end > now)) ++n;
  return n;
}

uint64_t Audio::PlayMusic(AudioClip& clip, float volume, bool loop) {
  const uint64_t token = nextToken_++;
  // The new play owns the stream from here on, even if it stays silent, so tokens of earlier music
  // no longer stop it or change its volume.
  musicToken_ = token;
  waitingMusic_ = Waiting{};
  if (!Open() || !live()) {
    if (held_)
      if (auto shared = Cached(clip)) waitingMusic_ = Waiting{std::move(shared), volume, loop, 0, token};
    return token;
  }
  Mix_Music* m = clip.music();
  if (!m) return token;
  // For music the argument counts plays, so 1 is once, unlike the 0 used for effects.
  if (Mix().PlayMusic(m, loop ? -1 : 1) != 0) {
    LogOnce("audio:music:" + clip.name(),
            "audio: cannot play music " + clip.name() + ": " + SDL_GetError());
    return token;
  }
  Mix().VolumeMusic(MixVolume(volume));
  if (paused_) Mix().PauseMusic();
  return token;
}

void Audio::StopMusic(uint64_t token) {
  // A player whose music was replaced holds an old token and must not stop its successor.
  if (!token || token != musicToken_) return;
  musicToken_ = 0;
  waitingMusic_ = Waiting{};
  if (live()) Mix().HaltMusic();
}

void Audio::SetMusicVolume(uint64_t token, float volume) {
  if (!token || token != musicToken_) return;
  if (waitingMusic_.token == token) waitingMusic_.volume = volume;
  if (!live()) return;
  Mix().VolumeMusic(MixVolume(volume));
}

void Audio::Pause(bool paused) {
  // A repeated pause would otherwise overwrite pausedAt_, and a repeated resume would shift the
  // end times twice.
  if (paused == paused_) return;
  const double now = Now();
  if (paused) {
    pausedAt_ = now;
  } else {
    // Paused at 10 and resumed at 14, a sound due to end at 12 now ends at 16. Queued effects move
    // too, so they do not expire during the pause.
    const double away = std::max(0.0, now - pausedAt_);
    for (Slot& s : slots_) s.end += away;
    for (Waiting& w : waitingEffects_) w.end += away;
  }
  // Set even without a device, so a play started later by ReleaseDevice begins paused.
  paused_ = paused;
  if (!live()) return;
  if (paused) {
    Mix().Pause(-1);
    Mix().PauseMusic();
  } else {
    Mix().Resume(-1);
    Mix().ResumeMusic();
  }
}

}  // namespace engine
