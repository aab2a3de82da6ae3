#pragma once
// Bakes a navigation mesh from world-space triangles with Recast.
// Walkable triangles become floor where their slope allows; obstacle triangles (NotWalkable)
// take space away from the floor but are never walked on (so tops of furniture stay off the
// mesh). Area volumes relabel the floor inside them (doorways) so that their polygons can be
// switched off at run time.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MeshData.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {

class NavMeshData;

// An oriented box, in the frame of `toWorld`; only turns about the vertical axis are honoured
// when marking areas.
struct NavAreaVolume {
  Matrix4 toWorld{1.0f};
  Vector3 center{0.0f};
  Vector3 size{1.0f};
  int area = NavArea::Door;
  int id = 0;  // given back with the polygons that fell inside (see NavMeshData::VolumePolygons)

  // The four corners of the box's ground outline (world x, z) and its world height range.
  void WorldOutline(Vector3 (&corners)[4], float& minY, float& maxY) const;
  bool ContainsWorldPoint(const Vector3& p, float margin = 0.0f) const;
};

struct NavMeshBuildInput {
  std::vector<Vector3> vertices;
  std::vector<int> indices;             // three per triangle
  std::vector<unsigned char> areas;     // one NavArea per triangle (Walkable or NotWalkable)
  std::vector<NavAreaVolume> volumes;

  // Appends a mesh placed by `toWorld`.
  void AddMesh(const MeshData& mesh, const Matrix4& toWorld, int area);
  // Appends a solid box (faces outwards) of `size` around `center`, placed by `toWorld`.
  void AddBox(const Matrix4& toWorld, const Vector3& center, const Vector3& size, int area);
  std::size_t triangleCount() const { return indices.size() / 3; }
};

class NavMeshBuilder {
 public:
  // Null when nothing walkable came out of the input; `error` then says which step failed.
  static std::shared_ptr<NavMeshData> Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                                            std::string* error = nullptr);
};

}  // namespace engine
