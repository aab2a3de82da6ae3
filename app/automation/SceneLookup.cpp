/*
 * Finds a scene object by plain name or by slash path, preferring an active match and falling back
 * to a scan that takes in inactive objects.
 */
#include "app/automation/SceneLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"


namespace automation {

engine::GameObject* FindNamedObject(std::string_view name) {
  // "Door/Hinge/Leaf": from the named object down through its children by name.
  if (const std::size_t slash = name.find('/'); slash != std::string_view::npos) {
    // The part before the first slash holds none itself, so this recurses only once; "Hinge/Leaf"
    // goes to the transform whole.
    engine::GameObject* root = FindNamedObject(name.substr(0, slash));
    engine::Transform* child = root ? root->transform().Find(name.substr(slash + 1)) : nullptr;
    return child ? &child->gameObject() : nullptr;
  }
  if (engine::GameObject* active = engine::GameObject::Find(name)) return active;
  engine::GameObject* inactive = nullptr;
  engine::SceneManager::ForEachObject(
      [&](engine::GameObject& go) {
        if (!inactive && go.name() == name && !go.IsDestroying()) inactive = &go;
      },
      true);
  return inactive;
}

}  // namespace automation
