// The web twin of bench/bare_start: a page with the game's libraries linked in that opens the
// canvas, presents one cleared frame and marks the moment (window.drelmoorFirstFrame, in ms since
// navigation), as the game's page does after its first drawn frame.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <emscripten.h>
#include <sqlite3.h>

int main() {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  // The libraries start as the game's do, so their code and set-up count in the page as well.
  IMG_Init(IMG_INIT_PNG);
  TTF_Init();
  Mix_Init(0);
  sqlite3* db = nullptr;
  sqlite3_open(":memory:", &db);
  SDL_Window* window = SDL_CreateWindow("Drelmoor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        540, 960, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 0x79, 0xc7, 0xee, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  EM_ASM({ window.drelmoorFirstFrame = performance.now(); });
  sqlite3_close(db);
  return 0;
}
