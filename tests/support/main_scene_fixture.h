#pragma once
// The real scene "Main" for a test: an engine at a phone's screen with the game's own assets, a
// store in memory and the content registered, as the game starts it. The world and the bindings
// a loaded scene leaves behind are cleared before and after each test.

#include <SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/content.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/platform/store.h"
#include "framework/debug_log.h"
#include "framework/runner.h"
#include "framework/ui_entity.h"

namespace drelmoor::testing {

class MainSceneFixture : public ::testing::Test {
 protected:
  MainSceneFixture() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    Reset();
    e.screenSize({1080, 1920});
    e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    e.store(std::make_unique<engine::Store>(""));
    content::Register(e);
  }
  ~MainSceneFixture() override { Reset(); }

  engine::GameObject* Obj(const std::string& name) { return e.FindObject(name); }

  engine::Engine e;

 private:
  static void Reset() {
    Runner::world.reset();
    UIEntity::action.clear();
    DebugLog::Clear();
  }
};

}  // namespace drelmoor::testing
