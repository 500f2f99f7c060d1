#pragma once
// The scene adapter of `Analytic` (on the scene object of global entity 0), and the start-up of
// the analytics service: when the adapter is created, the service (the local one unless one is
// in place) checks its dependencies; on the answer Available it is initialised, collects, carries
// the sign-up method "Google" and counts a new visit after 30 minutes without events. Any other
// answer leaves it uninitialised, so every event fails and is logged. From creation on, LogGold's
// events go to the same service.

#include <chrono>
#include <memory>

#include "framework/cmp_adapter.h"
#include "game/ports/analytic.h"

namespace drelmoor {

class LocalAnalytics;

class AnalyticAdapter : public CmpAdapter<Analytic> {
 public:
  static constexpr char kSignUpMethodProperty[] = "sign_up_method";
  static constexpr char kSignUpMethod[] = "Google";
  static constexpr std::chrono::minutes kSessionTimeout{30};

  ~AnalyticAdapter() override;
  void Awake() override;

 private:
  std::shared_ptr<LocalAnalytics> installed_;
};

}  // namespace drelmoor
