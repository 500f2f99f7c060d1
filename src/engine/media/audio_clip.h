#pragma once
// A sound clip loaded by resource path ("Audios/" + id) from an .ogg, .wav or .mp3 file under
// assets/. Clips are cached: loading the same path again gives the same clip. A clip knows its
// length in seconds also when no audio device could be opened (then nothing is heard, but players
// are timed as if it were).

#include <memory>
#include <string>

struct Mix_Chunk;
struct _Mix_Music;

namespace engine {

class AudioClip {
 public:
  // The clip at `path` (no extension), or null when there is no such file or it cannot be
  // decoded; that is logged once per path, and the file is looked for again on the next load.
  static std::shared_ptr<AudioClip> Load(const std::string& path);

  AudioClip(std::string name, std::string file, float length, Mix_Chunk* chunk);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

  // The resource path it was loaded by.
  const std::string& name() const { return name_; }
  const std::string& file() const { return file_; }
  // Seconds of sound.
  float length() const { return length_; }

  // The decoded samples that effect channels play; null without a device. Long clips (music)
  // are decoded on first use only.
  Mix_Chunk* chunk();
  // The streaming handle the music player plays, opened on first use; null without a device.
  _Mix_Music* music();

 private:
  std::string name_;
  std::string file_;
  float length_;
  Mix_Chunk* chunk_;
  _Mix_Music* music_ = nullptr;
  bool chunkFailed_ = false;
  bool musicFailed_ = false;
};

}  // namespace engine
