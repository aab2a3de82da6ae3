#pragma once
// Plain values shared by the navigation queries, the agent and the baker.
// Units: metres for positions and distances, seconds, degrees.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// Navigation areas. A polygon of area A carries the flag bit (1 << A); a query's area mask is
// the set of those bits it may walk on.
namespace NavArea {
inline constexpr int Walkable = 0;
inline constexpr int NotWalkable = 1;  // rasterised as an obstacle, never walked on
inline constexpr int Door = 2;         // the floor inside a doorway
inline constexpr int Count = 3;
}  // namespace NavArea

using NavPolyRef = std::uint32_t;

enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };

// A path over the mesh. Corners run from the start point to the end point (both included).
struct NavMeshPath {
  NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
  std::vector<Vector3> corners;
  // The polygons the path crosses, start first; the agent follows them.
  std::vector<NavPolyRef> polygons;

  void Clear() {
    status = NavMeshPathStatus::PathInvalid;
    corners.clear();
    polygons.clear();
  }
  // Length along the corners, metres.
  float Length() const;
};

// Answer of a nearest-point or mesh ray query.
struct NavMeshHit {
  bool hit = false;
  Vector3 position{0.0f};
  Vector3 normal{0.0f};  // for a ray: the normal of the mesh edge that stopped it
  float distance = 0.0f;  // metres from the query point
  int mask = 0;           // area bit of the polygon found
};

// Agent size and the rules of what counts as floor, used when baking.
struct NavMeshBuildSettings {
  float agentRadius = 0.4f;    // metres kept clear of walls and obstacles
  float agentHeight = 2.0f;    // metres of headroom needed
  float agentMaxClimb = 0.4f;  // metres of step the agent walks up
  float agentMaxSlope = 45.0f; // degrees
  float cellSize = 0.1f;       // metres, horizontal voxel size
  float cellHeight = 0.05f;    // metres, vertical voxel size (heights come back quantised by it)
  float minRegionArea = 1.0f;  // square metres; smaller islands are dropped
  float mergeRegionArea = 4.0f;
  float maxEdgeLength = 12.0f;  // metres
  float maxSimplificationError = 1.3f;  // voxels
  float detailSampleDistance = 0.6f;    // metres
  float detailSampleMaxError = 0.05f;   // metres
};

}  // namespace engine
