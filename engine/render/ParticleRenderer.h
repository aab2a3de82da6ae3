#pragma once
// Draws the particle systems as camera-facing quads: each system's particles go into one stream
// buffer and one draw call, light-emitting ones blended additively, smoke-like ones by alpha, all
// after the blended world and without writing depth. A soft round falloff in the fragment shader
// stands in for a sprite texture, so nothing is sampled. Needs a current context.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/GlProgram.h"

namespace engine {

class GraphicsWorld;

class ParticleRenderer {
 public:
  ParticleRenderer();
  ~ParticleRenderer();
  ParticleRenderer(const ParticleRenderer&) = delete;
  ParticleRenderer& operator=(const ParticleRenderer&) = delete;

  bool ok() const { return program_ && program_->ok(); }
  // Draws every enabled system, finished with the view's exposure (viewSize: the view in pixels);
  // answers the number of draw calls made.
  int Draw(const GraphicsWorld& world, const Matrix4& viewProj, const Vector3& cameraRight, const Vector3& cameraUp,
           float exposure, const Vector2& viewSize);

 private:
  struct Vertex {
    Vector3 position;
    Vector2 corner;  // -1..1 across the quad
    Vector4 color;
  };

  std::unique_ptr<GlProgram> program_;
  int viewProjLoc_ = -1, exposureLoc_ = -1, viewSizeLoc_ = -1;  // looked up once
  unsigned vao_ = 0, vbo_ = 0;
  std::vector<Vertex> vertices_;
};

}  // namespace engine
