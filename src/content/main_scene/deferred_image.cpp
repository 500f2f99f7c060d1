#include "content/main_scene/deferred_image.h"

#include "engine/core/engine.h"

namespace drelmoor::content {

void DeferredImage::Render(engine::RenderContext& ctx, const engine::Affine2& m,
                           const engine::Rect& local) {
  if (!art.empty()) {
    if (!sprite) sprite = engine::Engine::Get().resources().LoadSprite(art);
    art.clear();
  }
  Image::Render(ctx, m, local);
}

}  // namespace drelmoor::content
