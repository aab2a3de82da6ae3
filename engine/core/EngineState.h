#pragma once
// The engine's scene bookkeeping, shared by Engine, GameObject and SceneManager (not a public API).
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace engine {

struct Engine::SceneState {
  std::unordered_map<std::string, SceneBuilder> builders;
  std::vector<std::unique_ptr<Scene>> loaded;  // in load order
  std::unique_ptr<Scene> persistent;           // objects that survive scene loads
  std::vector<std::unique_ptr<Scene>> building;
  Scene* active = nullptr;
  Scene* buildTarget = nullptr;
  int nextHandle = 1;

  struct Request {
    enum class Kind { Load, Unload } kind;
    std::string name;
    LoadSceneMode mode = LoadSceneMode::Single;
    std::shared_ptr<AsyncOperation> op;  // null for an immediate load
    Scene* built = nullptr;              // set once an asynchronous load has built its scene
  };
  std::deque<Request> pending;

  Event<Scene&, LoadSceneMode> sceneLoaded;
  Event<Scene&> sceneUnloaded;

  // The scene that receives objects created without a parent, made on demand.
  Scene& CreationTarget();
  Scene& Persistent();
};

}  // namespace engine
