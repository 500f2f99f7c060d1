#pragma once
// The first-run callouts, each shown once in the game's life and remembered in the saved
// progress ("dr_hint..." markers): on the first start screen, the power meter; at the first run
// with energy, the energy bar; the first time auto-dig has uses, its button (with a pulse); at
// the first start screen where an upgrade is affordable, a hand on it; and after the first map
// unlock, a line on the map-unlocked screen. One callout shows at a time, never over a popup. A
// callout takes no press: a tap anywhere dismisses it and still does what it would have done.

#include <array>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "game/progression/prop_count.h"

namespace drelmoor {

class Hints : public engine::Behaviour {
 public:
  enum Id { Meter, Energy, AutoDig, Upgrade, kCount };
  // The marker names, by Id, and the one of the map-unlocked line.
  static constexpr std::array<const char*, kCount> kNames{"Meter", "Energy", "AutoDig", "Upgrade"};
  static constexpr const char* kNewMap = "NewMap";
  // The callouts' words, by Id, and the map-unlocked line.
  static constexpr std::array<const char*, kCount> kTexts{
      "Stop the needle in the red:\na deeper start\nand more energy",
      "Fill it to 100% for a\ndouble-earnings run",
      "Auto-dig digs toward\nthe finds for you:\ntap it!",
      "Spend your gold on\nupgrades: tap to buy!"};
  static constexpr const char* kNewMapText = "The new map's upgrades start afresh";
  // Seconds a callout shows before a tap dismisses it (so the tap that led to it does not), and
  // how far the callout and its pointer bob, in logical pixels.
  static constexpr float kGrace = 0.4f;
  static constexpr float kBob = 12;

  // The callout (a panel whose first text label below it takes the words), the arrow that points
  // from it at its control, the hand of the upgrade, the pulse ring of auto-dig, the line of the
  // map-unlocked screen.
  engine::ObjectRef callout, arrow, hand, ring, newMapLine;
  // The screens the callouts belong to, their controls, and the screens that cover them.
  engine::ObjectRef startScreen, hud, meter, energy, autoDig, newMapScreen;
  std::array<engine::ObjectRef, kPropCount> props;
  std::vector<engine::ObjectRef> covers;

  void Start() override;
  void Update(float dt) override;

  // The callout on screen, or "" (its marker name).
  std::string showing() const;

 private:
  bool Holds(int id) const;
  bool Covered() const;
  engine::GameObject* Target(int id) const;
  // `o`'s centre in this behaviour's object's space (logical pixels from the screen's centre),
  // whether it is on the interface or in the world.
  engine::Vec3 Local(engine::GameObject* o) const;
  void Show(int id);
  void Hide();
  void Place(float dt);
  void NewMapLine();

  bool on_ = true;
  int current_ = -1;
  float shownFor_ = 0;
  std::array<bool, kCount> done_{};
  bool newMapDone_ = false;
  bool newMapShowing_ = false;
};

}  // namespace drelmoor
