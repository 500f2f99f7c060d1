#include "toolkit/scene/anim_hide.h"

#include <utility>

namespace drelmoor {

void AnimHide::Run(std::function<void()> call, std::vector<engine::Ref<engine::Graphic>> img) {
  images = std::move(img);
  isStart = true;
  for (const auto& image : images) {
    if (image) image->color.a = 1;
  }
  action = std::move(call);
  add = 0;
}

void AnimHide::Update(float dt) {
  if (!isStart) return;
  add += dt;
  if (add < time) return;
  engine::Graphic* first = nullptr;
  for (const auto& image : images) {
    if (!image) continue;
    image->color.a -= dt * speed * 10;
    if (!first) first = image.get();
  }
  if (first && first->color.a <= 0) {
    isStart = false;
    if (action) {
      // A copy: the callback may start a new fade and replace action while it runs.
      const std::function<void()> call = action;
      call();
    }
  }
}

}  // namespace drelmoor
