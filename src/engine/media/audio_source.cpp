/*
 * Times sounds on the engine clock and leaves the audible part to Audio. Play fills the single
 * main sound and PlayOneShot adds to a list; both record a start, a length and a handle for
 * halting. Whether something still plays is worked out from those times, and Update halts and
 * drops what has ended.
 */
#include "engine/media/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/media/audio_clip.h"

namespace engine {

AudioSource::~AudioSource() {
  Stop();
}

double AudioSource::now() const {
  // Holding the clock at the moment of the pause keeps sounds from ending or advancing meanwhile.
  if (paused_) return pausedAt_;
  return Engine::Exists() ? Engine::Get().time() : 0;
}

bool AudioSource::Running(const Sound& s) const {
  // Another music has taken over when the tokens differ, which ends this one before its time. A
  // zero token skips the test and leaves the clock to decide.
  if (s.musicToken && s.musicToken != Audio::Get().musicToken()) return false;
  return s.loop || now() < s.start + s.length;
}

void AudioSource::Halt(const Sound& s) {
  if (s.musicToken)
    Audio::Get().StopMusic(s.musicToken);
  else
    Audio::Get().Stop(s.voice);
}

void AudioSource::volume(float v) {
  // Clamping would not remove a NaN, so it is turned into silence first.
  volume_ = std::isnan(v) ? 0 : std::clamp(v, 0.0f, 1.0f);
  Audio& audio = Audio::Get();
  if (main_) {
    if (main_->musicToken)
      audio.SetMusicVolume(main_->musicToken, volume_);
    else
      audio.SetVolume(main_->voice, volume_);
  }
  // One-shots keep their own scale: volume 0.5 with scale 0.4 gives 0.2.
  for (const Sound& s : shots_) audio.SetVolume(s.voice, volume_ * s.scale);
}

void AudioSource::Play() {
  if (main_) {
    Halt(*main_);
    main_.reset();
  }
  if (!clip) return;
  Sound s;
  s.clip = clip;
  s.start = now();
  s.length = clip->length();
  s.loop = loop;
  if (music) {
    s.musicToken = Audio::Get().PlayMusic(*clip, volume_, loop);
  } else {
    s.voice = Audio::Get().PlayEffect(*clip, volume_, loop, s.start + s.length);
  }
  main_ = std::move(s);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale) {
  if (!shot) return;
  if (std::isnan(volumeScale) || volumeScale < 0) volumeScale = 0;
  Sound s;
  s.clip = std::move(shot);
  s.start = now();
  s.length = s.clip->length();
  s.scale = volumeScale;
  s.voice = Audio::Get().PlayEffect(*s.clip, volume_ * volumeScale, false, s.start + s.length);
  shots_.push_back(std::move(s));
}

void AudioSource::Stop() {
  if (main_) Halt(*main_);
  main_.reset();
  for (const Sound& s : shots_) Halt(s);
  shots_.clear();
}

bool AudioSource::isPlaying() const {
  if (main_ && Running(*main_)) return true;
  return std::any_of(shots_.begin(), shots_.end(), [&](const Sound& s) { return Running(s); });
}

float AudioSource::time() const {
  if (!main_ || !Running(*main_)) return 0;
  const double t = now() - main_->start;
  // A 3 second loop started at 10 reads 1.5 at 17.5. The length test avoids a remainder by zero.
  return float(main_->length > 0 ? std::fmod(t, main_->length) : 0);
}

void AudioSource::Start() {
  if (playOnAwake) Play();
}

void AudioSource::Update(float) {
  // Ended sounds give their channels back.
  if (main_ && !Running(*main_)) {
    Halt(*main_);
    main_.reset();
  }
  std::erase_if(shots_, [&](const Sound& s) {
    if (Running(s)) return false;
    Halt(s);
    return true;
  });
}

void AudioSource::OnApplicationPause(bool paused) {
  if (paused == paused_) return;
  if (paused) {
    // Read before the flag is set, because now() returns pausedAt_ while paused; on resume the
    // flag is cleared first for the same reason. A sound started at 18, paused at 20 and resumed
    // at 50 gets start 48, so it is still 2 seconds in.
    pausedAt_ = now();
    paused_ = true;
  } else {
    paused_ = false;
    // Time spent in the background does not count against the sounds.
    const double away = std::max(0.0, now() - pausedAt_);
    if (main_) main_->start += away;
    for (Sound& s : shots_) s.start += away;
  }
  Audio::Get().Pause(paused);
}

}  // namespace engine
