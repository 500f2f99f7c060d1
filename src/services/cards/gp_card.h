#pragma once
// The card balance's entry button (a scene behaviour on a full-screen layer that holds the
// button), and the class-wide card keys of the store.
//
// When created it registers this start with the reward server (a fresh device id, the balance
// in cents). When the scene starts it asks the server whether the service is open; every frame
// the button shows exactly when the game wants it (`localActive`) and the server said open
// (`remoteActive`). Pressing it opens the balance dialog.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/platform/http.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace drelmoor {

class GPCDialog;

class GPCard : public engine::Behaviour {
 public:
  // The application id the server knows the game by.
  static constexpr const char* kPackage = "com.drelmoor.game";
  static constexpr const char* kGoldKey = "gpc_gold";
  static constexpr const char* kCountKey = "gpc_count";
  static constexpr const char* kTodayCountKey = "gpc_todaycount";
  static constexpr const char* kYesterdayKey = "gpc_yesterday";

  // Invoked with the new balance whenever the balance is written.
  static std::function<void(float)> onSet;
  // The scene's entry button while it lives (the state dump reads it).
  static GPCard* current;

  // The server's base address (setting "cards.baseUrl") and its status address.
  static std::string BaseUrl();
  static std::string PackageUrl();
  // Setting "cards.enabled" (on by default): off, the game sends nothing and offers nothing.
  static bool Enabled();

  // The balance in dollars ("gpc_gold"); writing it invokes `onSet`.
  static float Gold();
  static void Gold(float value);
  // The number of the next claim ("gpc_count", 1 at first); never reset.
  static int Count();
  static void Count(int value);
  // Today's bonus attempts ("gpc_todaycount"): the first read on another local day of the year
  // (device clock) starts the day again at 0.
  static int TodayCount();
  static void TodayCount(int value);
  // The balance with exactly two decimals.
  static std::string GoldStr();

  // The registration body: {"device_id", "package", "gold_coin": cents truncated toward zero}.
  static std::string RegistrationBody(const std::string& deviceId, float balance);
  // A random (version 4) UUID in its 36-character hyphenated form.
  static std::string NewDeviceId();

  engine::Ref<GPCDialog> dia;
  engine::Ref<engine::Button> open;
  engine::Ref<engine::Text> gold;
  bool remoteActive = false;
  bool localActive = false;

  void SetActive(bool a) { localActive = a; }
  // Opens the balance dialog over this object.
  void Open();
  // The server's answer to the status request at scene start.
  void OnStatus(const engine::HttpResponse& answer);

  void Awake() override;
  void Start() override;
  void Update(float dt) override;
  void OnDestroy() override;

 private:
  void BindOpen();
  bool openBound_ = false;
  // Answers that come back after the object went find this expired.
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace drelmoor
