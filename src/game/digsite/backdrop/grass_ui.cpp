#include "engine/render/material.h"
#include "game/digsite/backdrop.h"

namespace drelmoor {
namespace {

// The straight cuts of the side pieces once the shaft is open (x direction, x extent,
// y direction, y extent): each is cut back to the shaft's edge.
constexpr engine::Vec4 kLeftCut{1, 0.415f, 0, 1};
constexpr engine::Vec4 kRightCut{0, 0.575f, 0, 1};

void Shape(const engine::Ref<engine::SpriteRenderer>& piece, bool covered, engine::Vec4 cut) {
  engine::SpriteRenderer* r = piece.get();
  if (!r || !r->material) return;
  r->material->SetInt("_Inverse", covered ? 0 : 1);
  r->material->SetVector("_HalfCut", cut);
}

}  // namespace

void GrassUI::active(bool v) {
  if (engine::GameObject* c = center.get()) c->SetActive(v);
  Shape(left, v, kLeftCut);
  Shape(right, v, kRightCut);
}

}  // namespace drelmoor
