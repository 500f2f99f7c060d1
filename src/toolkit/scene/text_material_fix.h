#pragma once
// Keeps a material on the rich-text label of its object: every frame, when `material` is set,
// the label on the same object gets it (labels whose material is reset elsewhere get it back).

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

namespace drelmoor {

class TextMaterialFix : public engine::Behaviour {
 public:
  // Set with the scene; may be empty (then the label is left alone).
  std::shared_ptr<engine::Material> material;

  void Update(float dt) override;
};

}  // namespace drelmoor
