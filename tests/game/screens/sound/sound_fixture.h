#pragma once
// A bare engine with the game's sounds and no audio device, and the sound service emptied.

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "game/screens/sound/sound_utility.h"

namespace drelmoor {

class SoundFixture : public ::testing::Test {
 protected:
  SoundFixture() {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    e.resources().assetsRoot(DRELMOOR_ASSETS_DIR);
    Clear();
  }
  ~SoundFixture() override { Clear(); }
  static void Clear() {
    SoundUtility::clips.clear();
    SoundUtility::sources.clear();
    SoundUtility::parent = nullptr;
    SoundUtility::isMule = false;
  }
  // Runs frames until `seconds` have passed on the engine clock.
  void Pass(float seconds) {
    for (float t = 0; t < seconds; t += 0.05f) e.Step(0.05f);
  }

  engine::Engine e;
};

}  // namespace drelmoor
