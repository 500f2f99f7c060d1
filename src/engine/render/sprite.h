#pragma once
// A sprite: an image held as a CPU surface, drawn at 100 pixels per world unit (or per logical
// pixel on the interface canvas). Each renderer that draws it gets its own texture, made on
// first use.

#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Sprite {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // Takes ownership of `surface`.
  Sprite(std::string name, SDL_Surface* surface, Vec2 pivot = {0.5f, 0.5f});
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // A sprite of one colour, `w` by `h` pixels.
  static std::shared_ptr<Sprite> Solid(std::string name, int w, int h, Color c);
  // Decodes an SVG or PNG file; null when it cannot be read.
  static std::shared_ptr<Sprite> FromFile(const std::string& name, const std::string& file);

  const std::string& name() const { return name_; }
  // Size in pixels.
  Vec2 size() const { return size_; }
  // Size in world units.
  Vec2 worldSize() const { return size_ / kPixelsPerUnit; }
  // The point the sprite is placed and rotated about, 0..1 from the bottom left.
  Vec2 pivot() const { return pivot_; }
  SDL_Surface* surface() const { return surface_; }
  // The texture for `renderer`, made on first use; null when it cannot be made.
  SDL_Texture* TextureFor(SDL_Renderer* renderer);
  // Drops every sprite's texture of a renderer that is about to be destroyed.
  static void ForgetRenderer(SDL_Renderer* renderer);

 private:
  std::string name_;
  SDL_Surface* surface_;
  Vec2 size_;
  Vec2 pivot_;
  std::map<SDL_Renderer*, SDL_Texture*> textures_;
};

}  // namespace engine
