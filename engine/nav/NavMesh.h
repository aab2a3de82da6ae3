#pragma once
// Queries over the navigation meshes of the loaded scenes (see NavMeshData for the details of
// each). Units: metres.
#include "engine/nav/NavMeshTypes.h"

namespace engine {

class NavMesh {
 public:
  static constexpr int AllAreas = -1;

  // False (and status PathInvalid) when either end has no mesh under it.
  static bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path);
  // The nearest mesh point within `maxDistance` of `point`; false when there is none.
  static bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit, int areaMask = AllAreas);
  // True when the mesh's edge stops a straight walk from `from` toward `to`.
  static bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask = AllAreas);
};

}  // namespace engine
