#include "engine/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {
// Every live sprite, so a renderer going away can take its textures back first.
std::vector<Sprite*>& LiveSprites() {
  static std::vector<Sprite*> list;
  return list;
}
}  // namespace

Sprite::Sprite(std::string name, SDL_Surface* surface, Vec2 pivot)
    : name_(std::move(name)), surface_(surface), pivot_(pivot) {
  size_ = surface_ ? Vec2{float(surface_->w), float(surface_->h)} : Vec2{};
  LiveSprites().push_back(this);
}

Sprite::~Sprite() {
  std::erase(LiveSprites(), this);
  for (auto& [r, t] : textures_) SDL_DestroyTexture(t);
  if (surface_) SDL_FreeSurface(surface_);
}

std::shared_ptr<Sprite> Sprite::Solid(std::string name, int w, int h, Color c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr,
               SDL_MapRGBA(s->format, Uint8(c.r * 255), Uint8(c.g * 255), Uint8(c.b * 255),
                           Uint8(c.a * 255)));
  return std::make_shared<Sprite>(std::move(name), s);
}

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& name, const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    Log("cannot read image " + file + ": " + IMG_GetError());
    return nullptr;
  }
  // SVG pictures come out of the rasteriser in our format already; only others are converted.
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32)
    return std::make_shared<Sprite>(name, loaded);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) {
    Log("cannot convert image " + file + ": " + SDL_GetError());
    return nullptr;
  }
  return std::make_shared<Sprite>(name, rgba);
}

SDL_Texture* Sprite::TextureFor(SDL_Renderer* renderer) {
  auto it = textures_.find(renderer);
  if (it != textures_.end()) return it->second;
  SDL_Texture* t = surface_ ? SDL_CreateTextureFromSurface(renderer, surface_) : nullptr;
  if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  textures_[renderer] = t;
  return t;
}

void Sprite::ForgetRenderer(SDL_Renderer* renderer) {
  for (Sprite* s : LiveSprites()) {
    auto it = s->textures_.find(renderer);
    if (it == s->textures_.end()) continue;
    if (it->second) SDL_DestroyTexture(it->second);
    s->textures_.erase(it);
  }
}

}  // namespace engine
