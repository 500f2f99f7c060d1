#pragma once
// Particle effects: a world renderer that emits small sprites in bursts and continuously; each
// particle flies with its start velocity under gravity and drag, turns, and goes from its start
// size and colour to its end size and colour over its lifetime. Particles live in world space:
// once emitted they stay where they fly when the emitter moves.
//
// Random start values come from a generator seeded from the engine's seeded random at each Play,
// so a run with the same seed shows the same particles.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/media/animation_curve.h"
#include "engine/render/renderer.h"

namespace engine {

class Material;
class Sprite;

// A value drawn uniformly from [min, max] for each particle.
struct FloatRange {
  float min = 0, max = 0;
  constexpr FloatRange() = default;
  constexpr FloatRange(float v) : min(v), max(v) {}
  constexpr FloatRange(float lo, float hi) : min(lo), max(hi) {}
};

struct ParticleBurst {
  // Seconds into the emission cycle.
  float time = 0;
  int count = 0;
};

struct Particle {
  Vec3 position;
  Vec2 velocity;
  float rotation = 0;           // degrees
  float angularVelocity = 0;    // degrees per second
  float size = 0;               // world units across at birth
  float age = 0, lifetime = 1;  // seconds
  float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1; }
};

class ParticleSystem : public Renderer {
 public:
  // --- emission ---
  // Seconds of one emission cycle; a looping system starts the next one, a non-looping one stops
  // emitting after it.
  float duration = 1;
  bool looping = false;
  bool playOnAwake = true;
  // Particles per second while emitting.
  float rateOverTime = 0;
  std::vector<ParticleBurst> bursts;
  // Emission pauses while this many are alive.
  int maxParticles = 200;

  // --- start values ---
  FloatRange startLifetime{1};
  FloatRange startSpeed{1};  // world units per second
  // Mean direction of flight in the world (need not be unit length) and the full angle, in
  // degrees, of the cone around it: 360 throws every way.
  Vec2 direction{0, 1};
  float spread = 360;
  // Particles are born within this radius of the emitter.
  float shapeRadius = 0;
  FloatRange startSize{0.2f};     // world units across
  FloatRange startRotation{0};    // degrees
  FloatRange angularVelocity{0};  // degrees per second

  // --- over the lifetime ---
  Vec2 gravity{0, 0};  // world units per second squared
  // Air resistance: the speed falls by the factor e^(-drag * seconds) (0: none).
  float drag = 0;
  // Size at the end of life as a multiple of the start size.
  float endSizeScale = 1;
  Color startColor;
  Color endColor{1, 1, 1, 0};
  // Optional: opacity factor by the share of life lived (0..1), on top of the colours; empty
  // leaves the colours alone.
  AnimationCurve alphaOverLifetime;

  // --- look ---
  // The picture of a particle; without one, the material's main texture, and without that a
  // built-in soft round dot.
  std::shared_ptr<Sprite> sprite;
  std::shared_ptr<Material> material;

  // Starts emitting from the cycle's beginning (a system already emitting goes on).
  void Play();
  // Stops emitting; particles in flight live on unless `clear`.
  void Stop(bool clear = false);
  // Removes every particle.
  void Clear();
  // Emits `count` particles at once, outside the cycle's bursts.
  void Emit(int count);
  // Emitting; a non-looping system also counts as playing until its last particle has died.
  bool isPlaying() const { return playing_; }
  // Emitting or particles still in flight.
  bool isAlive() const { return playing_ || !particles_.empty(); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  // Seconds into the current emission cycle.
  float time() const { return cycleTime_; }

  void Start() override;
  void Update(float dt) override;
  void Draw(RenderContext& ctx) override;

  // The soft dot drawn when no sprite is given.
  static std::shared_ptr<Sprite> DefaultSprite();

 private:
  void Spawn(float preAge);
  void Simulate(Particle& p, float dt) const;
  // An object that missed frames was switched off meanwhile: what flew before is gone, and a
  // system that plays on awake starts again. True when that happened.
  bool CatchUpActivity();
  void Seed();

  Random random_;
  std::vector<Particle> particles_;
  std::vector<bool> burstDone_;
  bool playing_ = false;
  bool emitting_ = false;
  float cycleTime_ = 0;
  float emitDebt_ = 0;
  bool seeded_ = false;
  uint64_t lastUpdateFrame_ = 0;
};

}  // namespace engine
