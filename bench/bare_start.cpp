// The smallest SDL program that shows one frame: opens the same window as the game (or, with
// --headless, the same software surface), presents one cleared frame and quits. With --stay it
// goes on presenting cleared frames until it is closed (the first-frame benchmark watches its
// window). The start-up benchmark measures the game against it.

#include <SDL.h>

#include <cstring>

int main(int argc, char** argv) {
  bool headless = false, stay = false;
  for (int i = 1; i < argc; ++i) {
    headless = headless || std::strcmp(argv[i], "--headless") == 0;
    stay = stay || std::strcmp(argv[i], "--stay") == 0;
  }
  if (headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
  if (SDL_Init(headless ? SDL_INIT_EVENTS : SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = nullptr;
  SDL_Surface* surface = nullptr;
  SDL_Renderer* renderer = nullptr;
  if (headless) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGBA32);
    renderer = SDL_CreateSoftwareRenderer(surface);
  } else {
    window = SDL_CreateWindow("Drelmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    renderer = window ? SDL_CreateRenderer(window, -1,
                                           SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                      : nullptr;
  }
  if (!renderer) return 1;
  for (bool open = true; open;) {
    SDL_SetRenderDrawColor(renderer, 0x79, 0xc7, 0xee, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    open = stay;
    if (stay) SDL_Delay(5);
    for (SDL_Event e; SDL_PollEvent(&e);)
      if (e.type == SDL_QUIT) open = false;
  }
  SDL_DestroyRenderer(renderer);
  if (surface) SDL_FreeSurface(surface);
  if (window) SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
