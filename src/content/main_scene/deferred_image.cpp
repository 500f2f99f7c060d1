#include "content/main_scene/deferred_image.h"

#include "engine/core/engine.h"
#include "engine/render/sprite.h"

namespace drelmoor::content {

void DeferredImage::Read() {
  if (art.empty()) return;
  if (!sprite) sprite = engine::Engine::Get().resources().LoadSprite(art);
  art.clear();
}

void DeferredImage::Prefetch() {
  Read();
  if (sprite) sprite->Prefetch();
}

// Every picture of a screen that shows starts decoding here, side by side, before the frame
// draws it.
void DeferredImage::Start() {
  Read();
}

void DeferredImage::Render(engine::RenderContext& ctx, const engine::Affine2& m,
                           const engine::Rect& local) {
  Read();
  Image::Render(ctx, m, local);
}

}  // namespace drelmoor::content
