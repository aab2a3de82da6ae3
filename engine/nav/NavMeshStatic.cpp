/*
 * Hands one object's static shape to the bake input. AppendGeometry uses the box and mesh set by
 * hand, both if both are set, and otherwise walks the object's colliders; everything goes in with
 * the same area.
 */
#include "engine/nav/NavMeshStatic.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

void NavMeshStatic::SetBox(const Vector3& center, const Vector3& size) {
  hasBox_ = true;
  boxCenter_ = center;
  boxSize_ = size;
}

void NavMeshStatic::SetMesh(SharedMesh mesh) { mesh_ = std::move(mesh); }

void NavMeshStatic::AppendGeometry(NavMeshBuildInput& input) const {
  const Matrix4& toWorld = transform().localToWorldMatrix();
  if (hasShape()) {
    if (hasBox_) input.AddBox(toWorld, boxCenter_, boxSize_, area_);
    if (mesh_) input.AddMesh(*mesh_, toWorld, area_);
    return;
  }
  for (const Collider* c : GetComponents<Collider>()) {
    if (!c->enabled() || c->isTrigger()) continue;
    if (const auto* box = dynamic_cast<const BoxCollider*>(c)) {
      // A negative size would swap the box's corners and turn its faces inwards, so the top would
      // no longer count as floor.
      input.AddBox(toWorld, box->center(), glm::abs(box->size()), area_);
    } else if (const auto* mesh = dynamic_cast<const MeshCollider*>(c)) {
      // Translating after toWorld moves the mesh along the object's local axes, so the offset
      // turns and scales with the object.
      if (mesh->sharedMesh()) input.AddMesh(*mesh->sharedMesh(), glm::translate(toWorld, mesh->center()), area_);
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(c)) {
      // Round shapes are rare in level geometry: the box around them is close enough.
      input.AddBox(toWorld, sphere->center(), Vector3(2.0f * sphere->radius()), area_);
    } else if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(c)) {
      const float across = 2.0f * capsule->radius();
      Vector3 size(across);
      // The direction serves as the axis index. Radius 0.5 and height 2 along y give a 1 by 2 by 1
      // box; a height below the diameter is raised to it.
      size[static_cast<int>(capsule->direction())] = std::max(capsule->height(), across);
      input.AddBox(toWorld, capsule->center(), size, area_);
    }
  }
}

}  // namespace engine
