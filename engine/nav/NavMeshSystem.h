#pragma once
// Owns the baked meshes of the loaded scenes and moves every enabled NavMeshAgent once a frame,
// after Update and before physics. Surfaces waiting for their first bake are baked before the
// first query or agent move that needs them, so a scene's objects have all been built by then.
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {

class NavMeshAgent;
class NavMeshData;
class NavMeshSurface;

class NavMeshSystem : public EngineSystem {
 public:
  static NavMeshSystem& Get();

  void AfterUpdate() override;
  void Shutdown() override;

  void AddSurface(NavMeshSurface& surface);
  void RemoveSurface(NavMeshSurface& surface);
  // Bakes every surface that is waiting for its first bake.
  void BakePending();

  // Meshes of the enabled surfaces, in the order they were enabled.
  std::vector<std::shared_ptr<NavMeshData>> Meshes();
  // The mesh with a polygon nearest to `point` within that mesh's path search box, or null.
  // With a single mesh loaded, that mesh (its queries then say whether the point is on it).
  std::shared_ptr<NavMeshData> MeshAt(const Vector3& point, int areaMask);

  void AddAgent(NavMeshAgent& agent);
  void RemoveAgent(NavMeshAgent& agent);

 private:
  std::vector<Ref<NavMeshSurface>> surfaces_;
  std::vector<Ref<NavMeshAgent>> agents_;
};

}  // namespace engine
