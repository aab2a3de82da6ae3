#pragma once
// Copies of template objects. A template is either a builder function that makes a fresh
// hierarchy, or a live object whose hierarchy is copied component by component.
#include <functional>

#include "engine/core/GameObject.h"

namespace engine {

// Makes one instance of a template; it answers the root it made.
using Prefab = std::function<GameObject*()>;

// Runs the builder; Awake/OnEnable of everything it made run after it returns.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr);
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

// Copies `original` and its children, with every component that can be copied (a component
// type that is not copy-constructible is left out and logged). References between objects and
// components inside the copied hierarchy point at the copies; references outside stay as they are.
GameObject* Instantiate(GameObject& original, Transform* parent = nullptr);
GameObject* Instantiate(GameObject& original, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

}  // namespace engine
