#pragma once
// A screen that covers the switch between scenes: shown before the target scene loads, told the
// load's progress, hidden once the target is there. It lives in a scene of its own (`Scene`).
#include <functional>
#include <memory>

#include "engine/core/Scene.h"
#include "game/core/Enums.h"

namespace game {

class ILoadingScreen {
 public:
  using Callback = std::function<void()>;
  virtual ~ILoadingScreen() = default;

  // The scene that holds the screen.
  virtual ScenesName Scene() const = 0;
  // Shows the screen, then calls `callback` (which may be empty).
  virtual void Shown(Callback callback) = 0;
  virtual void Hide(Callback callback) = 0;
  // Follows a running load.
  virtual void AddProgress(std::shared_ptr<engine::AsyncOperation> progress) = 0;
};

}  // namespace game
