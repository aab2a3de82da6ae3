/*
 * Turns simple measurements of level pieces into posed box colliders. Walls, stairs and ramps
 * first reduce their direction to a horizontal one, then work out the centre, size and rotation of
 * a box whose local z runs along the piece. Walls and ramps end as one static box; a flight of
 * stairs is a parent object with one box per step.
 */
#include "engine/physics/LevelGeometry.h"

#include <cmath>

#include "engine/physics/BoxCollider.h"

namespace engine {

namespace {

// A vertical or zero direction has no horizontal part and falls back to forward, so the look
// rotations built from it have a usable axis.
Vector3 Flat(const Vector3& direction) {
  const Vector3 flat = Normalized(Vector3(direction.x, 0.0f, direction.z));
  return flat == Vec3::zero ? Vec3::forward : flat;
}

}  // namespace

GameObject* CreateStaticBox(std::string name, const Vector3& center, const Vector3& size, Transform* parent,
                            const Quaternion& rotation) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetPositionAndRotation(center, rotation);
  go->AddComponent<BoxCollider>(size);
  return go;
}

GameObject* CreateTriggerBox(std::string name, const Vector3& center, const Vector3& size, Transform* parent,
                             const Quaternion& rotation) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetPositionAndRotation(center, rotation);
  go->AddComponent<BoxCollider>(size)->SetIsTrigger(true);
  return go;
}

GameObject* CreateWall(std::string name, const Vector3& from, const Vector3& to, float floorY, float height,
                       float thickness, Transform* parent) {
  const Vector3 along(to.x - from.x, 0.0f, to.z - from.z);
  const float length = Length(along);
  // From (0, 0, 0) to (4, 0, 0) with floorY 0 and height 3 the centre is (2, 1.5, 0) and the box
  // is 4 long.
  const Vector3 middle((from.x + to.x) * 0.5f, floorY + height * 0.5f, (from.z + to.z) * 0.5f);
  return CreateStaticBox(std::move(name), middle, Vector3(thickness, height, length), parent,
                         Quat::LookRotation(Flat(along)));
}

GameObject* CreateStairs(std::string name, const Vector3& foot, const Vector3& direction, int steps, float rise,
                         float run, float width, Transform* parent) {
  const Vector3 forward = Flat(direction);
  const Quaternion rotation = Quat::LookRotation(forward);
  GameObject* flight = GameObject::Create(name, parent);
  flight->transform().SetPositionAndRotation(foot, rotation);
  for (int i = 0; i < steps; ++i) {
    // Each step is a block from the floor up to its tread, so nothing can be walked under.
    const float top = rise * static_cast<float>(i + 1);
    // Local to the flight, whose origin is the foot. With rise 0.2 and run 0.3 the third step (i =
    // 2) is 0.6 high and centred at (0, 0.3, 0.75).
    const Vector3 local(0.0f, top * 0.5f, run * (static_cast<float>(i) + 0.5f));
    GameObject* step = GameObject::Create("Step" + std::to_string(i + 1), &flight->transform());
    step->transform().SetLocalPosition(local);
    step->AddComponent<BoxCollider>(Vector3(width, top, run));
  }
  return flight;
}

GameObject* CreateRamp(std::string name, const Vector3& foot, const Vector3& direction, float length, float height,
                       float width, float thickness, Transform* parent) {
  const Vector3 forward = Flat(direction);
  const Vector3 slope = Normalized(forward * length + Vec3::up * height);
  // Perpendicular to the slope within its vertical plane and pointing upwards.
  const Vector3 normal = Normalized(glm::cross(slope, glm::cross(Vec3::up, slope)));
  const float slopeLength = std::sqrt(length * length + height * height);
  const Vector3 topMiddle = foot + forward * (length * 0.5f) + Vec3::up * (height * 0.5f);
  // The centre sits half a thickness below the surface, so the top face, not the middle of the
  // slab, passes through the foot. Length 4 and height 3 give a slab 5 long.
  return CreateStaticBox(std::move(name), topMiddle - normal * (thickness * 0.5f),
                         Vector3(width, thickness, slopeLength), parent, Quat::LookRotation(slope, normal));
}

}  // namespace engine
