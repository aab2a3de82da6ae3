#pragma once
// Additive scene loads and unloads by name, each with a completion callback. A load of a scene
// that is still being loaded is dropped (its callback is never called); a second unload of a
// scene still being unloaded waits with the first and is told at the same time.
//
// The tables belong to one engine run and start over with the next engine.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Scene.h"
#include "game/core/Enums.h"

namespace game {

class SimpleSceneManager {
 public:
  using Callback = std::function<void()>;

  // Logs "Loading <name>".
  static void LoadAdditively(std::string_view sceneName, Callback callback);
  // Logs "UnLoading <name>". A scene that is not loaded counts as unloaded at once.
  static void Unload(std::string_view sceneName, Callback callback);
  // 0…1; 0 when no load of that scene is pending.
  static float GetLoadingProgress(ScenesName scene);
  static float GetLoadingProgress(std::string_view sceneName);
  // The pending load, or null.
  static std::shared_ptr<engine::AsyncOperation> GetLoadingAsyncOperation(ScenesName scene);
  static std::shared_ptr<engine::AsyncOperation> GetLoadingAsyncOperation(std::string_view sceneName);
  // Whether a load of that scene was asked for and has not finished.
  static bool IsLoading(std::string_view sceneName);
};

}  // namespace game
