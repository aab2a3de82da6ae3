// Hot paths of the collision layer: the ray casts the enemy and the probe make every frame, and
// one step of the first-person mover.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/FirstPersonController.h"
#include "engine/physics/LevelGeometry.h"
#include "engine/physics/Physics.h"

using namespace engine;

namespace {

// A 6 m × 6 m room, 3 m high, with a table, a bed, a locker and a door leaf in its doorway.
void BuildRoom(const Vector3& at = Vec3::zero, const std::string& prefix = "") {
  CreateStaticBox(prefix + "Floor", at + Vector3(0, -0.1f, 0), {6, 0.2f, 6});
  CreateStaticBox(prefix + "Ceiling", at + Vector3(0, 3.1f, 0), {6, 0.2f, 6});
  CreateWall(prefix + "North", at + Vector3(-3, 0, 3), at + Vector3(3, 0, 3), at.y, 3, 0.2f);
  CreateWall(prefix + "South", at + Vector3(-3, 0, -3), at + Vector3(3, 0, -3), at.y, 3, 0.2f);
  CreateWall(prefix + "East", at + Vector3(3, 0, -3), at + Vector3(3, 0, 3), at.y, 3, 0.2f);
  CreateWall(prefix + "WestA", at + Vector3(-3, 0, -3), at + Vector3(-3, 0, -0.5f), at.y, 3, 0.2f);
  CreateWall(prefix + "WestB", at + Vector3(-3, 0, 0.5f), at + Vector3(-3, 0, 3), at.y, 3, 0.2f);
  CreateStaticBox(prefix + "Door", at + Vector3(-3, 1, 0), {0.05f, 2, 1});
  CreateStaticBox(prefix + "Table", at + Vector3(1.5f, 0.4f, 1.5f), {1.2f, 0.8f, 0.8f});
  CreateStaticBox(prefix + "Bed", at + Vector3(-1.5f, 0.25f, 2), {1, 0.5f, 2});
  CreateStaticBox(prefix + "Locker", at + Vector3(2.5f, 1, -2.5f), {0.8f, 2, 0.6f});
  CreateTriggerBox(prefix + "FearZone", at + Vector3(0, 1, -2), {2, 2, 1});
}

void BM_RaycastInRoom(benchmark::State& state) {
  Engine engine;
  BuildRoom();
  engine.RunFrames(1);
  const Vector3 eye{0, 1.8f, 0};
  const Vector3 targets[] = {{2.9f, 1, 2.9f}, {-3, 1, 0}, {1.5f, 0.5f, 1.5f}, {0, 0, -2.9f}};
  std::size_t i = 0;
  int hits = 0;
  for (auto _ : state) {
    RaycastHit hit;
    const Vector3 target = targets[i++ & 3];
    hits += Physics::Raycast(eye, target - eye, 20.0f, hit) ? 1 : 0;
    benchmark::DoNotOptimize(hit);
  }
  benchmark::DoNotOptimize(hits);
}
BENCHMARK(BM_RaycastInRoom);

// The same ray with the house's worth of rooms loaded around it (20 rooms, about 240 colliders).
void BM_RaycastInHouse(benchmark::State& state) {
  Engine engine;
  for (int r = 0; r < 20; ++r)
    BuildRoom(Vector3(static_cast<float>(r % 5) * 7.0f, static_cast<float>(r / 10) * 3.4f, static_cast<float>((r / 5) % 2) * 7.0f),
              std::string("R").append(std::to_string(r)));
  engine.RunFrames(1);
  const Vector3 eye{0, 1.8f, 0};
  for (auto _ : state) {
    RaycastHit hit;
    benchmark::DoNotOptimize(Physics::Raycast(eye, Vector3(2.9f, 1, 2.9f) - eye, 20.0f, hit));
  }
}
BENCHMARK(BM_RaycastInHouse);

// A walking player of the house's size, pushing its stick at `input`, its feet at `at`.
FirstPersonController* SpawnMover(Vector2 input, const Vector3& at) {
  GameObject* player = GameObject::Create("Player");
  player->AddComponent<CharacterController>(0.4f, 1.8f)->SetCenter({0, 0.9f, 0});
  auto* mover = player->AddComponent<FirstPersonController>();
  mover->ChangeSpeed(4.0f);
  mover->SetMoveInput(input);
  player->transform().SetPosition(at);
  return mover;
}

// One physics step of the mover walking circles (about 1 m across) in the open middle of the room
// at full speed.
void BM_MoverStep(benchmark::State& state) {
  Engine engine;
  BuildRoom();
  auto* mover = SpawnMover({0, 1}, {-1, 0, -0.5f});
  GameObject* player = &mover->gameObject();
  engine.RunFrames(2);
  float yaw = 0.0f;
  for (auto _ : state) {
    yaw += 4.0f;
    player->transform().SetRotation(Quat::Euler(0, yaw, 0));
    mover->PhysicsStep(1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(player->transform().position());
}
BENCHMARK(BM_MoverStep);

// The worst ordinary case: pressed into a wall, sliding along it and trying to step up it.
void BM_MoverStepAgainstWall(benchmark::State& state) {
  Engine engine;
  BuildRoom();
  auto* mover = SpawnMover({0.3f, 1}, {0, 0, 2.4f});
  GameObject* player = &mover->gameObject();
  engine.RunFrames(2);
  int i = 0;
  for (auto _ : state) {
    if (++i % 60 == 0) mover->Teleport({0, 0, 2.4f}, Quat::identity);
    mover->PhysicsStep(1.0f / 60.0f);
  }
  benchmark::DoNotOptimize(player->transform().position());
}
BENCHMARK(BM_MoverStepAgainstWall);

}  // namespace
