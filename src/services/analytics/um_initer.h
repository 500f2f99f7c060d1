#pragma once
// Starts the second analytics service when the scene starts, with the application key and the
// channel id from the settings (analytics_settings.h), and turns its own logging on exactly in
// debug builds. A missing or malformed setting leaves it stopped, with a line in the debug log.

#include <memory>

#include "engine/core/behaviour.h"

namespace drelmoor {

class LocalSecondAnalytics;

class UMIniter : public engine::Behaviour {
 public:
#ifdef NDEBUG
  static constexpr bool kDebugBuild = false;
#else
  static constexpr bool kDebugBuild = true;
#endif

  ~UMIniter() override;
  void Start() override;

 private:
  std::shared_ptr<LocalSecondAnalytics> installed_;
};

}  // namespace drelmoor
