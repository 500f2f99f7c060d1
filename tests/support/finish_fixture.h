/*
 * Builds the objects and components that the finish screens work on, so a test can change the
 * run's state and read back what the screens show. Objects made through Named are entered in one
 * GObjectRef, and TextOf reads their text by the same names. The result screen's parts hang from
 * OverUI instead, and the depth bar's from OverDistanceUI on an entity of its own. Each of these
 * components is added before the objects stored in it.
 */
#pragma once
// A bare world for the finish screens: an engine whose frames update the world the way the
// game's runner does, global entity 0 with the run's state and the result screen, and the global
// OverDistanceRunner with the finish panel's depth bar.

#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/store.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/gobject_ref.h"
#include "framework/world.h"
#include "game/digsite/player.h"
#include "game/progression/gold.h"
#include "game/progression/level.h"
#include "game/run/over_distance_ui.h"
#include "game/run/over_ui.h"
#include "game/setup/global_name.h"
#include "game/setup/tables/map_config.h"
#include "game/setup/tables/over_config.h"
#include "support/world_fixture.h"

namespace drelmoor {

class FinishFixture : public testing::WorldFixture {
 protected:
  static constexpr float kTick = 0.02f;
  // The depth bar's width in logical pixels.
  static constexpr float kBarWidth = 600;

  FinishFixture() : WorldFixture(kTick) {
    // The dummy driver lets SDL run sound without an audio device; the 1 replaces a value already
    // set in the environment.
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    UseStore();
    player = g->Add<Player>();
    level = g->Add<Level>();
    maps = g->Add<MapConfig>();
    gold = g->Add<Gold>();
    offer = g->Add<OverConfig>();
    // Named writes through refs, so this has to come before its first call.
    refs = g->Add<GObjectRef>();
    Named("OverText")->AddComponent<engine::Text>();
    // The button's two children are not entered in refs->objs; a test reaches them through
    // doubleBtn.
    doubleBtn = Named("overDouble");
    engine::GameObject::Create("overDoubleVideo", doubleBtn);
    engine::GameObject::Create("overDoubleGold", doubleBtn)->AddComponent<engine::Text>();
    Named("DistanceMaxTxt")->AddComponent<engine::Text>();
    Named("GameUI")->SetActive(false);
    Named("autoDig")->SetActive(false);

    over = g->Add<OverUI>();
    engine::GameObject* screen = engine::GameObject::Create("OverUI");
    over->owener = screen;
    over->collectTxt = engine::GameObject::Create("collectTxt", screen);
    over->interalOverUI = engine::GameObject::Create("finishPanel", screen);
    over->FadeUI = engine::GameObject::Create("overBackdrop", screen);
    over->rateTxt = engine::GameObject::Create("overRateTxt", screen)->AddComponent<engine::Text>();
    // The parts start hidden, so one found active later was switched on during the test.
    over->collectTxt->SetActive(false);
    over->interalOverUI->SetActive(false);
    over->FadeUI->SetActive(false);

    // Globals 1 and 2; the second carries the depth bar.
    world.globals.push_back(world.AddEntity()->Id);
    runner = world.AddEntity();
    // Push order decides the index: after entity 0 and the plain entity above, the runner lands at
    // 2.
    world.globals.push_back(runner->Id);
    bar = runner->Add<OverDistanceUI>();
    engine::GameObject* fill = engine::GameObject::Create("distanceFill");
    fill->AddComponent<engine::RectTransform>()->sizeDelta({kBarWidth, 40});
    bar->fg = fill->AddComponent<engine::Image>();
    // The pin and the label are children of the point, so moving the point carries both along.
    bar->point = engine::GameObject::Create("distancePoint", fill);
    engine::GameObject::Create("distancePin", bar->point.get());
    marker = engine::GameObject::Create("distancePointTxt", bar->point.get())
                 ->AddComponent<engine::Text>();
  }

  engine::GameObject* Named(const char* name) {
    engine::GameObject* o = engine::GameObject::Create(name);
    refs->objs[name] = o;
    return o;
  }
  // The object must have come from Named and carry a Text; "GameUI", for one, has none.
  std::string TextOf(const char* name) const { return refs->Get<engine::Text>(name)->text; }

  EntityPtr runner;
  std::shared_ptr<Player> player;
  std::shared_ptr<Level> level;
  std::shared_ptr<MapConfig> maps;
  std::shared_ptr<Gold> gold;
  std::shared_ptr<OverConfig> offer;
  std::shared_ptr<GObjectRef> refs;
  std::shared_ptr<OverUI> over;
  std::shared_ptr<OverDistanceUI> bar;
  engine::GameObject* doubleBtn = nullptr;
  engine::Text* marker = nullptr;
};

}  // namespace drelmoor
