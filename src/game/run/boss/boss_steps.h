#pragma once
// Steps the boss level's commands share: the fades of the screen and of the music, and effects
// made from templates that may be missing.

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "framework/entity.h"

namespace drelmoor {

class World;

namespace BossSteps {

// Darkens the screen (global entity 0's Alpha, shown by FadeUI) to black at `speed` per second,
// then runs `black`; replaces a fade still running there.
void FadeToBlack(const EntityPtr& g, float speed, std::function<void()> black);
// Clears the screen at `speed` per second, then runs `clear`.
void FadeToClear(const EntityPtr& g, float speed, std::function<void()> clear);
// Fades the music on the BGM global out over a second, then plays `track` and fades it in to
// `volume` at `speedIn` per second. Without the BGM global nothing happens.
void ChangeMusic(World& world, const std::string& track, float volume, float speedIn);
// An entity from the effect template at `path`, its object and Position at `at`; null (logged
// once) when the template is missing, so the boss level goes on without it.
EntityPtr Effect(World& world, const std::string& path, engine::Vec3 at);

}  // namespace BossSteps
}  // namespace drelmoor
