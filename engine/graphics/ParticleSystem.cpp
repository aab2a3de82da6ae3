/*
 * Simulates a CPU particle emitter whose looks come from a ParticleSettings, which the presets
 * fill in. Update feeds frame time to Simulate, which moves the live particles, drops the expired
 * ones and then emits new ones. Emit spawns directly, whether or not emission is on, and both
 * routes go through Spawn and stop at maxParticles. A particle stores no size or colour: these are
 * worked out from settings when asked for, so changing them also affects particles already out.
 */
#include "engine/graphics/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/graphics/GraphicsWorld.h"

namespace engine {

// Only the configuration is copied. The copy starts with no particles, not emitting, and seeds its
// own random stream from `seed` when first enabled.
ParticleSystem::ParticleSystem(const ParticleSystem& other)
    : Component(other), settings(other.settings), playOnEnable(other.playOnEnable), seed(other.seed) {}

ParticleSettings ParticleSystem::Fire() {
  ParticleSettings s;
  s.rate = 70.0f;
  s.lifetimeMin = 0.45f;
  s.lifetimeMax = 0.9f;
  s.speedMin = 0.5f;
  s.speedMax = 1.1f;
  s.spread = 18.0f;
  s.emitBox = {0.35f, 0.05f, 0.25f};
  s.gravity = {0.0f, 0.6f, 0.0f};  // hot air rises faster as it goes
  s.drag = 0.4f;
  s.sizeStart = 0.28f;
  s.sizeEnd = 0.06f;
  s.colorStart = {1.0f, 0.72f, 0.28f, 0.85f};
  s.colorEnd = {0.85f, 0.12f, 0.02f, 0.0f};
  return s;
}

ParticleSettings ParticleSystem::Acid() {
  ParticleSettings s;
  s.rate = 14.0f;
  s.lifetimeMin = 1.2f;
  s.lifetimeMax = 2.2f;
  s.speedMin = 0.1f;
  s.speedMax = 0.3f;
  s.spread = 40.0f;
  s.emitBox = {0.8f, 0.02f, 0.8f};
  s.sizeStart = 0.12f;
  s.sizeEnd = 0.45f;
  s.colorStart = {0.45f, 0.85f, 0.25f, 0.55f};
  s.colorEnd = {0.30f, 0.55f, 0.20f, 0.0f};
  s.additive = false;
  return s;
}

ParticleSettings ParticleSystem::Dust() {
  ParticleSettings s;
  s.rate = 40.0f;
  s.maxParticles = 120;
  s.lifetimeMin = 0.8f;
  s.lifetimeMax = 1.6f;
  s.speedMin = 0.3f;
  s.speedMax = 1.2f;
  s.spread = 80.0f;
  s.emitBox = {0.8f, 0.4f, 0.2f};
  s.gravity = {0.0f, -0.4f, 0.0f};
  s.drag = 0.8f;
  s.sizeStart = 0.10f;
  s.sizeEnd = 0.35f;
  s.colorStart = {0.55f, 0.50f, 0.42f, 0.5f};
  s.colorEnd = {0.55f, 0.50f, 0.42f, 0.0f};
  s.additive = false;
  return s;
}

ParticleSettings ParticleSystem::Sparks() {
  ParticleSettings s;
  s.rate = 25.0f;
  s.lifetimeMin = 0.3f;
  s.lifetimeMax = 0.7f;
  s.speedMin = 1.5f;
  s.speedMax = 3.5f;
  s.spread = 70.0f;
  s.emitBox = {0.05f, 0.05f, 0.05f};
  s.gravity = {0.0f, -9.81f, 0.0f};
  s.sizeStart = 0.04f;
  s.sizeEnd = 0.01f;
  s.colorStart = {1.0f, 0.9f, 0.5f, 1.0f};
  s.colorEnd = {1.0f, 0.4f, 0.1f, 0.0f};
  return s;
}

void ParticleSystem::Play() { emitting_ = true; }
void ParticleSystem::Stop() { emitting_ = false; }

void ParticleSystem::Clear() {
  emitting_ = false;
  particles_.clear();
  // Drops the leftover fraction too, so a later Play starts from zero; Stop keeps it.
  emitDebt_ = 0.0f;
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < settings.maxParticles; ++i) Spawn();
}

