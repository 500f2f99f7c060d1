/*
 * Reports whether SDL's video subsystem is running on a driver other than `dummy` or `offscreen`.
 */
#include "engine/platform/display.h"

#include <SDL.h>

#include <cstring>

namespace engine {

bool RealDisplay() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return false;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!driver) return false;
  return std::strcmp(driver, "dummy") != 0 && std::strcmp(driver, "offscreen") != 0;
}

}  // namespace engine
