#pragma once
// Meshes made in code, centred on their object's origin unless said otherwise. Sizes in metres.
// Every primitive has outward normals, uvs in [0, 1] and triangles wound as MeshData says.
#include <initializer_list>
#include <vector>

#include "engine/core/MeshData.h"

namespace engine {

namespace Mesh {

// A box of `size` (x, y, z), each face with its own normal and a full 0..1 uv square.
SharedMesh Box(const Vector3& size = Vec3::one);
// A flat square in the XZ plane facing +Y, `size` along x and z, split into segments × segments quads.
SharedMesh Plane(const Vector2& size = {1.0f, 1.0f}, int segments = 1);
// A closed cylinder along Y, `height` tall. segments >= 3.
SharedMesh Cylinder(float radius = 0.5f, float height = 1.0f, int segments = 24);
// A UV sphere. rings >= 2, segments >= 3.
SharedMesh Sphere(float radius = 0.5f, int rings = 12, int segments = 24);
// A capsule along Y, `height` tall in all (at least 2 × radius), like a standing person.
SharedMesh Capsule(float radius = 0.5f, float height = 2.0f, int segments = 16);

// One part of a composite: a mesh placed by a translation, rotation and scale.
struct Part {
  SharedMesh mesh;
  Vector3 position{0.0f};
  Quaternion rotation = Quat::identity;
  Vector3 scale{1.0f};
};
// The parts merged into one mesh (normals turned with each part; a mirrored scale keeps the
// triangles facing outwards).
SharedMesh Combine(const std::vector<Part>& parts);

// Simple furniture-sized composites, standing on y = 0.
// A table: a top `size` (x, y = top height, z) on four legs.
SharedMesh Table(const Vector3& size = {1.2f, 0.75f, 0.7f});
// A bed frame with a mattress and a headboard at -z.
SharedMesh Bed(const Vector3& size = {1.0f, 0.5f, 2.0f});
// A tall cupboard with two door panels on its +z face.
SharedMesh Locker(const Vector3& size = {0.6f, 1.9f, 0.5f});
// A window's frame, centred on the origin in the x-y plane: four bars round the edge, a cross of
// glazing bars and a sill along the bottom. `size` is the outer width, height and depth; the
// sill takes the full depth and stands out toward +z, the bars keep to the rest behind it.
SharedMesh WindowFrame(const Vector3& size = {1.3f, 1.5f, 0.3f});

// The mesh's bounding box, min and max corners.
struct Bounds {
  Vector3 min{0.0f};
  Vector3 max{0.0f};
  Vector3 center() const { return (min + max) * 0.5f; }
  Vector3 extents() const { return (max - min) * 0.5f; }
};
Bounds BoundsOf(const MeshData& mesh);
// The axis-aligned box around `local` carried through `matrix` (into world space, say).
Bounds TransformBounds(const Bounds& local, const Matrix4& matrix);

// Fills mesh.tangents from its positions, normals and uvs (one per vertex, averaged over the
// triangles that share it, made square to the normal), for normal maps. Does nothing without
// normals or uvs.
void ComputeTangents(MeshData& mesh);

}  // namespace Mesh

}  // namespace engine
