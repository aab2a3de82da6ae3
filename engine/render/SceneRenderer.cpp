#include "engine/render/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ScreenEffects.h"
#include "engine/render/ParticleRenderer.h"

namespace engine {

namespace {

const char* kLitVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = uNormalMatrix * aNormal;
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";

const char* kLitFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform vec2 uTextureScale;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
uniform int uPointCount;
uniform vec4 uPointPosRange[16];
uniform vec3 uPointColor[16];
uniform int uSpotOn;
uniform vec4 uSpotPosRange;
uniform vec3 uSpotDir;
uniform vec3 uSpotColor;
uniform vec2 uSpotCos;
uniform int uDirOn;
uniform vec3 uDirDir;
uniform vec3 uDirColor;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;

// Cheap value noise: old plaster and wood are never one flat colour.
// Arithmetic hash (no sine): cheap on software rasterisers too.
float hash(vec3 p) {
  p = fract(p * 0.1031);
  p += dot(p, p.zyx + 31.32);
  return fract((p.x + p.y) * p.z);
}
float noise(vec3 p) {
  vec3 i = floor(p), f = fract(p);
  f = f * f * (3.0 - 2.0 * f);
  return mix(mix(mix(hash(i), hash(i + vec3(1, 0, 0)), f.x), mix(hash(i + vec3(0, 1, 0)), hash(i + vec3(1, 1, 0)), f.x), f.y),
             mix(mix(hash(i + vec3(0, 0, 1)), hash(i + vec3(1, 0, 1)), f.x), mix(hash(i + vec3(0, 1, 1)), hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}

// Falls to nothing at the range, smoothly, with the inverse square inside it.
float falloff(float d, float range) {
  float x = clamp(1.0 - pow(d / range, 4.0), 0.0, 1.0);
  return x * x / (1.0 + d * d);
}

vec3 shade(vec3 albedo, vec3 n, vec3 v, vec3 l, vec3 radiance, float shininess, float specular) {
  float ndl = max(dot(n, l), 0.0);
  vec3 h = normalize(l + v);
  float highlight = pow(max(dot(n, h), 0.0), shininess) * specular * step(0.0, ndl);
  return (albedo * ndl + vec3(highlight)) * radiance;
}

void main() {
  vec4 tex = texture(uTexture, vUv * uTextureScale);
  vec4 base = uColor * tex;
  float grime = mix(0.82, 1.06, noise(vWorld * 3.1));
  vec3 albedo = base.rgb * grime;
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 v = normalize(uCameraPos - vWorld);
  float shininess = mix(6.0, 96.0, uSmoothness);
  float specular = mix(0.02, 0.5, uSmoothness);

  vec3 lit = albedo * uAmbient;
  for (int i = 0; i < uPointCount; ++i) {
    vec3 toLight = uPointPosRange[i].xyz - vWorld;
    float d = length(toLight);
    lit += shade(albedo, n, v, toLight / max(d, 1e-4), uPointColor[i] * falloff(d, uPointPosRange[i].w), shininess, specular);
  }
  if (uSpotOn == 1) {
    vec3 toLight = uSpotPosRange.xyz - vWorld;
    float d = length(toLight);
    vec3 l = toLight / max(d, 1e-4);
    float cone = smoothstep(uSpotCos.x, uSpotCos.y, dot(-l, uSpotDir));
    lit += shade(albedo, n, v, l, uSpotColor * falloff(d, uSpotPosRange.w) * cone, shininess, specular);
  }
  if (uDirOn == 1) lit += shade(albedo, n, v, -uDirDir, uDirColor, shininess, specular);

  float dist = length(uCameraPos - vWorld);
  float fog = 0.0;
  if (uFogMode == 1) fog = clamp((dist - uFogParams.y) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
  else if (uFogMode == 2) fog = 1.0 - exp(-uFogParams.x * dist);
  else if (uFogMode == 3) fog = 1.0 - exp(-pow(uFogParams.x * dist, 2.0));
  vec3 color = mix(lit, uFogColor, fog) + uEmission * (1.0 - 0.6 * fog);
  fragColor = vec4(color, base.a);
}
)";

const char* kPostVertex = R"(#version 330 core
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

const char* kPostFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uScene;
uniform float uBrightness;
uniform float uGrain;
uniform float uEyeLid;
uniform float uTime;
uniform vec2 uResolution;
out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

vec3 tonemap(vec3 x) {
  // Filmic curve (after Narkowicz): keeps the lamp's hot spot from clipping flat.
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}

void main() {
  // Brightness works as exposure: dark rooms open up while the filmic curve keeps the lamp's
  // hot spot from washing out.
  vec3 c = tonemap(texture(uScene, vUv).rgb * uBrightness);
  c = pow(c, vec3(1.0 / 2.2));

  vec2 centred = (vUv - 0.5) * vec2(uResolution.x / uResolution.y, 1.0);
  c *= mix(1.0, 0.55, smoothstep(0.35, 1.05, length(centred)));

  if (uGrain > 0.0) {
    vec2 px = floor(vUv * uResolution);
    float n = hash(px + fract(uTime * 7.31) * vec2(419.0, 173.0)) - 0.5;
    float coarse = hash(floor(px / 3.0) + floor(uTime * 24.0)) - 0.5;
    float luma = dot(c, vec3(0.299, 0.587, 0.114));
    c = mix(c, vec3(luma) * vec3(0.95, 1.0, 0.92), clamp(0.45 * uGrain, 0.0, 0.8));
    c += (n * 0.32 + coarse * 0.12) * uGrain;
    c *= 1.0 - 0.18 * uGrain * smoothstep(0.2, 0.9, length(centred));
  }

  if (uEyeLid > 0.0) {
    float across = 2.0 * vUv.x - 1.0;
    float reach = uEyeLid * 0.62 * (1.0 - 0.18 * across * across);
    float soft = 0.035;
    float top = smoothstep(reach + soft, reach - soft, 1.0 - vUv.y);
    float bottom = smoothstep(reach + soft, reach - soft, vUv.y);
    c *= (1.0 - top) * (1.0 - bottom) * (1.0 - 0.5 * uEyeLid * uEyeLid);
  }
  fragColor = vec4(clamp(c, 0.0, 1.0), 1.0);
}
)";

// Highlight around an object: its mesh pushed out along the normals, only the back faces drawn, so
// a rim of flat colour shows around the silhouette.
const char* kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProj;
uniform float uWidth;
void main() {
  vec4 world = uModel * vec4(aPos, 1.0);
  world.xyz += normalize(uNormalMatrix * aNormal) * uWidth;
  gl_Position = uViewProj * world;
}
)";

const char* kOutlineFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 fragColor;
void main() { fragColor = uColor; }
)";

struct DrawItem {
  const MeshRenderer* renderer;
  const Material* material;
  float distance;
};

}  // namespace

SceneRenderer::SceneRenderer()
    : lit_(std::make_unique<GlProgram>(kLitVertex, kLitFragment, "lit")),
      post_(std::make_unique<GlProgram>(kPostVertex, kPostFragment, "post")),
      outline_(std::make_unique<GlProgram>(kOutlineVertex, kOutlineFragment, "outline")),
      particles_(std::make_unique<ParticleRenderer>()) {
  glGenVertexArrays(1, &fullscreenVao_);
}

SceneRenderer::~SceneRenderer() {
  for (auto& [key, m] : meshes_) {
    glDeleteVertexArrays(1, &m.vao);
    glDeleteBuffers(1, &m.vbo);
    glDeleteBuffers(1, &m.ibo);
  }
  glDeleteVertexArrays(1, &fullscreenVao_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colorTex_) glDeleteTextures(1, &colorTex_);
  if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
}

bool SceneRenderer::ok() const { return lit_->ok() && post_->ok() && outline_->ok() && particles_->ok(); }

const SceneRenderer::GpuMesh* SceneRenderer::Upload(const SharedMesh& mesh) {
  if (!mesh || mesh->indices.empty()) return nullptr;
  auto it = meshes_.find(mesh.get());
  // An expired entry at the same address belongs to a mesh that is gone: this is a new one.
  if (it != meshes_.end() && !it->second.owner.expired()) return &it->second;
  GpuMesh g = it != meshes_.end() ? it->second : GpuMesh{};
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
  }
  g.owner = mesh;
  const MeshData& m = *mesh;
  std::vector<float> interleaved;
  interleaved.reserve(m.positions.size() * 8);
  for (std::size_t i = 0; i < m.positions.size(); ++i) {
    const Vector3 n = i < m.normals.size() ? m.normals[i] : Vec3::up;
    const Vector2 uv = i < m.uvs.size() ? m.uvs[i] : Vector2{0.0f};
    interleaved.insert(interleaved.end(), {m.positions[i].x, m.positions[i].y, m.positions[i].z, n.x, n.y, n.z, uv.x, uv.y});
  }
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)), interleaved.data(), GL_STATIC_DRAW);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m.indices.size() * sizeof(std::uint32_t)), m.indices.data(),
               GL_STATIC_DRAW);
  const GLsizei stride = 8 * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  glBindVertexArray(0);
  g.indexCount = static_cast<int>(m.indices.size());
  return &(meshes_[mesh.get()] = g);
}

