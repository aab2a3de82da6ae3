#pragma once
// A small particle emitter for fire, acid fumes, dust and sparks. Particles live on the CPU as a
// flat array (position, velocity, age) simulated in game time; the renderer draws each as a
// camera-facing quad, blended additively or by alpha, so a few hundred cost one draw call.
// Emitting starts when the component is enabled (when `playOnEnable`) and after Play().
// Units: metres, seconds, metres per second.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

struct ParticleSettings {
  float rate = 30.0f;                 // particles per second while emitting
  int maxParticles = 200;             // [Limit: >= 0] the oldest are not replaced: emission waits
  float lifetimeMin = 0.6f, lifetimeMax = 1.2f;
  float speedMin = 0.4f, speedMax = 1.0f;
  Vector3 direction{0.0f, 1.0f, 0.0f};  // local; particles leave within `spread` degrees of it
  float spread = 25.0f;               // degrees, [0, 180]
  Vector3 emitBox{0.2f, 0.05f, 0.2f};   // local box the particles start in
  Vector3 gravity{0.0f, 0.0f, 0.0f};  // world acceleration, m/s²
  float drag = 0.0f;                  // fraction of speed lost per second, [0, 1]
  float sizeStart = 0.15f, sizeEnd = 0.05f;
  Vector4 colorStart{1.0f, 0.8f, 0.3f, 1.0f};
  Vector4 colorEnd{0.8f, 0.1f, 0.0f, 0.0f};
  bool additive = true;               // light-emitting (fire, sparks) rather than smoke-like
  bool worldSpace = true;             // particles stay where they were emitted when the object moves
};

struct Particle {
  Vector3 position{0.0f};
  Vector3 velocity{0.0f};
  float age = 0.0f;
  float lifetime = 1.0f;
};

class ParticleSystem : public Component {
 public:
  ParticleSystem() = default;
  explicit ParticleSystem(const ParticleSettings& settings) : settings(settings) {}
  ParticleSystem(const ParticleSystem& other);

  // The looks the house uses.
  static ParticleSettings Fire();
  static ParticleSettings Acid();
  static ParticleSettings Dust();
  static ParticleSettings Sparks();

  void Play();
  // Stops emitting; particles already out fade to the end of their lives.
  void Stop();
  // Stops and removes every particle at once.
  void Clear();
  // Emits `count` particles now, emitting or not (a burst of sparks).
  void Emit(int count);
  bool isEmitting() const { return emitting_; }
  // True while emitting or while particles are still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }

  // Advances the simulation; Update calls it with the frame's game time.
  void Simulate(float deltaSeconds);

  // What the renderer draws: positions in world space when `worldSpace`, else local.
  const std::vector<Particle>& particles() const { return particles_; }
  // Size and colour of a particle at its age.
  float SizeOf(const Particle& p) const;
  Vector4 ColorOf(const Particle& p) const;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  ParticleSettings settings;
  bool playOnEnable = true;
  std::uint32_t seed = 7;

 private:
  void Spawn();

  std::vector<Particle> particles_;
  float emitDebt_ = 0.0f;
  bool emitting_ = false;
  bool seeded_ = false;
  RandomSource random_;
};

}  // namespace engine
