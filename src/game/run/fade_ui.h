#pragma once
// The full-screen fade (a component of global entity 0): a black image over everything whose
// opacity follows the global's Alpha, which FadeIn and FadeOut animate. The HUD's fade sync
// copies that opacity onto the image.

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "framework/component.h"

namespace drelmoor {

struct FadeUI : IComponent {
  engine::Ref<engine::Image> img;

  // The image is shown in the scene (false also when it is missing).
  bool active() const {
    engine::Image* image = img.get();
    return image && image->gameObject()->activeInHierarchy();
  }
  // Shows or hides the image's object; nothing when it is missing.
  void active(bool value) {
    if (engine::Image* image = img.get()) image->gameObject()->SetActive(value);
  }
};

}  // namespace drelmoor
