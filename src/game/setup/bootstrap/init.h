#pragma once
// The loading scene's one behaviour: hands over to the main scene as soon as it starts.

#include "engine/core/behaviour.h"

namespace drelmoor {

class Init : public engine::Behaviour {
 public:
  void Start() override;
};

}  // namespace drelmoor
