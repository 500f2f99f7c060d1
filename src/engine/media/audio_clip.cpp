#include "engine/media/audio_clip.h"

#include <SDL_mixer.h>

#include "engine/core/log.h"
#include "engine/media/audio.h"

namespace engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
  return Audio::Get().LoadClip(path);
}

AudioClip::AudioClip(std::string name, std::string file, float length, Mix_Chunk* chunk)
    : name_(std::move(name)), file_(std::move(file)), length_(length), chunk_(chunk) {}

AudioClip::~AudioClip() {
  if (chunk_) Mix_FreeChunk(chunk_);
  if (music_) Mix_FreeMusic(music_);
}

Mix_Chunk* AudioClip::chunk() {
  if (chunk_ || chunkFailed_) return chunk_;
  if (!Audio::Get().live()) return nullptr;
  chunk_ = Mix_LoadWAV(file_.c_str());
  if (!chunk_) {
    chunkFailed_ = true;
    LogOnce("clip-bad:" + file_, "cannot read clip " + file_ + ": " + Mix_GetError());
  }
  return chunk_;
}

Mix_Music* AudioClip::music() {
  if (music_ || musicFailed_) return music_;
  if (!Audio::Get().live()) return nullptr;
  music_ = Mix_LoadMUS(file_.c_str());
  if (!music_) {
    musicFailed_ = true;
    LogOnce("clip-bad:" + file_, "cannot stream clip " + file_ + ": " + Mix_GetError());
  }
  return music_;
}

}  // namespace engine
