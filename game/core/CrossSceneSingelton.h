#pragma once
// Base of services that live for the whole run (player data, storage, audio, localization...).
//
// Instance() finds the service in the loaded scenes or makes it on first use, on an object named
// "(singleton) " + the full C++ type name (for example "(singleton) game::PlayerData") that
// survives scene loads. Once any instance of T has been destroyed — normally because the
// application is quitting — Instance() answers null for the rest of the run, so nothing is
// re-created during shutdown. An instance placed in a scene is not carried to the next scene.
//
// Subclasses do not override OnDestroy (it is what switches the accessor off); they may
// override OnSingeltonDestroy instead.
#include <cstdint>
#include <mutex>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/SceneManager.h"
#include "game/core/EngineGeneration.h"
#include "game/core/TypeName.h"

namespace game {

template <class T>
class CrossSceneSingelton : public engine::Component {
 public:
  static T* Instance() {
    // The lock is re-entrant on purpose: the new component's Awake runs inside step 6 and may
    // read its own accessor (or another one that reads this one), which must not deadlock.
    if (!engine::Engine::CurrentOrNull()) return nullptr;
    std::lock_guard lock(_lock);
    StartOverIfNewEngine();
    if (applicationIsQuitting) return nullptr;
    if (T* existing = _instance.get()) return existing;

    _instance = engine::Ref<T>(engine::SceneManager::FindObjectOfType<T>());
    // Several in the scenes: the first one found serves, and nothing else happens.
    if (engine::SceneManager::FindObjectsOfType<T>().size() > 1) return _instance.get();

    if (!_instance) {
      engine::GameObject* holder = engine::GameObject::Create("(singleton) " + ReadableTypeName<T>());
      engine::SceneManager::DontDestroyOnLoad(holder);
      T* created = holder->AddComponent<T>();
      // Awake may have destroyed it already (and switched the accessor off).
      if (!applicationIsQuitting) _instance = engine::Ref<T>(created);
    }
    return _instance.get();
  }

  // True once an instance of T was destroyed in this run.
  static bool IsApplicationQuitting() {
    std::lock_guard lock(_lock);
    StartOverIfNewEngine();
    return applicationIsQuitting;
  }

  void OnDestroy() final {
    {
      std::lock_guard lock(_lock);
      StartOverIfNewEngine();
      applicationIsQuitting = true;
    }
    OnSingeltonDestroy();
  }

 protected:
  virtual void OnSingeltonDestroy() {}

 private:
  static void StartOverIfNewEngine() {
    const std::uint64_t generation = CurrentEngineGeneration();
    if (generation == _generation) return;
    _generation = generation;
    _instance.reset();
    applicationIsQuitting = false;
  }

  static inline engine::Ref<T> _instance;
  static inline std::recursive_mutex _lock;
  static inline bool applicationIsQuitting = false;
  static inline std::uint64_t _generation = 0;
};

}  // namespace game
