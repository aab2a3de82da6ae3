/*
 * Turns each particle into six vertices on the CPU, so the shaders only project them, fade them
 * towards the rim and finish their colour. Draw refills one shared vertex list per system, uploads
 * it to the single buffer and picks the blending before its one draw call. The constructor records
 * the vertex layout once, and Draw relies on it afterwards.
 */
#include "engine/render/ParticleRenderer.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <string>

#include "engine/core/Transform.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/render/SceneShaders.h"

namespace engine {

namespace {

const char* kParticleVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec2 aCorner;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProj;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  gl_Position = uViewProj * vec4(aPos, 1.0);
}
)";

// The corner coordinate gives the distance from the middle: up to 0.2 keeps full alpha, 0.6 gives
// half, and 1.0 gives none. The quad's own corners lie at about 1.41 and are discarded. The
// finish() text must come before main, which calls it.
std::string ParticleFragment() {
  return std::string(R"(#version 330 core
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
)") + shaders::kFinish + R"(
void main() {
  float r = length(vCorner);
  if (r > 1.0) discard;
  float soft = 1.0 - smoothstep(0.2, 1.0, r);
  fragColor = vec4(finish(vColor.rgb), vColor.a * soft);
}
)";
}

constexpr Vector2 kCorners[6] = {{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}};

}  // namespace

// The locations are read from program_, so it has to stay declared before them in the class.
ParticleRenderer::ParticleRenderer()
    : program_(std::make_unique<GlProgram>(kParticleVertex, ParticleFragment().c_str(), "particles")),
      viewProjLoc_(program_->Uniform("uViewProj")),
      exposureLoc_(program_->Uniform("uExposure")),
      viewSizeLoc_(program_->Uniform("uViewSize")) {
  glGenVertexArrays(1, &vao_);
  glGenBuffers(1, &vbo_);
  glBindVertexArray(vao_);
  // Each attribute pointer remembers the buffer bound when it is set, so this binding comes first.
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, corner)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(offsetof(Vertex, color)));
  glBindVertexArray(0);
}

ParticleRenderer::~ParticleRenderer() {
  if (vbo_) glDeleteBuffers(1, &vbo_);
  if (vao_) glDeleteVertexArrays(1, &vao_);
}

// Returns 0 with the GL state untouched when there is nothing to draw. Otherwise blending stays on
// and depth writes stay off, and the caller resets both.
int ParticleRenderer::Draw(const GraphicsWorld& world, const Matrix4& viewProj, const Vector3& cameraRight,
                           const Vector3& cameraUp, float exposure, const Vector2& viewSize) {
  if (!ok() || world.particleSystems().empty()) return 0;
  int calls = 0;
  program_->Use();
  glUniformMatrix4fv(viewProjLoc_, 1, GL_FALSE, &viewProj[0][0]);
  glUniform1f(exposureLoc_, exposure);
  glUniform2fv(viewSizeLoc_, 1, &viewSize.x);
  glBindVertexArray(vao_);
  glBindBuffer(GL_ARRAY_BUFFER, vbo_);
  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  // The corners run counter-clockwise on screen, which culling would drop while clockwise faces
  // count as front.
  glDisable(GL_CULL_FACE);
  for (const ParticleSystem* system : world.particleSystems()) {
    const auto& particles = system->particles();
    if (particles.empty()) continue;
    vertices_.clear();
    vertices_.reserve(particles.size() * 6);
    const bool local = !system->settings.worldSpace;
    for (const Particle& p : particles) {
      const Vector3 center = local ? system->transform().TransformPoint(p.position) : p.position;
      const float half = system->SizeOf(p) * 0.5f;
      const Vector4 color = system->ColorOf(p);
      for (const Vector2& corner : kCorners)
        vertices_.push_back({center + (cameraRight * corner.x + cameraUp * corner.y) * half, corner, color});
    }
    if (system->settings.additive)
      glBlendFunc(GL_SRC_ALPHA, GL_ONE);
    else
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Fresh storage for each system leaves the data of the draw before it intact.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    ++calls;
  }
  glEnable(GL_CULL_FACE);
  glBindVertexArray(0);
  return calls;
}

}  // namespace engine
