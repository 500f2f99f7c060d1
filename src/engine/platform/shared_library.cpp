/*
 * Wraps SDL's object loader so that a library stays loaded as long as its owner lives, unless
 * KeepLoaded gives up the handle.
 */
#include "engine/platform/shared_library.h"

#include <SDL_error.h>

namespace engine {

std::unique_ptr<SharedLibrary> SharedLibrary::Open(const std::string& file, std::string& error) {
  void* handle = SDL_LoadObject(file.c_str());
  if (!handle) {
    const char* why = SDL_GetError();
    error = "cannot load " + file + (why && *why ? std::string(": ") + why : std::string());
    return nullptr;
  }
  return std::unique_ptr<SharedLibrary>(new SharedLibrary(file, handle));
}

SharedLibrary::~SharedLibrary() {
  if (handle_) SDL_UnloadObject(handle_);
}

void* SharedLibrary::Find(const char* name, std::string& error) const {
  // After KeepLoaded the handle is null and each lookup fails, so bind every function before
  // calling it.
  void* fn = handle_ ? SDL_LoadFunction(handle_, name) : nullptr;
  if (!fn) error = file_ + " has no function " + name;
  return fn;
}

}  // namespace engine
