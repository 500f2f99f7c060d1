/*
 * Simulates and draws short-lived sprites. Play resets the emission cycle; each Update then moves
 * the particles in flight, removes the dead and spawns new ones from the rate and the bursts, and
 * Draw derives size and colour from each particle's age. Emission can end before playing does,
 * since playing_ lasts until the last particle is gone. Frame numbers reveal when updates were
 * missed.
 */
#include "engine/media/particle_system.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"

namespace engine {
namespace {
uint64_t Frame() {
  return Engine::Exists() ? Engine::Get().frameCount() : 0;
}

float Lerp(float a, float b, float t) {
  return a + (b - a) * t;
}

Color Lerp(Color a, Color b, float t) {
  return {Lerp(a.r, b.r, t), Lerp(a.g, b.g, t), Lerp(a.b, b.b, t), Lerp(a.a, b.a, t)};
}

// A fixed value takes nothing from the generator, so it does not shift the values drawn after it.
float Pick(Random& r, FloatRange range) {
  return range.min == range.max ? range.min : r.Range(range.min, range.max);
}

std::shared_ptr<Sprite> MakeDot() {
  constexpr int kSize = 64;
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, kSize, kSize, 32, SDL_PIXELFORMAT_RGBA32);
  if (!s) return nullptr;
  SDL_LockSurface(s);
  for (int y = 0; y < kSize; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < kSize; ++x) {
      // Measured from pixel centres, which keeps the dot symmetrical: columns 0 and 63 give -0.984
      // and 0.984.
      const float dx = (x + 0.5f) / kSize * 2 - 1, dy = (y + 0.5f) / kSize * 2 - 1;
      const float d = std::min(1.0f, std::sqrt(dx * dx + dy * dy));
      // Solid in the middle, soft towards the rim.
      const float e = std::clamp((1 - d) / 0.6f, 0.0f, 1.0f);
      // Smooth easing: full up to distance 0.4, half at 0.7, nothing at the rim.
      const float a = e * e * (3 - 2 * e);
      row[x] = SDL_MapRGBA(s->format, 255, 255, 255, Uint8(a * 255 + 0.5f));
    }
  }
  SDL_UnlockSurface(s);
  return std::make_shared<Sprite>("builtin/particle-dot", s);
}
}  // namespace

// A failed creation is kept too, so callers must expect null.
std::shared_ptr<Sprite> ParticleSystem::DefaultSprite() {
  // Made once and kept for the whole process.
  static auto* dot = new std::shared_ptr<Sprite>(MakeDot());
  return *dot;
}

void ParticleSystem::Seed() {
  random_.InitState(Engine::Exists() ? Engine::Get().random().NextBits() : 0x5eed);
  seeded_ = true;
}

bool ParticleSystem::CatchUpActivity() {
  const uint64_t frame = Frame();
  // Zero means no update yet. After an update in frame 10, frame 11 is normal, while frame 12
  // shows that one was missed.
  if (lastUpdateFrame_ == 0 || lastUpdateFrame_ + 1 >= frame) return false;
  particles_.clear();
  playing_ = emitting_ = false;
  // Closes the gap, so an Update following Play in the same frame does not wipe the new run.
  lastUpdateFrame_ = frame - 1;
  return true;
}

void ParticleSystem::Play() {
  // Comes before the emitting test: a system switched off while emitting would otherwise still
  // look busy, and Play would do nothing.
  CatchUpActivity();
  if (emitting_) return;
  Seed();
  playing_ = emitting_ = true;
  cycleTime_ = 0;
  emitDebt_ = 0;
  // Bursts added later have no flag yet and wait for the next cycle or Play.
  burstDone_.assign(bursts.size(), false);
}

void ParticleSystem::Stop(bool clear) {
  // Update moves particles whatever these flags say, so those in flight still finish their lives.
  playing_ = emitting_ = false;
  if (clear) Clear();
}

void ParticleSystem::Clear() {
  particles_.clear();
}

void ParticleSystem::Emit(int count) {
  if (!seeded_) Seed();
  for (int i = 0; i < count; ++i) Spawn(0);
}

void ParticleSystem::Start() {
  lastUpdateFrame_ = Frame() > 0 ? Frame() - 1 : 0;
  if (playOnAwake) Play();
}

