#pragma once
// Draws the drawable world from one camera: a forward pass into an off-screen HDR picture (opaque
// objects, then blended ones back to front), then a post pass onto the window that tone-maps and
// applies the camera's screen effects (brightness, fear grain, eye lids). Needs a current context.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/MeshData.h"
#include "engine/render/GlProgram.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;
class GraphicsWorld;
class ParticleRenderer;

// What the last frame drew.
struct RenderStats {
  int drawCalls = 0;
  int pointLights = 0;
  bool spotLight = false;
  int blended = 0;
};

class SceneRenderer {
 public:
  static constexpr const char* kOutlineColor = "_OutlineColor";
  static constexpr const char* kOutlineWidth = "_Outline";

  // Lights a surface may receive in one frame: the point lights nearest to the camera.
  static constexpr int kMaxPointLights = 16;

  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool ok() const;
  TextureCache& textures() { return textures_; }

  // Draws into the window's framebuffer of width × height pixels. Without a camera the picture is
  // cleared to black. `timeSeconds` animates the grain.
  void Render(const GraphicsWorld& world, const Camera* camera, int width, int height, float timeSeconds);
  const RenderStats& stats() const { return stats_; }

 private:
  struct GpuMesh {
    std::weak_ptr<const MeshData> owner;
    unsigned vao = 0, vbo = 0, ibo = 0;
    int indexCount = 0;
  };
  const GpuMesh* Upload(const SharedMesh& mesh);
  void Sweep();
  void EnsureTarget(int width, int height);

  std::unique_ptr<GlProgram> lit_;
  std::unique_ptr<GlProgram> post_;
  std::unique_ptr<GlProgram> outline_;
  std::unique_ptr<ParticleRenderer> particles_;
  TextureCache textures_;
  std::unordered_map<const MeshData*, GpuMesh> meshes_;
  unsigned fullscreenVao_ = 0;
  unsigned fbo_ = 0, colorTex_ = 0, depthRb_ = 0;
  int targetW_ = 0, targetH_ = 0;
  std::uint64_t frame_ = 0;
  RenderStats stats_;
};

}  // namespace engine
