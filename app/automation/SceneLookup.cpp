#include "app/automation/SceneLookup.h"

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

namespace automation {

engine::GameObject* FindNamedObject(std::string_view name) {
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
