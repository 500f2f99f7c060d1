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

// Logical height for an output of `w` by `h` pixels.
float LogicalHeightFor(int w, int h);

class SdlBackend : public Backend {
 public:
  // Opens the window; null (logged) when there is no display.
  static std::unique_ptr<SdlBackend> Open(Vec2i windowSize);
  ~SdlBackend() override;
  void PollEvents(Input& input, std::vector<Lifecycle>& events) override;
  double NextFrameTime() override;
  Vec2 logicalSize() const override { return logical_; }
  void Present() override;
  bool Screenshot(const std::string& file) override;

 private:
  SdlBackend() = default;
  void UpdateSize();
  Vec2 ToLogical(float windowX, float windowY) const;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  Vec2 logical_{1080, 1920};
  Vec2i windowSize_{540, 960};
  float outputScale_ = 0.5f;
  uint64_t lastCounter_ = 0;
  long long fingerId_ = -1;
};

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(Vec2 logicalSize, double dt);
  ~HeadlessBackend() override;
  void PollEvents(Input&, std::vector<Lifecycle>&) override {}
  double NextFrameTime() override { return dt_; }
  Vec2 logicalSize() const override { return logical_; }
  void Present() override {}
  bool Screenshot(const std::string& file) override;

 private:
  Vec2 logical_;
  double dt_;
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

// Draws the engine's current frame with `renderer` onto its whole output.
void DrawFrame(SDL_Renderer* renderer, Vec2 logicalSize, float outputScale);
bool SavePng(SDL_Renderer* renderer, int w, int h, const std::string& file);

}  // namespace engine
