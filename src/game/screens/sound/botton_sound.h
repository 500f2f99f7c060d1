#pragma once
// The standard click ("clicknormal") of a button, for buttons that should click.

#include "engine/core/behaviour.h"

namespace drelmoor {

class BottonSound : public engine::Behaviour {
 public:
  void Awake() override;

 private:
  bool bound_ = false;
};

}  // namespace drelmoor
