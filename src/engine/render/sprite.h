#pragma once
// A sprite: an image held as a CPU surface, drawn at 100 pixels per world unit (or per logical
// pixel on the interface canvas). Each renderer that draws it gets its own texture, made on
// first use.

#include <future>
#include <map>
#include <memory>
#include <optional>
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
  // A sprite whose pixels are still being decoded on a worker thread; its size is known already
  // (from the file's header), its pixels are waited for when first needed.
  Sprite(std::string name, Vec2 size, std::future<SDL_Surface*> pixels);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // A sprite of one colour, `w` by `h` pixels.
  static std::shared_ptr<Sprite> Solid(std::string name, int w, int h, Color c);
  // Reads an SVG or PNG file. When the file's header tells its size, the pixels are decoded on a
  // worker thread, so pictures of one screen rasterise side by side; a file that then fails to
  // decode draws nothing (logged). Otherwise it decodes at once and gives null on failure.
  static std::shared_ptr<Sprite> FromFile(const std::string& name, const std::string& file);
  // The same, but nothing is decoded until the pixels are first needed or `Prefetch` asks for
  // them: pictures that may never show (skins not worn) cost only their header.
  static std::shared_ptr<Sprite> FromFileLater(const std::string& name, const std::string& file);
  // Starts the decode of a sprite made by FromFileLater on a worker; nothing for any other.
  void Prefetch();
  // Its pixels are decoded or being decoded.
  bool decodeStarted() const { return laterFile_.empty(); }
  // The pixel size a PNG or SVG file declares in its header, or nothing.
  static std::optional<Vec2> HeaderSize(const std::string& file);

  const std::string& name() const { return name_; }
  // Size in pixels.
  Vec2 size() const { return size_; }
  // Size in world units.
  Vec2 worldSize() const { return size_ / kPixelsPerUnit; }
  // The point the sprite is placed and rotated about, 0..1 from the bottom left.
  Vec2 pivot() const { return pivot_; }
  // The pixels; waits for a decode still running. Null when they could not be decoded.
  SDL_Surface* surface() const;
  // The texture for `renderer`, made on first use; null when it cannot be made.
  SDL_Texture* TextureFor(SDL_Renderer* renderer);
  // Drops every sprite's texture of a renderer that is about to be destroyed.
  static void ForgetRenderer(SDL_Renderer* renderer);

 private:
  std::string name_;
  mutable std::future<SDL_Surface*> pixels_;  // valid while a decode is still to be collected
  // The file of a decode that has not started yet (FromFileLater); empty once it has.
  mutable std::string laterFile_;
  mutable SDL_Surface* surface_ = nullptr;
  mutable Vec2 size_;  // settles on the decoded size
  Vec2 pivot_;
  std::map<SDL_Renderer*, SDL_Texture*> textures_;
};

}  // namespace engine
