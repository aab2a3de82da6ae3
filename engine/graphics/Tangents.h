#pragma once
// Tangents for normal mapping, derived from a mesh's positions, normals and uvs: per vertex the
// direction in which u grows, at right angles to the normal, with w = +1 or -1 telling which way
// v grows (bitangent = cross(normal, tangent) * w).
#include <vector>

#include "engine/core/MeshData.h"

namespace engine {

// One per position; empty when the mesh has no uvs or no normals to derive them from. Vertices
// whose uvs are degenerate get some direction at right angles to their normal.
std::vector<Vector4> ComputeTangents(const MeshData& mesh);

}  // namespace engine
