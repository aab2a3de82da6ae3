/*
 * Turns a shape written in a level file into a mesh. The record lists the fields that fill a
 * MeshShape, and MakeMesh picks the generator for its shape, reading only the members that shape
 * needs. Counts are brought into range there, so a reader of the file need not check them first.
 */
#include "content/level/kinds/MeshShape.h"

#include <algorithm>

#include "engine/graphics/Mesh.h"

namespace content::level {

const Record<MeshShape>& RecordFields<MeshShape>::Get() {
  static const Record<MeshShape> r = [] {
    Record<MeshShape> out;
    out.Add("shape", &MeshShape::shape, "", true);
    out.Add("size", &MeshShape::size, "metres");
    out.Add("radius", &MeshShape::radius, "metres");
    out.Add("height", &MeshShape::height, "metres");
    out.Add("segments", &MeshShape::segments, "around round shapes, 3 or more");
    out.Add("rings", &MeshShape::rings, "of a sphere, 2 or more");
    out.Add("offset", &MeshShape::offset, "moves the mesh within its object, metres");
    return out;
  }();
  return r;
}

engine::SharedMesh MakeMesh(const MeshShape& s) {
  namespace Mesh = engine::Mesh;
  // Out-of-range counts are corrected without a message: 2 segments become 3, and 1000 become 256.
  const int segments = std::clamp(s.segments, 3, 256);
  const int rings = std::clamp(s.rings, 2, 256);
  engine::SharedMesh mesh;
  switch (s.shape) {
    case ShapeName::Box: mesh = Mesh::Box(s.size); break;
    // A plane lies in x and z, so size [4, 1, 6] gives 4 by 6 and the y is ignored.
    case ShapeName::Plane: mesh = Mesh::Plane({s.size.x, s.size.z}); break;
    case ShapeName::Cylinder: mesh = Mesh::Cylinder(s.radius, s.height, segments); break;
    case ShapeName::Sphere: mesh = Mesh::Sphere(s.radius, rings, segments); break;
    // The height includes both round ends and cannot be less than the diameter: radius 0.5 with
    // height 0.6 gives 1.0.
    case ShapeName::Capsule: mesh = Mesh::Capsule(s.radius, std::max(s.height, 2.0f * s.radius), segments); break;
    case ShapeName::Table: mesh = Mesh::Table(s.size); break;
    case ShapeName::Bed: mesh = Mesh::Bed(s.size); break;
    case ShapeName::Locker: mesh = Mesh::Locker(s.size); break;
    case ShapeName::WindowFrame: mesh = Mesh::WindowFrame(s.size); break;
  }
  // Combining a single part serves to shift it; a zero offset skips that extra mesh.
  if (s.offset != engine::Vector3(0.0f)) mesh = Mesh::Combine({{mesh, s.offset}});
  return mesh;
}

}  // namespace content::level
