/*
 * While a material is set, looks the label up anew each frame, so one added later gets it too.
 */
#include "toolkit/scene/text_material_fix.h"

#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace drelmoor {

void TextMaterialFix::Update(float) {
  if (!material) return;
  if (auto* label = gameObject()->GetComponent<engine::Text>()) label->material = material;
}

}  // namespace drelmoor
