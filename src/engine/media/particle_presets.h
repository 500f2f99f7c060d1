#pragma once
// Ready-made looks for the game's three particle effects. Each sets every field that makes the
// look (it may be tuned afterwards) and leaves playOnAwake, sorting and the object alone.

#include "engine/core/math.h"

namespace engine {

class ParticleSystem;

namespace particle_presets {

// A puff of earth thrown up and out of a dug cell: soft grains that fall back and fade within
// half a second. `earth` tints them like the map's soil.
void DigDust(ParticleSystem& ps, Color earth = Color::Hex(0xb07a48));
// Twinkling stars that drift up and shrink away, for finds and upgrades; loops when `continuous`.
void Sparkle(ParticleSystem& ps, bool continuous = false, Color tint = Color::Hex(0xfff2a8));
// A shower of spinning coins flung up that fall under gravity.
void Coins(ParticleSystem& ps, int count = 24);

}  // namespace particle_presets
}  // namespace engine
