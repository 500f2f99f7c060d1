#pragma once
// The two backends: a real SDL window, and a headless one with a fixed frame time that draws with
// SDL's software renderer only when a screenshot is asked for.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Input;

enum class Lifecycle { FocusLost, FocusGained, Background, Foreground, Quit };

class Backend {
 public:
  virtual ~Backend() = default;
  // Feeds the platform's events of this frame into `input` and `events`.
  virtual void PollEvents(Input& input, std::vector<Lifecycle>& events) = 0;
  // Seconds of engine clock this frame advances.
  virtual double NextFrameTime() = 0;
  // The logical screen: 1080 wide, height by the aspect.
  virtual Vec2 logicalSize() const = 0;
  // Draws the frame where something shows it (the window); headless draws nothing.
  virtual void Present() = 0;
  // Draws the current frame and writes it to `file` as PNG; false (logged) on failure.
  virtual bool Screenshot(const std::string& file) = 0;
  // A line drawn over the top left of every frame from now on (empty: none).
  void overlay(std::string text) { overlay_ = std::move(text); }

 protected:
  // Draws the overlay line with `renderer` at `scale` output pixels per logical pixel.
  void DrawOverlay(SDL_Renderer* renderer, float scale);
  // Lets go of the overlay's texture; before the renderer it was made for goes.
  void ForgetOverlay();

 private:
  std::string overlay_;
  std::string overlayDrawn_;  // the text of overlayTexture_
  SDL_Renderer* overlayRenderer_ = nullptr;
  SDL_Texture* overlayTexture_ = nullptr;
  Vec2i overlaySize_{};
  float overlayScale_ = 0;
};

// Where the portrait logical screen sits in an output of some pixels: 1080 logical pixels wide,
// as tall as the output's shape asks between 9:16 and 9:21. A wider output shows it centred with
// bands at the sides, a taller one with bands above and below; input maps through the same
// transform.
struct Viewport {
  static constexpr float kMinLogicalHeight = 1920;  // 9:16
  static constexpr float kMaxLogicalHeight = 2520;  // 9:21

  Vec2 logical{1080, 1920};
  // Output pixels per logical pixel.
  float scale = 1;
  // Output pixels from the output's top left to the logical screen's top left.
  Vec2i offset{0, 0};
  Vec2i output{1080, 1920};

  // The output rectangle the logical screen fills, in output pixels.
  Vec2i shown() const;
  // Whether a logical point lies on the screen (edges included) rather than on a band.
  bool Contains(Vec2 logicalPoint) const;
  bool banded() const { return offset.x > 0 || offset.y > 0; }
  // A point in output pixels (origin top left, y down) on the logical screen (origin bottom
  // left, y up); points on a band lie outside the screen.
  Vec2 ToLogical(Vec2 outputPoint) const;
};

// Presses for the logical screen. A press that starts off the screen (on a band) is not the
// game's: it is dropped with its moves and its release. A press that starts on the screen is
// followed to its release wherever it goes, so a drag that ends on a band still ends.
class PointerGate {
 public:
  void Down(Input& input, const Viewport& viewport, Vec2 logical);
  void Move(Input& input, Vec2 logical);
  void Up(Input& input, Vec2 logical);

 private:
  bool onBand_ = false;
};

// The viewport of an output of `w` by `h` pixels (a default portrait one for an empty output).
Viewport FitPortrait(int w, int h);
// Logical height for an output of `w` by `h` pixels.
float LogicalHeightFor(int w, int h);

class SdlBackend : public Backend {
 public:
  // Opens the window; null (logged) when there is no display.
  static std::unique_ptr<SdlBackend> Open(Vec2i windowSize);
  ~SdlBackend() override;
  void PollEvents(Input& input, std::vector<Lifecycle>& events) override;
  double NextFrameTime() override;
  Vec2 logicalSize() const override { return viewport_.logical; }
  void Present() override;
  bool Screenshot(const std::string& file) override;

 private:
  SdlBackend() = default;
  void UpdateSize();
  // A window point (window coordinates, or a finger's 0..1 share of the window when
  // `normalised`) on the logical screen.
  Vec2 ToLogical(float windowX, float windowY, bool normalised = false) const;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Viewport viewport_;
  Vec2i windowSize_{540, 960};
  uint64_t lastCounter_ = 0;
  long long fingerId_ = -1;
  PointerGate pointer_;
};

class HeadlessBackend : public Backend {
 public:
  // `windowSize` is the shape of the window it stands for; screenshots are that shape at the
  // logical screen's resolution, bands included.
  HeadlessBackend(Vec2i windowSize, double dt);
  ~HeadlessBackend() override;
  void PollEvents(Input&, std::vector<Lifecycle>&) override {}
  double NextFrameTime() override { return dt_; }
  Vec2 logicalSize() const override { return viewport_.logical; }
  const Viewport& viewport() const { return viewport_; }
  void Present() override {}
  bool Screenshot(const std::string& file) override;

 private:
  Viewport viewport_;
  double dt_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Draws the engine's current frame with `renderer` into `viewport`, and the bands around it in
// the main camera's band colour. `target`: the surface a software `renderer` draws on, if ours.
void DrawFrame(SDL_Renderer* renderer, const Viewport& viewport, SDL_Surface* target = nullptr);
// Queues the decodes of the pictures the engine's current frame would draw into `viewport`
// (walked with a renderer of its own that draws nothing), and returns at once.
void StartFrameDecodes(const Viewport& viewport);
// Reads the frame drawn with `renderer` back once and writes it to `file` as PNG; false (logged)
// when it cannot. `startedAt` (ms, SDL's performance counter) is when drawing the shot began,
// for the cost a verbose log reports.
bool SavePng(SDL_Renderer* renderer, int w, int h, const std::string& file, double startedAt);

}  // namespace engine
