#include "engine/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <deque>
#include <fstream>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {
// Every live sprite, so a renderer going away can take its textures back first. Never freed:
// sprites held by other statics (the game's world) are destroyed after this function's own
// statics would be.
std::vector<Sprite*>& LiveSprites() {
  static auto* list = new std::vector<Sprite*>;
  return *list;
}
}  // namespace

Sprite::Sprite(std::string name, SDL_Surface* surface, Vec2 pivot)
    : name_(std::move(name)), surface_(surface), pivot_(pivot) {
  size_ = surface_ ? Vec2{float(surface_->w), float(surface_->h)} : Vec2{};
  LiveSprites().push_back(this);
}

Sprite::Sprite(std::string name, Vec2 size, std::future<SDL_Surface*> pixels)
    : name_(std::move(name)), pixels_(std::move(pixels)), size_(size), pivot_{0.5f, 0.5f} {
  LiveSprites().push_back(this);
}

Sprite::~Sprite() {
  std::erase(LiveSprites(), this);
  laterFile_.clear();  // a decode never asked for is not started now
  surface();           // a decode still running is waited for, so its pixels are freed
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

namespace {
// Decodes `file` into the sprite pixel format; null (logged) on failure. Safe on any thread.
SDL_Surface* Decode(const std::string& file) {
  SDL_Surface* loaded = IMG_Load(file.c_str());
  if (!loaded) {
    Log("cannot read image " + file + ": " + IMG_GetError());
    return nullptr;
  }
  // SVG pictures come out of the rasteriser in our format already; only others are converted.
  if (loaded->format->format == SDL_PIXELFORMAT_RGBA32) return loaded;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) Log("cannot convert image " + file + ": " + SDL_GetError());
  return rgba;
}

// The number at the start of `text` when it is a plain pixel length ("160", "160px").
std::optional<float> PixelLength(const std::string& text) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  if (end == text.c_str() || !(v > 0)) return std::nullopt;
  const std::string unit(end);
  if (!unit.empty() && unit != "px") return std::nullopt;
  return v;
}

std::optional<std::string> Attribute(const std::string& tag, const char* name) {
  const std::string key = std::string(" ") + name + "=\"";
  const auto at = tag.find(key);
  if (at == std::string::npos) return std::nullopt;
  const auto from = at + key.size();
  const auto to = tag.find('"', from);
  if (to == std::string::npos) return std::nullopt;
  return tag.substr(from, to - from);
}
}  // namespace

std::optional<Vec2> Sprite::HeaderSize(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  std::string head(4096, '\0');
  in.read(head.data(), std::streamsize(head.size()));
  head.resize(size_t(in.gcount()));
  static const char kPng[] = "\x89PNG\r\n\x1a\n";
  if (head.size() >= 24 && head.compare(0, 8, kPng, 8) == 0) {
    auto be = [&](size_t i) {
      return float((uint32_t(uint8_t(head[i])) << 24) | (uint32_t(uint8_t(head[i + 1])) << 16) |
                   (uint32_t(uint8_t(head[i + 2])) << 8) | uint32_t(uint8_t(head[i + 3])));
    };
    return Vec2{be(16), be(20)};
  }
  const auto open = head.find("<svg");
  if (open == std::string::npos) return std::nullopt;
  const auto close = head.find('>', open);
  if (close == std::string::npos) return std::nullopt;
  std::string tag = head.substr(open, close - open);
  for (char& c : tag)
    if (c == '\n' || c == '\t' || c == '\r') c = ' ';
  const auto w = Attribute(tag, "width"), h = Attribute(tag, "height");
  if (!w || !h) return std::nullopt;
  const auto pw = PixelLength(*w), ph = PixelLength(*h);
  if (!pw || !ph) return std::nullopt;
  // The rasteriser rounds the declared size up to whole pixels.
  return Vec2{std::ceil(*pw), std::ceil(*ph)};
}