void ParticleSystem::OnEnable() {
  // Seeds once only, so enabling again continues the random sequence instead of replaying it.
  if (!seeded_) {
    random_.Seed(seed);
    seeded_ = true;
  }
  if (playOnEnable) Play();
  GraphicsWorld::Add(GraphicsWorld::Current().particleSystems_, this);
}

void ParticleSystem::OnDisable() { GraphicsWorld::Remove(GraphicsWorld::Current().particleSystems_, this); }

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Spawn() {
  const ParticleSettings& s = settings;
  Particle p;
  const Vector3 local{random_.Range(-0.5f, 0.5f) * s.emitBox.x, random_.Range(-0.5f, 0.5f) * s.emitBox.y,
                      random_.Range(-0.5f, 0.5f) * s.emitBox.z};
  // A direction within the cone: tilt the axis by a random angle up to `spread`, turned about it.
  const Vector3 axis = Normalized(s.direction) == Vec3::zero ? Vec3::up : Normalized(s.direction);
  // The cross product with up shrinks to nothing for a near-vertical axis, so the default
  // direction (0, 1, 0) tilts about right instead.
  const Vector3 side = std::fabs(axis.y) < 0.99f ? Normalized(glm::cross(axis, Vec3::up)) : Vec3::right;
  const Quaternion tilt = Quat::AngleAxis(random_.Range(0.0f, s.spread), side);
  const Quaternion turn = Quat::AngleAxis(random_.Range(0.0f, 360.0f), axis);
  // Tilt comes first: turning the untilted axis about itself would change nothing, and every
  // particle would lean the same way.
  Vector3 dir = turn * (tilt * axis);
  const float speed = random_.Range(s.speedMin, s.speedMax);
  if (s.worldSpace) {
    p.position = transform().TransformPoint(local);
    dir = transform().TransformDirection(dir);
  } else {
    p.position = local;
  }
  p.velocity = dir * speed;
  // The floor keeps age / lifetime from dividing by zero.
  p.lifetime = std::max(0.01f, random_.Range(s.lifetimeMin, s.lifetimeMax));
  particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0.0f) return;
  const ParticleSettings& s = settings;
  // Clamped so that a long step with strong drag stops a particle rather than reversing it. Drag
  // 0.8 over 0.1 s keeps 0.92 of the speed.
  const float keep = std::max(0.0f, 1.0f - s.drag * dt);
  for (Particle& p : particles_) {
    p.age += dt;
    p.velocity = (p.velocity + s.gravity * dt) * keep;
    p.position += p.velocity * dt;
  }
  // Expired particles go before emission, so their places under the cap can be refilled in the
  // same step.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
  if (!emitting_) return;
  // Carries fractions of a particle between steps: rate 70 at 1/60 s adds about 1.17, so one
  // spawns and 0.17 waits.
  emitDebt_ += s.rate * dt;
  while (emitDebt_ >= 1.0f) {
    emitDebt_ -= 1.0f;
    if (static_cast<int>(particles_.size()) >= s.maxParticles) {
      // Debt is dropped at the cap; otherwise it would pile up and burst out once there was room.
      emitDebt_ = 0.0f;
      break;
    }
    Spawn();
  }
}

float ParticleSystem::SizeOf(const Particle& p) const {
  return Mathf::Lerp(settings.sizeStart, settings.sizeEnd, p.age / p.lifetime);
}

Vector4 ParticleSystem::ColorOf(const Particle& p) const {
  const float t = Mathf::Clamp01(p.age / p.lifetime);
  return settings.colorStart + (settings.colorEnd - settings.colorStart) * t;
}

}  // namespace engine
