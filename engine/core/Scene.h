#pragma once
// A loaded scene: the objects built by its builder, in creation order of its roots.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

class GameObject;
struct SceneOps;

class Scene {
 public:
  Scene(std::string name, int handle);
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;
  ~Scene();

  const std::string& name() const { return name_; }
  int handle() const { return handle_; }
  bool isLoaded() const { return loaded_; }
  const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
  std::size_t objectCount() const { return owned_.size(); }

 private:
  friend class GameObject;
  friend class SceneManager;
  friend class Engine;
  friend class Transform;
  friend struct SceneOps;
  std::string name_;
  int handle_;
  bool loaded_ = false;
  std::vector<std::unique_ptr<GameObject>> owned_;
  std::vector<GameObject*> roots_;
};

enum class LoadSceneMode { Single, Additive };

// Progress of an asynchronous scene load or unload.
class AsyncOperation {
 public:
  // 0 when requested, 0.9 once built, 1 when done.
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  // Raised once, right after the scene-loaded (or -unloaded) notification.
  Event<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  friend struct SceneOps;
  float progress_ = 0.0f;
  bool done_ = false;
};

// Fills a freshly created scene with its objects. Components added while building get Awake and
// OnEnable only after the builder returns, so references between them can be set first.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace engine
