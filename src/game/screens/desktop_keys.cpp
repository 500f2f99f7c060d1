/*
 * Turns key presses into the actions a touch player would take: arrows call the tap handlers,
 * space the start button's handler, and Escape a popup's close button. The closable list serves
 * twice, naming what Escape can close and what keeps space from starting a run.
 */
#include "game/screens/desktop_keys.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "framework/runner.h"
#include "framework/world.h"
#include "toolkit/scene/btn_on_tap.h"
#include "toolkit/touch/toucher.h"

namespace drelmoor {
namespace {

// The order decides which popup Escape closes: with settingPanel and mapScreen both showing,
// settingPanel comes first and mapScreen stays.
constexpr DesktopKeys::Closable kClosables[] = {
    {"adPanel", "adClose"},
    {"offlinePopup", "offlineNormal"},
    {"cardLimitPopup", "cardLimitClose"},
    {"cardBonusPopup", "cardCancel"},
    {"rateUsPopup", "rateUsClose"},
    {"settingPanel", "settingClose"},
    {"collectPanel", "collectClose"},
    {"mapScreen", "mapClose"},
};

// Gives null for an object that is missing or hidden, including one hidden by a parent.
engine::GameObject* Shown(std::string_view name) {
  engine::GameObject* o = engine::Engine::Get().FindObject(std::string(name));
  return o && o->activeInHierarchy() ? o : nullptr;
}

// A tap on one half of the screen, as the touch handlers of global entity 0 would get it.
void TapHalf(bool right) {
  if (!Runner::world) return;
  const EntityPtr g = Runner::world->GetGlobal(0);
  auto toucher = g ? g->Get<Toucher>() : nullptr;
  if (!toucher || !toucher->Enable) return;
  const engine::Vec2 screen = engine::Engine::Get().screenSize();
  // The middle of the chosen half: on a screen 800 wide, x is 200 for left and 600 for right.
  const engine::Vec2 at{screen.x * (right ? 0.75f : 0.25f), screen.y * 0.5f};
  // Copies, so a handler may replace the handlers while it runs.
  if (Toucher::Handler start = toucher->onStart) start(at);
  if (Toucher::Handler end = toucher->onEnd) end(at);
}

// Screens that cover the start screen; the start button waits under them.
constexpr std::string_view kCovering[] = {"mapScreen", "offlinePopup", "lvUpScreen",
                                          "discoverPanel"};

// Starts only when none of the closable popups or covering screens is showing.
void PressStart() {
  for (const DesktopKeys::Closable& c : DesktopKeys::Closables())
    if (Shown(c.panel)) return;
  for (std::string_view panel : kCovering)
    if (Shown(panel)) return;
  engine::GameObject* button = Shown("startBtn");
  auto* tap = button ? button->GetComponent<BtnOnTap>() : nullptr;
  if (tap && tap->onClick) tap->onClick();
}

void CloseTopPopup() {
  for (const DesktopKeys::Closable& c : DesktopKeys::Closables()) {
    if (!Shown(c.panel)) continue;
    engine::GameObject* close = Shown(c.close);
    auto* button = close ? close->GetComponent<engine::Button>() : nullptr;
    // Pressing through the button's own listeners gives the same result as a click. If the close
    // button is hidden or not interactable, the key does nothing and popups further down stay
    // open.
    if (button && button->interactable()) button->onClick.Invoke();
    return;  // only the popup on top
  }
}

}  // namespace

std::span<const DesktopKeys::Closable> DesktopKeys::Closables() {
  return kClosables;
}

// The checks are independent, so several keys pressed in one frame are each handled, in this
// order.
void DesktopKeys::Update(float /*dt*/) {
  const engine::Input& input = engine::Engine::Get().input();
  if (input.GetKeyDown(engine::Key::Left)) TapHalf(false);
  if (input.GetKeyDown(engine::Key::Right)) TapHalf(true);
  if (input.GetKeyDown(engine::Key::Space)) PressStart();
  if (input.GetKeyDown(engine::Key::Escape)) CloseTopPopup();
}

}  // namespace drelmoor