void SceneRenderer::Sweep() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.owner.expired()) {
      glDeleteVertexArrays(1, &it->second.vao);
      glDeleteBuffers(1, &it->second.vbo);
      glDeleteBuffers(1, &it->second.ibo);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void SceneRenderer::EnsureTarget(int width, int height) {
  if (fbo_ && width == targetW_ && height == targetH_) return;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &colorTex_);
    glGenRenderbuffers(1, &depthRb_);
  }
  glBindTexture(GL_TEXTURE_2D, colorTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA16F, width, height, 0, GL_RGBA, GL_HALF_FLOAT, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  targetW_ = width;
  targetH_ = height;
}

void SceneRenderer::Render(const GraphicsWorld& world, const Camera* camera, int width, int height, float timeSeconds) {
  stats_ = {};
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (++frame_ % 120 == 0) Sweep();
  EnsureTarget(width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glViewport(0, 0, width, height);
  const Vector4 clear = camera ? camera->clearColor : Vector4{0.0f, 0.0f, 0.0f, 1.0f};
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClearDepth(1.0);
  glDepthMask(GL_TRUE);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

  if (camera) {
    const Vector3 eye = camera->transform().position();
    // The view looks along +Z with +X to the right (left-handed), so a triangle facing the viewer
    // arrives clockwise on screen.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);

    lit_->Use();
    const Matrix4 viewProj = camera->projectionMatrix() * camera->worldToCameraMatrix();
    glUniformMatrix4fv(lit_->Uniform("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
    glUniform3fv(lit_->Uniform("uCameraPos"), 1, &eye.x);
    const RenderSettings& rs = world.settings();
    glUniform3fv(lit_->Uniform("uAmbient"), 1, &rs.ambientColor.x);
    int fogMode = 0;
    if (rs.fog) fogMode = rs.fogMode == FogMode::Linear ? 1 : rs.fogMode == FogMode::Exponential ? 2 : 3;
    glUniform1i(lit_->Uniform("uFogMode"), fogMode);
    glUniform3fv(lit_->Uniform("uFogColor"), 1, &rs.fogColor.x);
    glUniform3f(lit_->Uniform("uFogParams"), rs.fogDensity, rs.fogStart, rs.fogEnd);
    glUniform1i(lit_->Uniform("uTexture"), 0);

    // Lights: the nearest point lights that can reach anything near the camera, the nearest spot.
    std::vector<std::pair<float, const Light*>> points;
    const Light* spot = nullptr;
    const Light* sun = nullptr;
    float spotDistance = 0.0f;
    for (const Light* l : world.lights()) {
      if (l->intensity <= 0.0f) continue;
      const float d = Distance(l->transform().position(), eye);
      switch (l->type) {
        case LightType::Point:
          if (l->range > 0.0f) points.emplace_back(d - l->range, l);
          break;
        case LightType::Spot:
          if (!spot || d < spotDistance) {
            spot = l;
            spotDistance = d;
          }
          break;
        case LightType::Directional:
          if (!sun) sun = l;
          break;
      }
    }
    std::sort(points.begin(), points.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    const int pointCount = std::min<int>(static_cast<int>(points.size()), kMaxPointLights);
    Vector4 posRange[kMaxPointLights];
    Vector3 colors[kMaxPointLights];
    for (int i = 0; i < pointCount; ++i) {
      const Light* l = points[static_cast<std::size_t>(i)].second;
      posRange[i] = Vector4(l->transform().position(), l->range);
      colors[i] = l->color * l->intensity;
    }
    glUniform1i(lit_->Uniform("uPointCount"), pointCount);
    if (pointCount > 0) {
      glUniform4fv(lit_->Uniform("uPointPosRange"), pointCount, &posRange[0].x);
      glUniform3fv(lit_->Uniform("uPointColor"), pointCount, &colors[0].x);
    }
    stats_.pointLights = pointCount;
    glUniform1i(lit_->Uniform("uSpotOn"), spot ? 1 : 0);
    if (spot) {
      const Vector3 p = spot->transform().position(), dir = spot->transform().forward();
      const Vector3 c = spot->color * spot->intensity;
      const float half = glm::radians(Mathf::Clamp(spot->spotAngle, 1.0f, 179.0f) * 0.5f);
      const float inner = half * (1.0f - Mathf::Clamp01(spot->spotSoftness));
      glUniform4f(lit_->Uniform("uSpotPosRange"), p.x, p.y, p.z, std::max(spot->range, 0.01f));
      glUniform3fv(lit_->Uniform("uSpotDir"), 1, &dir.x);
      glUniform3fv(lit_->Uniform("uSpotColor"), 1, &c.x);
      glUniform2f(lit_->Uniform("uSpotCos"), std::cos(half), std::cos(inner) + 1.0e-4f);
      stats_.spotLight = true;
    }
    glUniform1i(lit_->Uniform("uDirOn"), sun ? 1 : 0);
    if (sun) {
      const Vector3 dir = sun->transform().forward(), c = sun->color * sun->intensity;
      glUniform3fv(lit_->Uniform("uDirDir"), 1, &dir.x);
      glUniform3fv(lit_->Uniform("uDirColor"), 1, &c.x);
    }

    std::vector<DrawItem> opaque, blended;
    for (const MeshRenderer* r : world.renderers()) {
      if (!r->mesh()) continue;
      for (const auto& mat : r->sharedMaterials()) {
        if (!mat) continue;
        if (mat->transparent()) {
          if (mat->alpha() <= 0.0f) continue;
          blended.push_back({r, mat.get(), SqrLength(r->worldCenter() - eye)});
        } else {
          opaque.push_back({r, mat.get(), 0.0f});
        }
      }
    }
    // Fewer state changes: group opaque draws by material.
    std::sort(opaque.begin(), opaque.end(), [](const DrawItem& a, const DrawItem& b) { return a.material < b.material; });
    std::sort(blended.begin(), blended.end(), [](const DrawItem& a, const DrawItem& b) { return a.distance > b.distance; });

    const Material* bound = nullptr;
    auto draw = [&](const DrawItem& item) {
      const GpuMesh* g = Upload(item.renderer->mesh());
      if (!g) return;
      if (item.material != bound) {
        const Material& m = *item.material;
        glUniform4fv(lit_->Uniform("uColor"), 1, &m.color().x);
        const Vector3 e = m.emission();
        glUniform3fv(lit_->Uniform("uEmission"), 1, &e.x);
        glUniform1f(lit_->Uniform("uSmoothness"), m.smoothness());
        glUniform2fv(lit_->Uniform("uTextureScale"), 1, &m.textureScale().x);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, textures_.Get(m.texturePath()).id);
        bound = item.material;
      }
      const Matrix4& model = item.renderer->transform().localToWorldMatrix();
      const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
      glUniformMatrix4fv(lit_->Uniform("uModel"), 1, GL_FALSE, &model[0][0]);
      glUniformMatrix3fv(lit_->Uniform("uNormalMatrix"), 1, GL_FALSE, &normalMatrix[0][0]);
      // A mirrored transform turns the winding round.
      glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
      glBindVertexArray(g->vao);
      glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
      ++stats_.drawCalls;
    };
    glDisable(GL_BLEND);
    for (const auto& item : opaque) draw(item);

    // Outlines of highlighted objects, blended by the outline colour's alpha.
    std::vector<DrawItem> outlined;
    for (const MeshRenderer* r : world.renderers())
      for (const auto& mat : r->sharedMaterials())
        if (r->mesh() && mat && mat->GetColor(kOutlineColor).a > 0.0f) outlined.push_back({r, mat.get(), 0.0f});
    if (!outlined.empty()) {
      outline_->Use();
      glUniformMatrix4fv(outline_->Uniform("uViewProj"), 1, GL_FALSE, &viewProj[0][0]);
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      glCullFace(GL_FRONT);
      for (const auto& item : outlined) {
        const GpuMesh* g = Upload(item.renderer->mesh());
        if (!g) continue;
        const Vector4 c = item.material->GetColor(kOutlineColor);
        const Matrix4& model = item.renderer->transform().localToWorldMatrix();
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        glUniformMatrix4fv(outline_->Uniform("uModel"), 1, GL_FALSE, &model[0][0]);
        glUniformMatrix3fv(outline_->Uniform("uNormalMatrix"), 1, GL_FALSE, &normalMatrix[0][0]);
        glUniform4fv(outline_->Uniform("uColor"), 1, &c.x);
        glUniform1f(outline_->Uniform("uWidth"), item.material->GetFloat(kOutlineWidth, 0.012f));
        glFrontFace(glm::determinant(glm::mat3(model)) < 0.0f ? GL_CCW : GL_CW);
        glBindVertexArray(g->vao);
        glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
      }
      glCullFace(GL_BACK);
      lit_->Use();
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    for (const auto& item : blended) draw(item);
    stats_.blended = static_cast<int>(blended.size());
    stats_.drawCalls += particles_->Draw(world, viewProj, camera->transform().right(), camera->transform().up());
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
  }

  // Post pass onto the window.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  const ScreenEffects* fx = camera ? camera->GetComponent<ScreenEffects>() : nullptr;
  post_->Use();
  glUniform1i(post_->Uniform("uScene"), 0);
  glUniform1f(post_->Uniform("uBrightness"), fx ? fx->BrightnessNow() : 1.0f);
  glUniform1f(post_->Uniform("uGrain"), fx ? fx->GrainNow() : 0.0f);
  glUniform1f(post_->Uniform("uEyeLid"), fx ? fx->EyeLidNow() : 0.0f);
  glUniform1f(post_->Uniform("uTime"), timeSeconds);
  glUniform2f(post_->Uniform("uResolution"), static_cast<float>(width), static_cast<float>(height));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, colorTex_);
  glBindVertexArray(fullscreenVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glBindVertexArray(0);
}

}  // namespace engine
