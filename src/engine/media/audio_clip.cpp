/*
 * Holds one sound file in up to two mixer forms, decoded samples for effect channels and a stream
 * for music. Each is opened on first request, and a failed opening is remembered, so later calls
 * return null without reading the file again.
 */
#include "engine/media/audio_clip.h"


#include "engine/core/log.h"
#include "engine/media/audio.h"
#include "engine/media/mixer_library.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  return Audio::Get().LoadClip(path);
}

AudioClip::AudioClip(std::string name, std::string file, float length, Mix_Chunk* chunk)
    : name_(std::move(name)), file_(std::move(file)), length_(length), chunk_(chunk) {}

AudioClip::~AudioClip() {
  // Mix() needs a loaded mixer, so it is reached only with a handle to free.
  if (chunk_) Mix().FreeChunk(chunk_);
  if (music_) Mix().FreeMusic(music_);
}

Mix_Chunk* AudioClip::chunk() {
  if (chunk_ || chunkFailed_) return chunk_;
  // Not recorded as a failure: the clip can still be decoded once a device is live.
  if (!Audio::Get().live()) return nullptr;
  chunk_ = Mix().LoadWAV(file_.c_str());
  if (!chunk_) {
    chunkFailed_ = true;
    LogOnce("clip-bad:" + file_, "cannot read clip " + file_ + ": " + SDL_GetError());
  }
  return chunk_;
}

Mix_Music* AudioClip::music() {
  if (music_ || musicFailed_) return music_;
  if (!Audio::Get().live()) return nullptr;
  music_ = Mix().LoadMUS(file_.c_str());
  if (!music_) {
    musicFailed_ = true;
    LogOnce("clip-bad:" + file_, "cannot stream clip " + file_ + ": " + SDL_GetError());
  }
  return music_;
}

}  // namespace engine
