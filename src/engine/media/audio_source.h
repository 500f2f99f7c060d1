#pragma once
// A sound player on a scene object: a clip, a volume, a loop flag; Play, Stop and whether it is
// playing. A player counts as playing from Play until its clip's length has passed on the engine
// clock (for ever when looping) or until Stop, whether or not a device is heard; several players
// of one clip sound together. A player flagged `music` streams through the music player instead,
// which sounds one music at a time: playing another music ends this one.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/media/audio.h"

namespace engine {

class AudioClip;

class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;

  std::shared_ptr<AudioClip> clip;
  // Taken at Play.
  bool loop = false;
  // Plays `clip` when its object first runs.
  bool playOnAwake = false;
  // Streams through the music player (one at a time) instead of an effect channel.
  bool music = false;

  // 0 (silent) to 1; applies at once to what is playing.
  float volume() const { return volume_; }
  void volume(float v);

  // Starts `clip` from its beginning (again, when already playing); without a clip it only stops
  // what Play started before.
  void Play();
  // Stops the clip and every one-shot of this player.
  void Stop();
  // The clip or a one-shot is still playing.
  bool isPlaying() const;
  // Seconds into the clip started by Play (0 when not playing).
  float time() const;
  // Plays `shot` once on top of whatever this player plays, at volume() * volumeScale.
  void PlayOneShot(std::shared_ptr<AudioClip> shot, float volumeScale = 1);

  void Start() override;
  void Update(float dt) override;
  void OnApplicationPause(bool paused) override;

 private:
  struct Sound {
    std::shared_ptr<AudioClip> clip;
    double start = 0;
    double length = 0;
    bool loop = false;
    float scale = 1;
    Audio::Voice voice;
    uint64_t musicToken = 0;
  };
  double now() const;
  bool Running(const Sound& s) const;
  void Halt(const Sound& s);

  float volume_ = 1;
  std::optional<Sound> main_;
  std::vector<Sound> shots_;
  bool paused_ = false;
  double pausedAt_ = 0;
};

}  // namespace engine
