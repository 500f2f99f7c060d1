#pragma once
// Starts the install-attribution service when the scene starts: the developer key, the
// application id and the callback receiver's name come from the settings
// (analytics_settings.h). A missing or malformed setting leaves the service stopped, with a line
// in the debug log; its events then fail and are logged.

#include <memory>

#include "engine/core/behaviour.h"

namespace drelmoor {

class LocalAttribution;

class AFIniter : public engine::Behaviour {
 public:
  ~AFIniter() override;
  void Start() override;

 private:
  std::shared_ptr<LocalAttribution> installed_;
};

}  // namespace drelmoor
