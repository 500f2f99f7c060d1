/*
 * Fills the table of mixer functions, from the linked-in mixer in the browser and by symbol name
 * from a shared library elsewhere. Mixer() does this once and keeps the outcome.
 */
#include "engine/media/mixer_library.h"

#include "engine/core/log.h"

#ifndef __EMSCRIPTEN__
#include "engine/platform/shared_library.h"
#endif

namespace engine {

bool LoadMixerLibrary([[maybe_unused]] const std::string& file, MixerLibrary& out,
                      [[maybe_unused]] std::string& error) {
#ifdef __EMSCRIPTEN__
  // The browser build links the mixer in.
#define DRELMOOR_MIXER_LINKED(name) out.name = &::Mix_##name;
  DRELMOOR_MIXER_FUNCTIONS(DRELMOOR_MIXER_LINKED)
#undef DRELMOOR_MIXER_LINKED
  return true;
#else
  std::unique_ptr<SharedLibrary> lib = SharedLibrary::Open(file, error);
  if (!lib) return false;
  // Binding goes into a local table, so a missing function returns false and leaves `out`
  // untouched.
  MixerLibrary api;
#define DRELMOOR_MIXER_BIND(name) \
  if (!lib->Bind(api.name, "Mix_" #name, error)) return false;
  DRELMOOR_MIXER_FUNCTIONS(DRELMOOR_MIXER_BIND)
#undef DRELMOOR_MIXER_BIND
  lib->KeepLoaded();
  out = api;
  return true;
#endif
}

const MixerLibrary* Mixer() {
  // The static runs its initialiser once, so a failed load is kept as null and not tried again.
  static const MixerLibrary* const mixer = []() -> const MixerLibrary* {
    static MixerLibrary api;
    std::string error;
    if (LoadMixerLibrary(DRELMOOR_MIXER_LIBRARY, api, error)) return &api;
    Log("audio: " + error + "; sounds stay silent");
    return nullptr;
  }();
  return mixer;
}

}  // namespace engine
