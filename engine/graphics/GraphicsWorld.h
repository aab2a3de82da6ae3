#pragma once
// Everything drawable in the running engine: the enabled renderers, lights and cameras register
// here while they are active and enabled, so the renderer walks short lists instead of the scenes.
// One per engine (Engine::System<GraphicsWorld>()).
#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/graphics/RenderSettings.h"

namespace engine {

class MeshRenderer;
class SkinnedMeshRenderer;
class Light;
class Camera;
class VisibilityRoom;
class VisibilityPortal;
class ParticleSystem;

class GraphicsWorld final : public EngineSystem {
 public:
  // The world of the current engine.
  static GraphicsWorld& Current() { return Engine::Current().System<GraphicsWorld>(); }

  const std::vector<MeshRenderer*>& renderers() const { return renderers_; }
  const std::vector<SkinnedMeshRenderer*>& skinnedRenderers() const { return skinnedRenderers_; }
  const std::vector<Light*>& lights() const { return lights_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  const std::vector<VisibilityRoom*>& rooms() const { return rooms_; }
  const std::vector<VisibilityPortal*>& portals() const { return portals_; }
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

  // The 3D view's resolution as a share of the window's (0.5..1 on each side), stretched to the
  // window; the UI always has the window's own. Unset (the default), the renderer adapts it to
  // hold 60 frames a second, never below 0.6. The command line and the options set it.
  const std::optional<float>& renderScale() const { return renderScale_; }
  void SetRenderScale(std::optional<float> scale) {
    renderScale_ = scale ? std::optional<float>(std::clamp(*scale, 0.5f, 1.0f)) : std::nullopt;
  }

 private:
  friend class MeshRenderer;
  friend class SkinnedMeshRenderer;
  friend class Light;
  friend class Camera;
  friend class VisibilityRoom;
  friend class VisibilityPortal;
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
  std::vector<VisibilityRoom*> rooms_;
  std::vector<VisibilityPortal*> portals_;
  std::vector<ParticleSystem*> particleSystems_;
  RenderSettings settings_;
  std::optional<float> renderScale_;
  int screenWidth_ = 1280;
  int screenHeight_ = 720;
};

}  // namespace engine
