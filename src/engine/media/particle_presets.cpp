/*
 * Writes fixed sets of numbers into a particle system's emission, motion and look fields. Nothing
 * here starts the system, so playing it is left to the caller or to playOnAwake. Fields that a
 * look does not need, such as the alpha curve, are reset as well, so one preset can replace
 * another.
 */
#include "engine/media/particle_presets.h"

#include "engine/core/engine.h"
#include "engine/media/particle_system.h"
#include "engine/render/sprite.h"

namespace engine::particle_presets {
namespace {
// Without an engine there is no loader to ask, so the result is null.
std::shared_ptr<Sprite> FxSprite(const char* path) {
  // Drawn with the built-in dot when the picture is missing (logged once by the loader).
  return Engine::Exists() ? Engine::Get().resources().LoadSprite(path) : nullptr;
}
}  // namespace

void DigDust(ParticleSystem& ps, Color earth) {
  ps.duration = 0.1f;
  ps.looping = false;
  ps.rateOverTime = 0;
  // All 16 grains leave at once; the cap of 40 leaves room for a second puff while the first still
  // flies.
  ps.bursts = {{0, 16}};
  ps.maxParticles = 40;
  ps.startLifetime = {0.3f, 0.55f};
  ps.startSpeed = {1.2f, 2.8f};
  ps.direction = {0, 1};
  // The full angle, so grains leave up to 75 degrees either side of straight up.
  ps.spread = 150;
  ps.shapeRadius = 0.15f;
  ps.startSize = {0.18f, 0.4f};
  ps.startRotation = {0, 360};
  ps.angularVelocity = {-90, 90};
  ps.gravity = {0, -9};
  ps.drag = 1.5f;
  ps.endSizeScale = 0.5f;
  ps.startColor = earth;
  // The same colour with zero alpha, so grains fade without changing hue.
  ps.endColor = {earth.r, earth.g, earth.b, 0};
  ps.alphaOverLifetime = {};
  ps.sprite = nullptr;
}

void Sparkle(ParticleSystem& ps, bool continuous, Color tint) {
  ps.duration = continuous ? 1.0f : 0.2f;
  ps.looping = continuous;
  // With lives of at most 0.9 seconds, 14 a second keeps about 13 stars alive, well under the cap.
  ps.rateOverTime = continuous ? 14.0f : 0.0f;
  ps.bursts = continuous ? std::vector<ParticleBurst>{} : std::vector<ParticleBurst>{{0, 10}};
  ps.maxParticles = 60;
  ps.startLifetime = {0.5f, 0.9f};
  ps.startSpeed = {0.3f, 1.2f};
  ps.direction = {0, 1};
  ps.spread = 360;
  ps.shapeRadius = 0.35f;
  ps.startSize = {0.25f, 0.5f};
  ps.startRotation = {0, 90};
  ps.angularVelocity = {-180, 180};
  // Positive, so it pulls the stars upwards.
  ps.gravity = {0, 0.6f};
  ps.drag = 2;
  ps.endSizeScale = 0.3f;
  ps.startColor = tint;
  ps.endColor = {tint.r, tint.g, tint.b, 0.2f};
  ps.alphaOverLifetime = {};
  ps.sprite = FxSprite("Texture/fx/sparkle");
}

void Coins(ParticleSystem& ps, int count) {
  ps.duration = 0.3f;
  ps.looping = false;
  ps.rateOverTime = 0;
  ps.bursts = {{0, count}};
  // The cap follows the burst so that no coin of it is dropped, and stays at least 1 for a zero or
  // negative count.
  ps.maxParticles = count > 0 ? count : 1;
  ps.startLifetime = {1.1f, 1.5f};
  ps.startSpeed = {4, 7.5f};
  ps.direction = {0, 1};
  ps.spread = 70;
  ps.shapeRadius = 0.2f;
  ps.startSize = {0.3f, 0.42f};
  ps.startRotation = {-20, 20};
  ps.angularVelocity = {-360, 360};
  ps.gravity = {0, -12};
  ps.drag = 0.2f;
  ps.endSizeScale = 0.8f;
  ps.startColor = {1, 1, 1, 1};
  ps.endColor = {1, 1, 1, 1};
  // Coins stay solid and fade only at the end of their flight.
  ps.alphaOverLifetime = AnimationCurve{{0, 1, 0, 0}, {0.7f, 1, 0, 0}, {1, 0, -3.3f, 0}};
  ps.sprite = FxSprite("Texture/fx/coin");
}

}  // namespace engine::particle_presets
