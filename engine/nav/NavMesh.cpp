/*
 * Forwards static queries to the meshes held by NavMeshSystem: paths and raycasts use the one mesh
 * found at the start point, while sampling compares all of them.
 */
#include "engine/nav/NavMesh.h"

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

bool NavMesh::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) {
  path.Clear();
  std::shared_ptr<NavMeshData> mesh = NavMeshSystem::Get().MeshAt(from, areaMask);
  return mesh && mesh->CalculatePath(from, to, areaMask, path);
}

bool NavMesh::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit, int areaMask) {
  hit = NavMeshHit{};
  for (const std::shared_ptr<NavMeshData>& mesh : NavMeshSystem::Get().Meshes()) {
    NavMeshHit candidate;
    // Strictly nearer wins, so on equal distances the earlier mesh keeps the hit.
    if (mesh->SamplePosition(point, maxDistance, candidate, areaMask) && (!hit.hit || candidate.distance < hit.distance))
      hit = candidate;
  }
  return hit.hit;
}

bool NavMesh::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) {
  std::shared_ptr<NavMeshData> mesh = NavMeshSystem::Get().MeshAt(from, areaMask);
  if (!mesh) {
    // With no mesh at the start, the walk counts as stopped at once, where it began.
    hit = NavMeshHit{};
    hit.hit = true;
    hit.position = from;
    return true;
  }
  return mesh->Raycast(from, to, hit, areaMask);
}

}  // namespace engine