void ParticleSystem::Spawn(float preAge) {
  // At the cap a birth is dropped, not postponed.
  if (int(particles_.size()) >= maxParticles) return;
  Particle p;
  p.position = gameObject()->position();
  if (shapeRadius > 0) {
    // Uniform over the disc.
    const float r = shapeRadius * std::sqrt(random_.value());
    const float a = random_.Range(0.0f, 360.0f) * kDegToRad;
    p.position += Vec3{std::cos(a) * r, std::sin(a) * r, 0};
  }
  const float base = (direction.x == 0 && direction.y == 0)
                         ? 90.0f
                         : std::atan2(direction.y, direction.x) / kDegToRad;
  const float half = std::clamp(spread, 0.0f, 360.0f) / 2;
  const float angle = (base + random_.Range(-half, half)) * kDegToRad;
  // The order of these draws decides what a given seed shows.
  const float speed = Pick(random_, startSpeed);
  p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
  p.lifetime = std::max(0.0f, Pick(random_, startLifetime));
  p.size = std::max(0.0f, Pick(random_, startSize));
  p.rotation = Pick(random_, startRotation);
  p.angularVelocity = Pick(random_, angularVelocity);
  if (p.lifetime <= 0 || preAge >= p.lifetime) return;
  Simulate(p, preAge);
  particles_.push_back(p);
}

void ParticleSystem::Simulate(Particle& p, float dt) const {
  if (dt <= 0) return;
  p.velocity = p.velocity + gravity * dt;
  // An exponential cannot reverse the velocity, however long the step.
  if (drag > 0) p.velocity = p.velocity * std::exp(-drag * dt);
  p.position += Vec3{p.velocity.x * dt, p.velocity.y * dt, 0};
  p.rotation += p.angularVelocity * dt;
  p.age += dt;
}

void ParticleSystem::Update(float dt) {
  if (CatchUpActivity() && playOnAwake) Play();
  lastUpdateFrame_ = Frame();
  if (dt < 0 || std::isnan(dt)) dt = 0;

  // Particles in flight move first; the ones born this frame move only for their part of it.
  for (Particle& p : particles_) Simulate(p, dt);
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });

  if (emitting_) {
    // The floor keeps a zero duration from reaching fmod as a divisor.
    const float cycle = std::max(duration, 1e-3f);
    const float before = cycleTime_;
    cycleTime_ += dt;
    // The part of the frame inside the cycle (all of it when looping).
    const float emitTime = looping ? dt : std::max(0.0f, std::min(cycleTime_, cycle) - before);
    // Fractions carry over: at 0.7 particles a frame, the first frame spawns none, the second
    // reaches 1.4, spawns one and keeps 0.4.
    emitDebt_ += std::max(0.0f, rateOverTime) * emitTime;
    const int n = int(emitDebt_);
    emitDebt_ -= float(n);
    // Spreads births over the frame: four in 0.1 seconds start with ages 0.075, 0.05, 0.025 and 0,
    // so they do not leave in clumps.
    for (int i = 0; i < n; ++i) Spawn(emitTime * (1 - float(i + 1) / float(n)));

    auto fireBursts = [&] {
      for (size_t i = 0; i < bursts.size() && i < burstDone_.size(); ++i) {
        if (burstDone_[i] || bursts[i].time > cycleTime_) continue;
        burstDone_[i] = true;
        for (int k = 0; k < bursts[i].count; ++k) Spawn(0);
      }
    };
    // Runs before the wrap, or a burst due just before the cycle's end could be lost.
    fireBursts();
    if (cycleTime_ >= cycle) {
      if (looping) {
        cycleTime_ = std::fmod(cycleTime_, cycle);
        burstDone_.assign(bursts.size(), false);
        // Bursts at the start of the new cycle may already be due in this frame.
        fireBursts();
      } else {
        cycleTime_ = cycle;
        emitting_ = false;
      }
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;
}

void ParticleSystem::Draw(RenderContext& ctx) {
  if (particles_.empty()) return;
  std::shared_ptr<Sprite> pic = sprite;
  if (!pic && material) pic = material->mainTexture;
  if (!pic) pic = DefaultSprite();
  if (!pic) return;
  const Vec2 ws = pic->worldSize();
  // The longer side is scaled to the particle's size: a 2 by 1 picture at size 0.5 is drawn 0.5 by
  // 0.25.
  const float across = std::max(ws.x, ws.y);
  if (across <= 0) return;
  const Color tint = material ? material->color : Color{};
  for (const Particle& p : particles_) {
    const float t = std::clamp(p.normalizedAge(), 0.0f, 1.0f);
    const float scale = p.size * Lerp(1, endSizeScale, t) / across;
    Color c = Lerp(startColor, endColor, t) * tint;
    if (!alphaOverLifetime.empty()) c.a *= std::clamp(alphaOverLifetime.Evaluate(t), 0.0f, 1.0f);
    ctx.DrawSpriteWorld(*pic, p.position, p.rotation, {scale, scale}, c);
  }
}

}  // namespace engine
