#pragma once
// The card rewards' popups (scene behaviours on their objects): the bonus offer, the daily-limit
// notice, the balance dialog and its toast. Each binds its buttons when it is created.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/media/animator.h"
#include "engine/platform/http.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace drelmoor {

// The daily-limit popup.
class GPCLimit : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> showed;
  engine::Ref<engine::Button> close;

  // Activates the popup and plays "showAnim".
  void Show();
  void Awake() override;

 private:
  bool bound_ = false;
};

// The bonus popup and the bonus attempt.
class GPCBonus : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animGP;
  engine::Ref<engine::Text> gold;
  engine::Ref<engine::Button> bonus;
  // The amount offered, in dollars.
  float currGold = 0;
  // After a claim.
  std::function<void()> onClose;
  engine::Ref<GPCLimit> gpclimit;

  // The scene's bonus popup while it lives (the state dump reads it).
  static GPCBonus* current;

  // A bonus attempt: counts it for today, asks the server, and offers a bonus when the day's
  // roll wins, the daily limit allows and the server's table has a reward for the next claim.
  void Open();
  // The server's answer to an attempt; attempts answered out of order are each handled.
  void OnStatus(const engine::HttpResponse& answer);
  // The claim button: adds the offer to the balance, closes, runs `onClose`, moves to the
  // next claim number.
  void Claim();

  void Awake() override;
  void OnDestroy() override;

 private:
  void Hide();
  bool bound_ = false;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A short message that holds, fades out and closes (its object also carries an AnimHide).
class Toast : public engine::Behaviour {
 public:
  engine::Ref<engine::Image> bg;
  engine::Ref<engine::Text> text;

  // "Not enough $100, play and earn $X.XX or more" with what is missing to $100 ($0.00 from
  // $100 on).
  void Show();
  // The message for `balance`.
  static std::string Message(float balance);

 private:
  bool found_ = false;
};

// The balance dialog.
class GPCDialog : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> animGP;
  engine::Ref<engine::Button> cancel;
  engine::Ref<engine::Button> crashout;
  engine::Ref<Toast> toast;
  engine::Ref<engine::Text> gold;

  // Activates the dialog stretched over its parent, plays "showAnim" and shows "$" + balance.
  void Open();
  void Awake() override;

 private:
  bool bound_ = false;
};

}  // namespace drelmoor