namespace {

// Decodes on a few long-lived worker threads, in the order asked: a screen that opens with
// dozens of pictures queues them in microseconds instead of starting a thread for each.
class DecodePool {
 public:
  static DecodePool& Get() {
    static DecodePool pool;
    return pool;
  }

  std::future<SDL_Surface*> Submit(std::string file) {
    std::packaged_task<SDL_Surface*()> task([file = std::move(file)] { return Decode(file); });
    std::future<SDL_Surface*> done = task.get_future();
    {
      std::lock_guard lock(mutex_);
      if (workers_.empty()) Start();
      queue_.push_back(std::move(task));
    }
    ready_.notify_one();
    return done;
  }

  // Decodes what is still queued, then lets the workers go.
  ~DecodePool() {
    {
      std::lock_guard lock(mutex_);
      stop_ = true;
    }
    ready_.notify_all();
    for (std::thread& t : workers_) t.join();
  }

 private:
  void Start() {
    // Half the cores at most, so decodes leave the frame thread room, and a few at most, so a
    // screen full of pictures does not start a crowd of threads.
    const unsigned cores = std::thread::hardware_concurrency();
    const unsigned n = std::clamp(cores / 2, 2u, 4u);
    for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { Work(); });
  }

  void Work() {
    for (;;) {
      std::packaged_task<SDL_Surface*()> task;
      {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (queue_.empty()) break;
        task = std::move(queue_.front());
        queue_.pop_front();
      }
      task();
    }
    // SDL keeps per-thread state (its error text) that threads SDL did not make must hand back
    // themselves.
    SDL_TLSCleanup();
  }

  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::packaged_task<SDL_Surface*()>> queue_;
  std::vector<std::thread> workers_;
  bool stop_ = false;
};

std::future<SDL_Surface*> DecodeOnWorker(const std::string& file) {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
  // A browser build without threads decodes a picture when it is first drawn.
  return std::async(std::launch::deferred, [file] { return Decode(file); });
#else
  return DecodePool::Get().Submit(file);
#endif
}

}  // namespace

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& name, const std::string& file) {
  // The image library sets itself up on first use; that must happen here, not on a worker.
  static const bool ready = (IMG_Init(IMG_INIT_PNG), true);
  (void)ready;
  if (auto size = HeaderSize(file)) {
    return std::make_shared<Sprite>(name, *size, DecodeOnWorker(file));
  }
  SDL_Surface* s = Decode(file);
  return s ? std::make_shared<Sprite>(name, s) : nullptr;
}

std::shared_ptr<Sprite> Sprite::FromFileLater(const std::string& name, const std::string& file) {
  static const bool ready = (IMG_Init(IMG_INIT_PNG), true);
  (void)ready;
  auto size = HeaderSize(file);
  if (!size) return FromFile(name, file);
  auto sprite = std::make_shared<Sprite>(name, *size, std::future<SDL_Surface*>());
  sprite->laterFile_ = file;
  return sprite;
}

void Sprite::Prefetch() {
  if (laterFile_.empty()) return;
  pixels_ = DecodeOnWorker(laterFile_);
  laterFile_.clear();
}

SDL_Surface* Sprite::surface() const {
  if (!laterFile_.empty()) {
    // Wanted before anyone asked for it early: decoded here and now.
    surface_ = Decode(laterFile_);
    laterFile_.clear();
    if (surface_) size_ = {float(surface_->w), float(surface_->h)};
    return surface_;
  }
  if (pixels_.valid()) {
    surface_ = pixels_.get();
    if (surface_) {
      const Vec2 real{float(surface_->w), float(surface_->h)};
      size_ = real;
    }
  }
  return surface_;
}

SDL_Texture* Sprite::TextureFor(SDL_Renderer* renderer) {
  auto it = textures_.find(renderer);
  if (it != textures_.end()) return it->second;
  SDL_Surface* pixels = surface();
  SDL_Texture* t = pixels ? SDL_CreateTextureFromSurface(renderer, pixels) : nullptr;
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
