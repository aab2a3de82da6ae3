#pragma once
// Small builders for level geometry made of static boxes: walls, floor slabs, steps, stairs and
// ramps. Every piece is a new object (named, under `parent` when given) on the Default layer
// with a BoxCollider; nothing here moves or has a Rigidbody. Metres throughout.
#include <string>

#include "engine/core/GameObject.h"

namespace engine {

class BoxCollider;

// A solid box `size` big around `center`, turned by `rotation`.
GameObject* CreateStaticBox(std::string name, const Vector3& center, const Vector3& size,
                            Transform* parent = nullptr, const Quaternion& rotation = Quat::identity);
// The same as a trigger volume.
GameObject* CreateTriggerBox(std::string name, const Vector3& center, const Vector3& size,
                             Transform* parent = nullptr, const Quaternion& rotation = Quat::identity);
// A wall standing on the floor at height `floorY`, from `from` to `to` (their y is ignored).
GameObject* CreateWall(std::string name, const Vector3& from, const Vector3& to, float floorY, float height,
                       float thickness, Transform* parent = nullptr);

// A flight of `steps` solid steps, each `rise` high and `run` deep, `width` wide. `foot` is the
// middle of the lowest step's front edge on the floor; the flight climbs along the horizontal
// part of `direction`. Its top tread is steps × rise above the foot, ending steps × run further.
// Answers the parent object that holds the steps ("<name>/Step1" ...).
GameObject* CreateStairs(std::string name, const Vector3& foot, const Vector3& direction, int steps, float rise,
                         float run, float width, Transform* parent = nullptr);

// A slab whose top rises from `foot` (middle of its lower edge, on the floor) by `height` over
// `length` metres along the horizontal part of `direction`.
GameObject* CreateRamp(std::string name, const Vector3& foot, const Vector3& direction, float length, float height,
                       float width, float thickness = 0.2f, Transform* parent = nullptr);

}  // namespace engine
