#pragma once
// Two rooms on a floor at y = 0, split by a wall at x = 5 with a doorway (z 2.3 to 3.7) that a
// NavDoorway covers, a crate in the west room, and an island of floor out of reach at x = 20.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/nav/NavDoorway.h"
#include "engine/nav/NavMeshStatic.h"
#include "engine/nav/NavMeshSurface.h"

namespace navtest {

inline constexpr const char* kScene = "NavRooms";

inline engine::GameObject* Solid(const std::string& name, engine::Vector3 center, engine::Vector3 size, int area) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->transform().SetPosition(center);
  auto* s = go->AddComponent<engine::NavMeshStatic>();
  s->SetBox(engine::Vec3::zero, size);
  s->SetArea(area);
  return go;
}

inline void BuildRooms(engine::Scene&) {
  using engine::NavArea::NotWalkable;
  using engine::NavArea::Walkable;
  Solid("Floor", {5, -0.1f, 3}, {10, 0.2f, 6}, Walkable);
  Solid("WallSouth", {5, 1.5f, 1.15f}, {0.2f, 3, 2.3f}, NotWalkable);
  Solid("WallNorth", {5, 1.5f, 4.85f}, {0.2f, 3, 2.3f}, NotWalkable);
  Solid("Crate", {2.5f, 0.5f, 1.5f}, {1, 1, 1}, NotWalkable);
  Solid("Island", {20, -0.1f, 3}, {4, 0.2f, 4}, Walkable);
  engine::GameObject* door = engine::GameObject::Create("Doorway");
  door->transform().SetPosition({5, 0, 3});
  door->AddComponent<engine::NavDoorway>()->SetVolume({0, 1, 0}, {1.2f, 2, 1.4f});
  engine::GameObject::Create("Navigation")->AddComponent<engine::NavMeshSurface>();
}

inline void Register() { engine::SceneManager::Register(kScene, BuildRooms); }

}  // namespace navtest
