#pragma once
// A mesh made in code, as a level file writes it:
//   {"shape": "Box", "size": [1, 2, 0.5]}   {"shape": "Sphere", "radius": 0.1}
//   {"shape": "Cylinder", "radius": 0.1, "height": 0.3}   {"shape": "Bed", "size": [1.2, 0.6, 2]}
#include "content/level/Fields.h"
#include "engine/core/MeshData.h"

namespace content::level {

enum class ShapeName { Box, Plane, Cylinder, Sphere, Capsule, Table, Bed, Locker, WindowFrame };

template <>
struct EnumNames<ShapeName> {
  static constexpr std::array<std::pair<std::string_view, ShapeName>, 9> values{{
      {"Box", ShapeName::Box},
      {"Plane", ShapeName::Plane},
      {"Cylinder", ShapeName::Cylinder},
      {"Sphere", ShapeName::Sphere},
      {"Capsule", ShapeName::Capsule},
      {"Table", ShapeName::Table},
      {"Bed", ShapeName::Bed},
      {"Locker", ShapeName::Locker},
      {"WindowFrame", ShapeName::WindowFrame},
  }};
};

struct MeshShape {
  ShapeName shape = ShapeName::Box;
  engine::Vector3 size{1.0f};  // Box, Plane (x, z), Table, Bed, Locker, WindowFrame
  float radius = 0.5f;         // Cylinder, Sphere, Capsule
  float height = 1.0f;         // Cylinder, Capsule
  int segments = 16;           // round shapes
  int rings = 8;               // Sphere
  engine::Vector3 offset{0.0f};  // moves the mesh within its object
};

template <>
struct RecordFields<MeshShape> {
  static const Record<MeshShape>& Get();
};

engine::SharedMesh MakeMesh(const MeshShape& shape);

}  // namespace content::level
