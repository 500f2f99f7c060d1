#pragma once
// The sound mixer's functions, reached through a table loaded when the audio device first
// opens (see engine/platform/shared_library.h): a game that never opens the device (headless,
// or the first frame of a window) never loads the mixer and the decoders and sound servers it
// pulls in.

#include <SDL_mixer.h>

#include <string>

namespace engine {

// Every mixer function the game calls, by its name without the "Mix_" prefix.
#define DRELMOOR_MIXER_FUNCTIONS(X)                                                          \
  X(Init) X(OpenAudio) X(QuerySpec) X(AllocateChannels) X(CloseAudio) X(LoadWAV) X(LoadMUS) \
  X(FreeChunk) X(FreeMusic) X(MusicDuration) X(PlayChannel) X(HaltChannel) X(Playing)      \
  X(Volume) X(Pause) X(Resume) X(PlayMusic) X(VolumeMusic) X(PauseMusic) X(ResumeMusic)     \
  X(HaltMusic) X(PlayingMusic)

struct MixerLibrary {
#define DRELMOOR_MIXER_SLOT(name) decltype(&::Mix_##name) name = nullptr;
  DRELMOOR_MIXER_FUNCTIONS(DRELMOOR_MIXER_SLOT)
#undef DRELMOOR_MIXER_SLOT
};

// The mixer, loaded on the first call and kept; null when it cannot be loaded, which is logged
// once (sounds then stay silent, and players keep their time).
const MixerLibrary* Mixer();

// The mixer, for code that runs only once the audio device is open (opening it loaded the mixer).
inline const MixerLibrary& Mix() {
  return *Mixer();
}

// Loads the mixer from `file` into `out`; false with `error` set when the library or one of
// its functions is missing. (The game uses Mixer(); this is its loading, for tests.)
bool LoadMixerLibrary(const std::string& file, MixerLibrary& out, std::string& error);

}  // namespace engine
