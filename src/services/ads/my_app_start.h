#pragma once
// Starts the advert service when the scene starts, and tells it when the application is paused
// or resumed. The application key is the setting "ads.appKey" (eight lowercase hexadecimal
// characters) unless the scene gives one.

#include <string>

#include "engine/core/behaviour.h"

namespace drelmoor {

class MyAppStart : public engine::Behaviour {
 public:
  // Read from the settings at creation when empty.
  std::string appKey;

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
};

}  // namespace drelmoor
