#pragma once
// A sprite: an image held as a CPU surface, drawn at 100 pixels per world unit (or per logical
// pixel on the interface canvas). Each renderer that draws it gets its own texture, made on
// first use.
//
// A sprite read from a file whose header tells its size is decoded only when it is first drawn:
// a game that never draws (headless without a screenshot) reads nothing but sizes. The frame's
// draw pass collects the pictures it meets undecoded, decodes them side by side on the decode
// pool and draws the frame again (see `DecodeScope`), so a screen's new pictures cost one wait,
// and those hidden under a new opaque picture cost nothing.

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct SDL_Surface;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class DecodeJob;

class Sprite : public std::enable_shared_from_this<Sprite> {
 public:
  static constexpr float kPixelsPerUnit = 100;

  // Takes ownership of `surface`.
  Sprite(std::string name, SDL_Surface* surface, Vec2 pivot = {0.5f, 0.5f});
  // A sprite whose pixels are decoded from `file` when first needed; its size is known already
  // (from the file's header).
  Sprite(std::string name, Vec2 size, std::string file);
  ~Sprite();
  Sprite(const Sprite&) = delete;
  Sprite& operator=(const Sprite&) = delete;

  // A sprite of one colour, `w` by `h` pixels.
  static std::shared_ptr<Sprite> Solid(std::string name, int w, int h, Color c);
  // Reads an SVG or PNG file. When the file's header tells its size, the pixels are decoded when
  // first drawn; a file that then fails to decode draws nothing (logged). Otherwise it decodes at
  // once and gives null on failure.
  static std::shared_ptr<Sprite> FromFile(const std::string& name, const std::string& file);
  // The pixel size a PNG or SVG file declares in its header, or nothing.
  static std::optional<Vec2> HeaderSize(const std::string& file);

  const std::string& name() const { return name_; }
  // Size in pixels.
  Vec2 size() const { return size_; }
  // Size in world units.
  Vec2 worldSize() const { return size_ / kPixelsPerUnit; }
  // The point the sprite is placed and rotated about, 0..1 from the bottom left.
  Vec2 pivot() const { return pivot_; }
  // Whether the pixels are in (or failed for good); false while a decode is still to come.
  bool decoded() const { return pending_.empty(); }
  // The pixels, decoded here or waited for when they are not in yet. Null when they could not be
  // decoded.
  SDL_Surface* surface() const;
  // The longest run of pixel rows that are wholly opaque, [top, bottom) counted from the top,
  // once the pixels are in: what a draw of the whole sprite at full opacity covers for certain.
  // False when the pixels are not in yet or no row is opaque.
  bool OpaqueRows(int& top, int& bottom) const;
  // A large rectangle of wholly opaque pixels, [left, right) x [top, bottom) counted from the top
  // left, once the pixels are in (found once per picture): the widest-area part of the opaque
  // runs through the middle column. False when the pixels are not in yet or nothing is opaque.
  bool OpaqueBox(int& left, int& top, int& right, int& bottom) const;
  // What a plain upright copy of the whole sprite at full opacity onto output rectangle `dst`
  // covers for certain, in whole output pixels: its opaque box, an edge inside the picture moved
  // one texel in (filtering blends a texel with its neighbours; the picture's own edges are
  // clamped). False when the pixels are not in yet or nothing is covered.
  bool OpaqueOutputRect(const Rect& dst, Rect& out) const;
  // The texture for `renderer`, made on first use; null when it cannot be made. Inside a
  // `DecodeScope` a sprite not decoded yet gives null and joins the scope's decodes instead.
  SDL_Texture* TextureFor(SDL_Renderer* renderer);
  // Starts decoding the pixels on the decode pool, when they are still to come, so a screen
  // about to show finds them in: a draw that meets a decode already done takes its pixels then
  // and there instead of waiting and drawing the frame again.
  // Does nothing while prefetching is off.
  void Prefetch() const;
  // Whether `Prefetch` starts decodes (on at first). A game that draws no frames (headless) turns
  // it off: its pictures decode only when a screenshot draws them.
  static void prefetching(bool on);
  // Whether the pixels are in or decoded on the pool, ready to be taken without a wait.
  bool ready() const;
  // Drops every sprite's texture of a renderer that is about to be destroyed.
  static void ForgetRenderer(SDL_Renderer* renderer);

  // A draw pass that defers decodes: while it lives, sprites met undecoded are listed with where
  // the draw that met them may touch (`DrawingAt`). `Finish` decodes them (on the pool and on
  // this thread too) and says whether any was met, that is whether the pass must be drawn again.
  // It leaves for that next pass a picture whose every draw lies inside a large draw made later
  // of a picture still undecoded: opacity is known only once the pixels are in, so the cover is
  // decoded first, and a picture it turns out to hide is never met again. One scope at a time, on
  // the frame thread.
  class DecodeScope {
   public:
    // `coverArea`: the least area (output pixels) of a draw that may hide others.
    explicit DecodeScope(float coverArea = 0);
    ~DecodeScope();
    DecodeScope(const DecodeScope&) = delete;
    DecodeScope& operator=(const DecodeScope&) = delete;
    // The output pixels the draw under way may touch; null when it cannot tell (it is then
    // never taken for hidden). Outside a scope it does nothing.
    static void DrawingAt(const Rect* bounds);
    bool Finish();
    // Queues on the pool what `Finish` would decode, and returns at once (a frame walked ahead
    // of its drawing, while something slow such as a window opening runs meanwhile).
    void Start();
    // The pictures `Finish` or `Start` left for a later pass, as possibly hidden. Those a later
    // pass never met again lie hidden on this frame; the frame queues them (`Prefetch`) once it
    // is drawn, so they are in when what hides them goes.
    const std::vector<std::shared_ptr<const Sprite>>& left() const { return left_; }

   private:
    friend class Sprite;
    struct Met {
      std::shared_ptr<const Sprite> sprite;
      bool bounded = false;
      Rect bounds;
    };
    void Meet(std::shared_ptr<const Sprite> sprite);
    // Ends the scope and gives the met pictures this pass decodes, in draw order.
    std::vector<std::shared_ptr<const Sprite>> Take();
    float coverArea_ = 0;
    bool drawingBounded_ = false;
    Rect drawing_;
    std::vector<Met> met_;  // in draw order
    std::vector<std::shared_ptr<const Sprite>> left_;
  };

 private:
  // Queues the decode on the pool (once).
  void StartDecode() const;

  std::string name_;
  mutable std::string pending_;  // the file still to be decoded; empty once the pixels are in
  mutable std::shared_ptr<DecodeJob> job_;  // the pool's job for it, once queued
  mutable SDL_Surface* surface_ = nullptr;
  mutable Vec2 size_;  // settles on the decoded size
  mutable int opaqueTop_ = -1, opaqueBottom_ = -1;  // found on the first ask; -1 before
  mutable std::optional<std::array<int, 4>> box_;   // left, top, right, bottom; on the first ask
  Vec2 pivot_;
  std::map<SDL_Renderer*, SDL_Texture*> textures_;
};

}  // namespace engine
