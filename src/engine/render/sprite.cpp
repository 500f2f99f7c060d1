#include "engine/render/sprite.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <vector>

#include "engine/core/log.h"
#include "engine/render/decode_pool.h"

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

Sprite::Sprite(std::string name, Vec2 size, std::string file)
    : name_(std::move(name)), pending_(std::move(file)), size_(size), pivot_{0.5f, 0.5f} {
  LiveSprites().push_back(this);
}

Sprite::~Sprite() {
  std::erase(LiveSprites(), this);
  // A decode no one will draw is dropped, or left to free its pixels itself: never waited for.
  if (job_) job_->Abandon();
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

std::shared_ptr<Sprite> Sprite::FromFile(const std::string& name, const std::string& file) {
  // The image library sets itself up on first use; that must happen here, not on a worker.
  static const bool ready = (IMG_Init(IMG_INIT_PNG), true);
  (void)ready;
  if (auto size = HeaderSize(file)) return std::make_shared<Sprite>(name, *size, file);
  std::string error;
  SDL_Surface* s = DecodePicture(file, error);
  if (!s) Log(error);
  return s ? std::make_shared<Sprite>(name, s) : nullptr;
}

namespace {
std::atomic<bool> gPrefetching{true};
}  // namespace

void Sprite::prefetching(bool on) {
  gPrefetching = on;
}

void Sprite::Prefetch() const {
  if (gPrefetching) StartDecode();
}

void Sprite::StartDecode() const {
  if (!pending_.empty() && !job_) job_ = DecodePool::Submit(pending_);
}

bool Sprite::ready() const {
  return pending_.empty() || (job_ && job_->Ready());
}

SDL_Surface* Sprite::surface() const {
  if (pending_.empty()) return surface_;
  std::string error;
  if (job_) {
    surface_ = job_->Take(error);
    job_.reset();
  } else {
    surface_ = DecodePicture(pending_, error);
  }
  pending_.clear();
  if (surface_)
    size_ = Vec2{float(surface_->w), float(surface_->h)};
  else
    Log(error.empty() ? "cannot read image for " + name_ : error);
  return surface_;
}

namespace {
// Whether pixel (x, y) has full alpha.
bool PixelOpaque(const SDL_Surface* s, int x, int y) {
  const SDL_PixelFormat* f = s->format;
  const auto* row = static_cast<const Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch);
  Uint32 v = 0;
  std::memcpy(&v, row + size_t(x) * f->BytesPerPixel, f->BytesPerPixel);
  if (f->BytesPerPixel == 4) return (v & f->Amask) == f->Amask;
  Uint8 r, g, b, a;
  SDL_GetRGBA(v, f, &r, &g, &b, &a);
  return a == 255;
}

// Whether every pixel of row `y` has full alpha.
bool RowOpaque(const SDL_Surface* s, int y) {
  const SDL_PixelFormat* f = s->format;
  const auto* row = static_cast<const Uint8*>(s->pixels) + size_t(y) * size_t(s->pitch);
  if (f->BytesPerPixel == 4) {
    const auto* px = reinterpret_cast<const Uint32*>(row);
    for (int x = 0; x < s->w; ++x)
      if ((px[x] & f->Amask) != f->Amask) return false;
    return true;
  }
  for (int x = 0; x < s->w; ++x) {
    Uint32 v = 0;
    std::memcpy(&v, row + size_t(x) * f->BytesPerPixel, f->BytesPerPixel);
    Uint8 r, g, b, a;
    SDL_GetRGBA(v, f, &r, &g, &b, &a);
    if (a != 255) return false;
  }
  return true;
}
}  // namespace

bool Sprite::OpaqueRows(int& top, int& bottom) const {
  if (!pending_.empty()) return false;
  if (opaqueTop_ < 0) {
    opaqueTop_ = opaqueBottom_ = 0;
    SDL_Surface* s = surface_;
    // A picture without an alpha channel is opaque throughout.
    const bool noAlpha = s && s->format->Amask == 0 && !s->format->palette;
    if (s && noAlpha) {
      opaqueBottom_ = s->h;
    } else if (s && s->format->BytesPerPixel <= 4 && SDL_LockSurface(s) == 0) {
      int runStart = 0;
      for (int y = 0; y <= s->h; ++y) {
        if (y < s->h && RowOpaque(s, y)) continue;
        if (y - runStart > opaqueBottom_ - opaqueTop_) {
          opaqueTop_ = runStart;
          opaqueBottom_ = y;
        }
        runStart = y + 1;
      }
      SDL_UnlockSurface(s);
    }
  }
  top = opaqueTop_;
  bottom = opaqueBottom_;
  return bottom > top;
}

bool Sprite::OpaqueBox(int& left, int& top, int& right, int& bottom) const {
  if (!pending_.empty()) return false;
  if (!box_) {
    box_.emplace();
    SDL_Surface* s = surface_;
    const bool noAlpha = s && s->format->Amask == 0 && !s->format->palette;
    if (s && noAlpha) {
      *box_ = {0, 0, s->w, s->h};
    } else if (s && s->w > 0 && s->format->BytesPerPixel <= 4 && SDL_LockSurface(s) == 0) {
      // Each row's opaque run through the middle column; then the run of rows whose common part
      // of those runs gives the largest area. A panel with a see-through margin, rounded corners
      // or a shadow below keeps the wide middle of it.
      const int mid = s->w / 2;
      std::vector<int> from(size_t(s->h), 0), to(size_t(s->h), 0);
      for (int y = 0; y < s->h; ++y) {
        if (!PixelOpaque(s, mid, y)) continue;
        int l = mid, r = mid + 1;
        while (l > 0 && PixelOpaque(s, l - 1, y)) --l;
        while (r < s->w && PixelOpaque(s, r, y)) ++r;
        from[size_t(y)] = l;
        to[size_t(y)] = r;
      }
      SDL_UnlockSurface(s);
      long best = 0;
      for (int t = 0; t < s->h; ++t) {
        int l = 0, r = s->w;
        for (int b = t; b < s->h; ++b) {
          l = std::max(l, from[size_t(b)]);
          r = std::min(r, to[size_t(b)]);
          if (r <= l) break;
          const long area = long(r - l) * long(b + 1 - t);
          if (area > best) {
            best = area;
            *box_ = {l, t, r, b + 1};
          }
        }
      }
    }
  }
  left = (*box_)[0], top = (*box_)[1], right = (*box_)[2], bottom = (*box_)[3];
  return right > left && bottom > top;
}

