#pragma once
// Everything drawable in the running engine: the enabled renderers, lights and cameras register
// here while they are active and enabled, so the renderer walks short lists instead of the scenes.
// One per engine (Engine::System<GraphicsWorld>()).
#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/RenderSettings.h"

namespace engine {

class MeshRenderer;
class SkinnedMeshRenderer;
class Light;
class Camera;
class ParticleSystem;

class GraphicsWorld final : public EngineSystem {
 public:
  // The world of the current engine.
  static GraphicsWorld& Current() { return Engine::Current().System<GraphicsWorld>(); }

  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<SkinnedMeshRenderer*>& skinnedRenderers() const { return skinnedRenderers_; }
  const std::vector<Light*>& lights() const { return lights_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<ParticleSystem*>& particleSystems() const { return particleSystems_; }

  RenderSettings& settings() { return settings_; }
  const RenderSettings& settings() const { return settings_; }

  // Size of the picture the cameras draw into, in pixels. The window sets it every frame; without a
  // window it stays at the size a phone in landscape would report scaled to 720p.
  int screenWidth() const { return screenWidth_; }
  int screenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height) {
    screenWidth_ = std::max(width, 1);
    screenHeight_ = std::max(height, 1);
  }

 private:
  friend class MeshRenderer;
  friend class SkinnedMeshRenderer;
  friend class Light;
  friend class Camera;
  friend class ParticleSystem;
  template <class T>
  static void Add(std::vector<T*>& list, T* item) {
    if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
  }
  template <class T>
  static void Remove(std::vector<T*>& list, T* item) {
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
  }

  std::vector<MeshRenderer*> renderers_;
  std::vector<SkinnedMeshRenderer*> skinnedRenderers_;
  std::vector<Light*> lights_;
  std::vector<Camera*> cameras_;
  std::vector<ParticleSystem*> particleSystems_;
  RenderSettings settings_;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
};

}  // namespace engine
