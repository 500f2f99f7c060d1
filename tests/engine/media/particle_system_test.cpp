// Particle effects: bursts and continuous emission, lifetimes, world-space flight, limits,
// reactivation, and the same particles from the same seed.

#include "engine/media/particle_system.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/media/particle_presets.h"

namespace engine {
namespace {

class ParticleSystemTest : public ::testing::Test {
 protected:
  ParticleSystemTest() = default;
  void Step(float dt) { e.Step(dt); }
  // The flag is set after AddComponent, and the restart test below still sees a system made with
  // true play in its first Step. So playOnAwake must not be read before the object's first frame.
  ParticleSystem* NewSystem(bool playOnAwake = false) {
    GameObject* o = GameObject::Create("fx");
    auto* ps = o->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    return ps;
  }
  Engine e;
};

TEST_F(ParticleSystemTest, BurstSpawnsItsCountAndAllDieAfterTheirLifetime) {
  ParticleSystem* ps = NewSystem();
  ps->bursts = {{0, 12}};
  ps->startLifetime = {0.5f};
  ps->duration = 0.2f;
  ps->Play();
  Step(0.1f);
  EXPECT_EQ(ps->particleCount(), 12);
  // The burst fires in the first Step and ages from there: four more Steps make 0.4 s, under the
  // 0.5 s lifetime. The two after that go past 0.5 s, so rounding in the summed frame times cannot
  // keep a particle alive.
  for (int i = 0; i < 4; ++i) Step(0.1f);
  EXPECT_EQ(ps->particleCount(), 12);  // 0.4 s old; emission ended at 0.2 s
  EXPECT_TRUE(ps->isPlaying());
  Step(0.1f);
  Step(0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());  // not looping: done once the last one died
  EXPECT_FALSE(ps->isAlive());
}

TEST_F(ParticleSystemTest, ContinuousRateSpawnsAboutRateTimesTime) {
  ParticleSystem* ps = NewSystem();
  ps->looping = true;
  ps->rateOverTime = 30;
  ps->startLifetime = {10};
  ps->maxParticles = 1000;
  ps->Play();
  for (int i = 0; i < 90; ++i) Step(1.0f / 60);  // 1.5 s
  // 30 per second for 1.5 s is 45; the tolerance of one allows for a birth falling just before or
  // after the last frame.
  EXPECT_NEAR(ps->particleCount(), 45, 1);

  // Several born in one frame are spread over it, a 240th of a second apart, not in a clump.
  ps->Stop(true);
  ps->rateOverTime = 240;
  ps->Play();
  // 240 per second over a 60th of a second is four births. The list runs from oldest to youngest,
  // so each age minus the next one is positive.
  Step(1.0f / 60);
  ASSERT_EQ(ps->particleCount(), 4);
  const auto& all = ps->particles();
  for (int i = 0; i + 1 < 4; ++i) EXPECT_NEAR(all[i].age - all[i + 1].age, 1.0f / 240, 1e-4f);
}

TEST_F(ParticleSystemTest, SameSeedGivesTheSameParticles) {
  auto run = [](uint64_t seed) {
    // Each run has an engine of its own, seeded before the object exists, so no random draw from
    // an earlier run can shift the sequence. Positions are copied out before that engine goes
    // away.
    Engine e;
    e.random().InitState(seed);
    GameObject* o = GameObject::Create("fx");
    o->position({1, 2, 0});
    auto* ps = o->AddComponent<ParticleSystem>();
    particle_presets::Coins(*ps, 10);
    ps->sprite = nullptr;
    std::vector<Vec3> out;
    for (int i = 0; i < 5; ++i) {
      e.BeginFrame(0.05f);
      e.StartAndUpdate();
      e.LateUpdate();
      e.EndFrame();
    }
    for (const Particle& p : ps->particles()) out.push_back(p.position);
    return out;
  };
  const auto a = run(7), b = run(7), c = run(8);
  ASSERT_EQ(a.size(), 10u);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
}

TEST_F(ParticleSystemTest, ParticlesFlyInWorldSpaceUnderGravityAndStayWhenTheEmitterMoves) {
  ParticleSystem* ps = NewSystem();
  ps->gameObject()->position({3, 0, 0});
  ps->startSpeed = {2};
  ps->direction = {1, 0};
  ps->spread = 0;
  ps->gravity = {0, -10};
  ps->startLifetime = {5};
  ps->Emit(1);
  // Moved before any frame has run: a particle that followed its emitter would end near x = -49.6,
  // not at 3.4.
  ps->gameObject()->position({-50, 0, 0});
  Step(0.1f);
  Step(0.1f);
  const Particle& p = ps->particles().at(0);
  EXPECT_NEAR(p.position.x, 3 + 2 * 0.2f, 1e-4f);
  // Exact free fall over 0.2 s gives -0.2, so the strict comparison needs velocity to be updated
  // before position: -0.1 in the first step and -0.2 in the second, -0.3 in all.
  EXPECT_LT(p.position.y, -0.2f);  // falling
  EXPECT_NEAR(p.velocity.y, -2, 1e-4f);
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndMaxParticlesCapsIt) {
  ParticleSystem* ps = NewSystem();
  ps->looping = true;
  ps->rateOverTime = 100;
  ps->startLifetime = {10};
  ps->maxParticles = 25;
  ps->Play();
  // 1.5 s at 100 per second asks for 150 particles, and with a lifetime of 10 s none die, so only
  // the cap can hold the count at 25.
  for (int i = 0; i < 30; ++i) Step(0.05f);
  EXPECT_EQ(ps->particleCount(), 25);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isAlive());
  Step(0.05f);
  EXPECT_EQ(ps->particleCount(), 25);
  ps->Stop(true);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST_F(ParticleSystemTest, SwitchedOffSystemRestartsFreshWhenItsObjectComesBack) {
  ParticleSystem* ps = NewSystem(true);
  ps->looping = true;
  ps->bursts = {{0, 5}};
  ps->startLifetime = {10};
  Step(0.1f);
  EXPECT_EQ(ps->particleCount(), 5);  // played on awake
  // Ten particles after the return would mean that the old five survived beside a new burst, and a
  // time above 0.1 s that the cycle went on instead of starting over.
  ps->gameObject()->SetActive(false);
  Step(0.1f);
  Step(0.1f);
  ps->gameObject()->SetActive(true);
  Step(0.1f);
  EXPECT_EQ(ps->particleCount(), 5);  // the old ones are gone, the cycle started over
  EXPECT_NEAR(ps->time(), 0.1f, 1e-5f);
}

}  // namespace
}  // namespace engine
