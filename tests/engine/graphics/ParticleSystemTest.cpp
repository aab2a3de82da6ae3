// The particle emitter: how many it emits, how long they live, its cap, and that the renderer
// sees it only while it is enabled.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/ParticleSystem.h"
#include "tests/support/EngineFixture.h"

namespace {

using engine::ParticleSystem;

class ParticleSystemTest : public testing_support::EngineTest {};

TEST_F(ParticleSystemTest, EmitsAtItsRateAndParticlesDieAtTheirLifetime) {
  engine::ParticleSettings settings;
  settings.rate = 30.0f;
  settings.lifetimeMin = settings.lifetimeMax = 0.5f;
  auto* fire = engine::GameObject::Create("Fire")->AddComponent<ParticleSystem>(settings);
  Frames(15);  // a quarter of a second
  // At 60 frames a second, 0.25 s times 30 per second is 7.5 particles, hence 7 give or take one.
  // After a full second the count levels off at 30 × 0.5 = 15, as births and deaths balance.
  EXPECT_NEAR(static_cast<int>(fire->particles().size()), 7, 1);
  Frames(45);
  EXPECT_NEAR(static_cast<int>(fire->particles().size()), 15, 1) << "half a second of particles alive at once";
  fire->Stop();
  // 35 frames are about 0.58 s, just longer than the 0.5 s lifetime, so the last particle born
  // before the stop has died too.
  Frames(35);
  EXPECT_TRUE(fire->particles().empty());
  EXPECT_FALSE(fire->isPlaying());
}

TEST_F(ParticleSystemTest, NeverHoldsMoreThanItsCap) {
  engine::ParticleSettings settings = ParticleSystem::Sparks();
  settings.maxParticles = 5;
  // Ten seconds outlast the one second simulated, so no death makes room and the count has to stay
  // at the cap.
  settings.lifetimeMin = settings.lifetimeMax = 10.0f;
  auto* sparks = engine::GameObject::Create("Sparks")->AddComponent<ParticleSystem>(settings);
  sparks->Emit(20);
  Frames(60);
  EXPECT_EQ(sparks->particles().size(), 5u);
}

TEST_F(ParticleSystemTest, SizeAndColourFollowAgeAndGravityPulls) {
  engine::ParticleSettings settings = ParticleSystem::Sparks();
  // With no steady emission, the one particle from Emit stays the only one, and index 0 means the
  // same particle throughout.
  settings.rate = 0.0f;
  settings.lifetimeMin = settings.lifetimeMax = 1.0f;
  auto* sparks = engine::GameObject::Create("Sparks")->AddComponent<ParticleSystem>(settings);
  sparks->Emit(1);
  // A copy, because the frames that follow age the stored particle and its starting velocity is
  // needed for the last check.
  const engine::Particle born = sparks->particles()[0];
  EXPECT_FLOAT_EQ(sparks->SizeOf(born), settings.sizeStart);
  Frames(30);
  const engine::Particle& half = sparks->particles()[0];
  EXPECT_NEAR(sparks->SizeOf(half), (settings.sizeStart + settings.sizeEnd) / 2.0f, 0.002f);
  EXPECT_NEAR(sparks->ColorOf(half).a, 0.5f, 0.02f);
  EXPECT_LT(half.velocity.y, born.velocity.y - 4.0f) << "half a second of gravity";
}

TEST_F(ParticleSystemTest, TheRendererSeesOnlyEnabledSystems) {
  engine::GameObject* go = engine::GameObject::Create("Dust");
  auto* dust = go->AddComponent<ParticleSystem>(ParticleSystem::Dust());
  auto& world = engine::GraphicsWorld::Current();
  ASSERT_EQ(world.particleSystems().size(), 1u);
  EXPECT_EQ(world.particleSystems()[0], dust);
  // Deactivating the object, not the component, must be enough to take the system off the world's
  // list.
  go->SetActive(false);
  EXPECT_TRUE(world.particleSystems().empty());
}

}  // namespace
