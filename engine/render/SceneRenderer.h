#pragma once
// Draws the drawable world from one camera: the lamp's shadow map, then a forward pass into an
// off-screen picture (opaque objects near to far, outlines, then blended ones back to front),
// each fragment finished as it is drawn (exposed by the camera's brightness, tone-mapped,
// gamma-encoded, darker towards the corners), then the fear grain and eye lids when they show,
// and the picture stretched onto the window. What is drawn, and with which
// lights, is decided by FrameView: objects out of view or behind closed walls are not drawn, and
// each is lit only by the lights that reach it. The 3D view may be drawn smaller than the window
// (RenderScale). Needs a current context.
#include <chrono>
#include <cstdint>
#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/FrameView.h"
#include "engine/render/GlProgram.h"
#include "engine/render/GpuMeshCache.h"
#include "engine/render/RenderScale.h"
#include "engine/render/SceneShaders.h"
#include "engine/render/TextureCache.h"

namespace engine {

class Camera;
class GraphicsWorld;
class Material;
class MeshRenderer;
class ParticleRenderer;
class SkinnedMeshRenderer;

// What the last frame drew.
struct RenderStats {
  int drawCalls = 0;
  int pointLights = 0;   // the most lights one object received besides the spot and the sun
  bool spotLight = false;
  bool shadow = false;   // the spot threw shadows
  int shadowCasters = 0;
  int objects = 0;       // renderers drawn
  int culled = 0;        // renderers left out (out of view, or behind walls)
  int roomsVisible = 0;
  int blended = 0;
  float renderScale = 1.0f;
  int viewWidth = 0, viewHeight = 0;  // the 3D view's size in pixels
};

class SceneRenderer {
 public:
  static constexpr const char* kOutlineColor = "_OutlineColor";
  static constexpr const char* kOutlineWidth = "_Outline";
  // The lamp's shadow map, pixels on a side.
  static constexpr int kShadowMapSize = 512;
  // On a software rasteriser, the opaque objects go to its threads in parts of this many draws.
  static constexpr int kDrawsPerHandOver = 24;

  SceneRenderer();
  ~SceneRenderer();
  SceneRenderer(const SceneRenderer&) = delete;
  SceneRenderer& operator=(const SceneRenderer&) = delete;

  bool ok() const;
  TextureCache& textures() { return textures_; }

  // Draws into the window's framebuffer of width × height pixels. Without a camera the picture is
  // cleared to black. `timeSeconds` animates the grain and the flicker of lights. The world's
  // render scale is followed (fixed, or adapting to the measured drawing time).
  void Render(const GraphicsWorld& world, const Camera* camera, int width, int height, float timeSeconds);
  const RenderStats& stats() const { return stats_; }
  const FrameView& view() const { return view_; }
  const RenderScale& scale() const { return scale_; }

 private:
  struct LitProgram;
  struct DepthProgram;
  struct OutlineProgram;
  struct PostProgram;
  struct DrawItem {
    const FrameObject* object;
    const Material* material;
    float order;
    bool skinned;
    int variant;  // which lit program: LitVariant(…), or kFallbackLit
  };
  // Lit programs by what they fix (shaders::LitOptions): the number of point lights (0..4 unrolled,
  // kGenericLit for up to eight), the surface, the lamp, whether spot lights reach the object, and
  // the frame's sun and fog. Each is made the first time a draw needs it. kFallbackLit takes any of
  // them, for when a program will not build.
  static constexpr int kGenericLit = 5;
  static constexpr int kPointVariants = kGenericLit + 1;
  static constexpr int kFogModes = 4;
  static constexpr int kFallbackLit = kPointVariants * shaders::kSurfaces * shaders::kLamps * 2 * 2 * kFogModes;
  static constexpr int LitVariant(int points, int surface, int lamp, bool spots, bool sun, int fog) {
    return ((((surface * kPointVariants + points) * shaders::kLamps + lamp) * 2 + (spots ? 1 : 0)) * 2 + (sun ? 1 : 0)) *
               kFogModes +
           fog;
  }
  static shaders::LitOptions LitOptionsOf(int variant);

  void EnsureTarget(int width, int height);
  void EnsureShadowMap();
  void DrawShadowMap();
  // One mesh's depth alone, seen through `viewProj` (the lamp's for the shadow map).
  void DrawDepth(const MeshRenderer* still, const SkinnedMeshRenderer* skin, const Matrix4& viewProj, DepthProgram*& current);
  // The opaque objects' depth alone, so the lit programs shade only what shows.
  void DrawDepthFirst(const Matrix4& viewProj);
  // The lit program for a skinned or still mesh of that variant, made when first needed, with
  // this frame's uniforms set.
  LitProgram& Lit(bool skinned, int variant);
  void SetFrameUniforms(LitProgram& p);
  void DrawLit(const DrawItem& item, LitProgram*& current, const Material*& bound);
  // Places the object: its model matrix, or its bone palette. False when there is nothing to draw.
  bool Place(const MeshRenderer* still, const SkinnedMeshRenderer* skin, int model, int normalMatrix, int bones);
  void StartTimer();
  void EndTimer();

  std::vector<std::unique_ptr<LitProgram>> lit_[2];
  std::unordered_set<int> failed_[2];  // variants that would not build: the fallback draws them
  std::unique_ptr<DepthProgram> depth_, depthSkinned_;
  std::unique_ptr<OutlineProgram> outline_, outlineSkinned_;
  std::unique_ptr<PostProgram> post_;
  std::unique_ptr<ParticleRenderer> particles_;
  TextureCache textures_;
  GpuMeshCache meshes_;
  FrameView view_;
  RenderScale scale_;
  std::vector<DrawItem> opaque_, blended_, outlined_;
  std::vector<bool> depthDrawn_;  // per FrameView object, this frame
  std::vector<Matrix4> palette_;
  unsigned fullscreenVao_ = 0;
  // Whether to hand the opaque draws over in parts (see Render).
  bool handOverInParts_ = false;
  unsigned fbo_ = 0, colorTex_ = 0, depthRb_ = 0;
  // The finished picture at the 3D view's size, when that is smaller than the window.
  unsigned finalFbo_ = 0, finalTex_ = 0;
  // This frame's camera and settings, for programs first used in the middle of it.
  const GraphicsWorld* frameWorld_ = nullptr;
  Matrix4 frameViewProj_{1.0f};
  Vector3 frameEye_{0.0f};
  float frameExposure_ = 1.0f;
  Vector2 frameViewSize_{1.0f};
  int targetW_ = 0, targetH_ = 0;
  unsigned shadowFbo_ = 0, shadowTex_ = 0;
  // Drawing time, measured by the GPU a few frames behind, and on the clock while Render ran.
  static constexpr int kTimers = 4;
  unsigned timers_[kTimers] = {};
  float timerScale_[kTimers] = {};
  float timerClock_[kTimers] = {};
  std::chrono::steady_clock::time_point timerStart_;
  bool timerPending_[kTimers] = {};
  int timerNext_ = 0;
  std::uint64_t frame_ = 0;
  RenderStats stats_;
};

}  // namespace engine