bool Sprite::OpaqueOutputRect(const Rect& dst, Rect& out) const {
  int left = 0, top = 0, right = 0, bottom = 0;
  if (!OpaqueBox(left, top, right, bottom) || size_.x <= 0 || size_.y <= 0) return false;
  const float kx = dst.w / size_.x, ky = dst.h / size_.y;
  const int w = int(size_.x), h = int(size_.y);
  // (A rounding error away from a whole pixel is that pixel.)
  auto in = [](float v) { return std::ceil(v - 1e-3f); };
  auto outward = [](float v) { return std::floor(v + 1e-3f); };
  const float x0 = in(dst.x + kx * float(left > 0 ? left + 1 : 0));
  const float x1 = outward(dst.x + kx * float(right < w ? right - 1 : w));
  const float y0 = in(dst.y + ky * float(top > 0 ? top + 1 : 0));
  const float y1 = outward(dst.y + ky * float(bottom < h ? bottom - 1 : h));
  if (x1 <= x0 || y1 <= y0) return false;
  out = {x0, y0, x1 - x0, y1 - y0};
  return true;
}

namespace {
Sprite::DecodeScope*& CurrentScope() {
  static Sprite::DecodeScope* scope = nullptr;
  return scope;
}
}  // namespace

Sprite::DecodeScope::DecodeScope(float coverArea) : coverArea_(coverArea) {
  CurrentScope() = this;
}

Sprite::DecodeScope::~DecodeScope() {
  if (CurrentScope() == this) CurrentScope() = nullptr;
}

void Sprite::DecodeScope::DrawingAt(const Rect* bounds) {
  DecodeScope* scope = CurrentScope();
  if (!scope) return;
  scope->drawingBounded_ = bounds != nullptr;
  if (bounds) scope->drawing_ = *bounds;
}

void Sprite::DecodeScope::Meet(std::shared_ptr<const Sprite> sprite) {
  // A picture drawn many times at one place (a tiled ground) is listed once per place.
  for (const Met& m : met_)
    if (m.sprite == sprite && m.bounded == drawingBounded_ &&
        (!m.bounded || (m.bounds.x == drawing_.x && m.bounds.y == drawing_.y &&
                        m.bounds.w == drawing_.w && m.bounds.h == drawing_.h)))
      return;
  met_.push_back({std::move(sprite), drawingBounded_, drawing_});
}

namespace {
bool Inside(const Rect& a, const Rect& b) {
  return a.x >= b.x && a.y >= b.y && a.x + a.w <= b.x + b.w && a.y + a.h <= b.y + b.h;
}
}  // namespace

std::vector<std::shared_ptr<const Sprite>> Sprite::DecodeScope::Take() {
  if (CurrentScope() == this) CurrentScope() = nullptr;
  // Which met pictures may still be hidden: every draw of it inside a large draw made after it
  // of a picture not in yet. The topmost draw is never such, so each pass decodes something.
  std::vector<const Met*> covers;
  for (const Met& m : met_)
    if (m.bounded && m.bounds.w * m.bounds.h >= coverArea_) covers.push_back(&m);
  std::vector<std::shared_ptr<const Sprite>> now;
  for (const Met& m : met_) {
    bool mayHide = false;
    if (m.bounded)
      for (const Met* c : covers)
        if (c > &m && Inside(m.bounds, c->bounds)) {
          mayHide = true;
          break;
        }
    if (!mayHide && std::find(now.begin(), now.end(), m.sprite) == now.end())
      now.push_back(m.sprite);
  }
  left_.clear();
  for (const Met& m : met_)
    if (std::find(now.begin(), now.end(), m.sprite) == now.end() &&
        std::find(left_.begin(), left_.end(), m.sprite) == left_.end())
      left_.push_back(m.sprite);
  met_.clear();
  return now;
}

void Sprite::DecodeScope::Start() {
  for (auto& s : Take()) s->StartDecode();
}

bool Sprite::DecodeScope::Finish() {
  if (met_.empty()) {
    if (CurrentScope() == this) CurrentScope() = nullptr;
    return false;
  }
  const std::vector<std::shared_ptr<const Sprite>> now = Take();
  // All on the pool first; then the frame thread helps: a job no worker has started is decoded
  // here, in draw order, while the workers take the rest.
  for (auto& s : now) s->StartDecode();
  for (auto& s : now) s->surface();
  return true;
}

SDL_Texture* Sprite::TextureFor(SDL_Renderer* renderer) {
  auto it = textures_.find(renderer);
  if (it != textures_.end()) return it->second;
  // A decode the pool has finished is taken at once, in or out of a scope.
  if (!ready()) {
    // Sprites not held by a shared pointer (test fixtures) decode at once instead.
    DecodeScope* scope = CurrentScope();
    if (auto self = scope ? weak_from_this().lock() : nullptr) {
      scope->Meet(std::move(self));
      return nullptr;
    }
  }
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
