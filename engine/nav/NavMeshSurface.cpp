/*
 * Gathers a scene's static shapes and doorways, bakes them and ties each doorway to its polygons.
 * CollectGeometry numbers the doorways by position, and Bake uses the same numbers to hand the
 * polygons back.
 */
#include "engine/nav/NavMeshSurface.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavDoorway.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshStatic.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

namespace {

// Active doorways of a scene, in scene order; their index is their volume id.
std::vector<NavDoorway*> SceneDoorways(Scene& scene) {
  std::vector<NavDoorway*> out;
  for (GameObject* root : scene.GetRootGameObjects())
    for (NavDoorway* d : root->GetComponentsInChildren<NavDoorway>())
      if (d->enabled()) out.push_back(d);
  return out;
}

}  // namespace

// The baked mesh is not copied; pending_ keeps its default of true, so the copy bakes for itself.
NavMeshSurface::NavMeshSurface(const NavMeshSurface& other) : Component(other), settings_(other.settings_) {}

void NavMeshSurface::OnEnable() {
  // Also asks again after a failed bake, which leaves pending_ false and no data.
  if (!data_) pending_ = true;
  NavMeshSystem::Get().AddSurface(*this);
}

void NavMeshSurface::OnDisable() {
  // The engine or the system may already be gone when objects are torn down.
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* sys = e->FindSystem<NavMeshSystem>()) sys->RemoveSurface(*this);
}

void NavMeshSurface::CollectGeometry(NavMeshBuildInput& input) const {
  for (GameObject* root : gameObject().scene().GetRootGameObjects())
    for (NavMeshStatic* s : root->GetComponentsInChildren<NavMeshStatic>())
      if (s->enabled()) s->AppendGeometry(input);
  const std::vector<NavDoorway*> doorways = SceneDoorways(gameObject().scene());
  for (std::size_t i = 0; i < doorways.size(); ++i) input.volumes.push_back(doorways[i]->Volume(static_cast<int>(i)));
}

bool NavMeshSurface::Bake() {
  // Cleared before the work, so a failed bake does not stay pending.
  pending_ = false;
  NavMeshBuildInput input;
  CollectGeometry(input);
  std::string error;
  std::shared_ptr<NavMeshData> data = NavMeshBuilder::Build(input, settings_, &error);
  if (!data) {
    Log::Error("Navigation bake of " + gameObject().scene().name() + " failed: " + error);
    return false;
  }
  data_ = std::move(data);
  // This list must match the one CollectGeometry numbered, so nothing in between may enable,
  // disable or reorder doorways.
  const std::vector<NavDoorway*> doorways = SceneDoorways(gameObject().scene());
  for (std::size_t i = 0; i < doorways.size(); ++i) {
    doorways[i]->Bind(data_, data_->VolumePolygons(static_cast<int>(i)));
    if (doorways[i]->polygonCount() == 0)
      Log::Warning("Doorway " + doorways[i]->gameObject().name() + " has no navigation floor under it");
  }
  return true;
}

}  // namespace engine
