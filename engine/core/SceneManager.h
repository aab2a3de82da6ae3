#pragma once
// Scenes registered by name and loaded in place of everything or on top of what is loaded,
// immediately on the next frame or asynchronously over a few frames with a progress.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace engine {

class SceneManager {
 public:
  // Name given to the scene that holds the objects marked to survive scene loads.
  static constexpr const char* kPersistentSceneName = "DontDestroyOnLoad";

  static void Register(std::string name, SceneBuilder builder);
  static bool IsRegistered(std::string_view name);

  // Loads on the next frame (before its updates). An unknown name logs an error and does nothing.
  static void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  // Builds on the next frame and activates on the one after; the operation reports both steps.
  // Answers null (and logs an error) for an unknown name.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                        LoadSceneMode mode = LoadSceneMode::Additive);
  // Unloads the first loaded scene of that name on the next frame. Null when none is loaded.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);

  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static Scene* GetSceneByName(std::string_view name);
  // Loaded scenes in load order (the persistent scene, when it exists, is not counted).
  static std::vector<Scene*> LoadedScenes();
  static int sceneCount();

  static void DontDestroyOnLoad(GameObject* object);

  static Event<Scene&, LoadSceneMode>& sceneLoaded();
  static Event<Scene&>& sceneUnloaded();

  // Every object of every loaded scene (the persistent one last), depth first in scene order.
  template <class F>
  static void ForEachObject(F&& visitor, bool includeInactive);
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false);
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

 private:
  static std::vector<Scene*> SearchOrder();
};

template <class F>
void SceneManager::ForEachObject(F&& visitor, bool includeInactive) {
  for (Scene* s : SearchOrder()) {
    const auto roots = s->GetRootGameObjects();  // a visitor may create objects
    for (GameObject* root : roots)
      root->Visit(
          [&](GameObject& go) {
            visitor(go);
            return true;
          },
          includeInactive);
  }
}

template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) {
  for (Scene* s : SearchOrder())
    for (GameObject* root : s->GetRootGameObjects()) {
      T* found = nullptr;
      root->Visit(
          [&](GameObject& go) {
            if (found) return false;
            if (!includeInactive && !go.activeSelf()) return false;
            found = go.GetComponent<T>();
            return !found;
          },
          includeInactive);
      if (found) return found;
    }
  return nullptr;
}

template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  ForEachObject(
      [&](GameObject& go) {
        for (T* t : go.GetComponents<T>()) out.push_back(t);
      },
      includeInactive);
  return out;
}

}  // namespace engine
