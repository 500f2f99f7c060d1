#pragma once
// The audio device (SDL2_mixer), shared by every player in the process. It opens lazily, on the
// first clip load or play: on the platform's device, or, when that cannot be opened, on SDL's
// dummy driver (silent, but clips still decode and players keep time). When not even that opens,
// it logs once and stays silent; players are timed by clip lengths all the same.
//
// The app may hold the device shut for a while (a window's first frame comes before the device,
// whose opening can take a tenth of a second): what is played meanwhile waits, and starts when
// the device is let open, unless its time ran out or it was stopped meanwhile.
//
// Effects play on mixer channels, allocated as overlapping sounds need them; each play is a
// `Voice` that stays valid until its sound ends or is stopped, so a player never stops a channel
// that meanwhile plays somebody else's sound. Music streams through the mixer's one music stream.
//
// Times are on the engine clock: a voice's end is known from its clip's length, also on a device
// that does not advance (the dummy driver), and an ended voice gives its channel back.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip;

class Audio {
 public:
  // The process's audio (never destroyed: sounds may be stopped by objects dying at exit).
  static Audio& Get();

  // Opens the device when needed; false when it is silent.
  bool Open();
  // No device at all, from now on (headless play): nothing is opened, so nothing is waited for at
  // exit; players are timed by the clips' lengths, which WAV files give without a device.
  void UseNoDevice();
  // Nothing opens the device until `ReleaseDevice`; plays wait for it.
  void HoldDevice();
  // Lets the device open. When anything asked for it while held, it opens now and the music and
  // the effects still due start; with `startWaiting` false (the game is closing) what waited is
  // dropped and nothing opens.
  void ReleaseDevice(bool startWaiting = true);
  bool held() const { return held_; }
  // The SDL audio driver in use ("dummy" headless), empty when silent.
  std::string driver();

  // The cache behind AudioClip::Load.
  std::shared_ptr<AudioClip> LoadClip(const std::string& path);

  struct Voice {
    int channel = -1;
    uint64_t token = 0;
    explicit operator bool() const { return token != 0; }
  };
  // Starts `clip` on a free channel at `volume` (0..1), looping or once; its channel is released
  // at the engine time `endTime` (ignored when looping). Silent: a voice without a channel.
  Voice PlayEffect(AudioClip& clip, float volume, bool loop, double endTime);
  void Stop(Voice v);
  void SetVolume(Voice v, float volume);
  // The mixer still plays this voice on its channel.
  bool Sounding(Voice v);

  // Music: one stream at a time; playing another replaces it. Returns the play's token.
  uint64_t PlayMusic(AudioClip& clip, float volume, bool loop);
  void StopMusic(uint64_t token);
  void SetMusicVolume(uint64_t token, float volume);
  // Token of the music play that holds the stream (0: none).
  uint64_t musicToken() const { return musicToken_; }

  // Application pause: everything that sounds is paused and resumed; channel end times move on
  // by the time spent paused.
  void Pause(bool paused);
  bool paused() const { return paused_; }

  // Mixer channels allocated so far; they grow to the largest number of overlapping effects.
  int channelCount() const { return static_cast<int>(slots_.size()); }
  // Channels whose voice is still running by the engine clock.
  int busyChannels() const;

 private:
  Audio() = default;
  bool TryOpen();
  bool live();
  void Reap(double now);
  void CloseAfterShutdown();
  // The channel a voice sounds on: its own, or, for a play that waited for the device, the one
  // it got when the device opened. -1: none.
  int ChannelOf(Voice v) const;
  // The cache's own handle on `clip` (null for a clip the cache does not hold).
  std::shared_ptr<AudioClip> Cached(const AudioClip& clip) const;
  Voice Start(AudioClip& clip, float volume, bool loop, double endTime, uint64_t token);

  enum class State { Closed, Open, Failed, NoDevice };
  State state_ = State::Closed;
  bool paused_ = false;
  double pausedAt_ = 0;
  uint64_t nextToken_ = 1;
  uint64_t musicToken_ = 0;
  struct Slot {
    uint64_t token = 0;
    double end = 0;
    bool loop = false;
  };
  std::vector<Slot> slots_;
  // Plays waiting for the held device.
  bool held_ = false;
  bool wanted_ = false;  // something asked for the device while it was held
  struct Waiting {
    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    bool loop = false;
    double end = 0;
    uint64_t token = 0;
  };
  std::vector<Waiting> waitingEffects_;
  Waiting waitingMusic_;  // token 0: none
  std::map<std::string, std::shared_ptr<AudioClip>> clips_;
  // Device format, for clip lengths.
  int frequency_ = 0, channels_ = 0, bytesPerSample_ = 0;
  friend class AudioClip;
};

}  // namespace engine
