/*
 * Draws one frame of the world into an offscreen picture and brings it to the window. Render has
 * view_ list what the camera sees, fills the spot light's shadow map if needed, sorts the surfaces
 * into opaque, outlined and blended lists, and draws these in that order, with the particles after
 * them. DrawLit asks Lit for a program, and Lit uploads the frame's shared values on that
 * program's first use in a frame, so the frame fields and view_ must be set before any lit draw. A
 * timer round the drawing feeds the render scale. A current GL context is needed throughout,
 * destruction included.
 */
#include "engine/render/SceneRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ScreenEffects.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/render/GlDriver.h"
#include "engine/render/ParticleRenderer.h"
#include "engine/render/SceneShaders.h"

namespace engine {

namespace {

// A name the linked program does not use gives -1, and GL ignores uploads to location -1. Callers
// can therefore set a uniform without asking whether this variant of the shader kept it.
int Location(const GlProgram& p, const char* name) { return glGetUniformLocation(p.id(), name); }

// One of the two pointers must be set; the still renderer wins if both are.
const SharedMesh& MeshOf(const MeshRenderer* still, const SkinnedMeshRenderer* skin) {
  return still ? still->mesh() : skin->mesh();
}

// The fog as the lit programs number it: 0 none, 1 linear, 2 exponential, 3 exponential squared.
int FogModeOf(const RenderSettings& rs) {
  if (!rs.fog) return 0;
  return rs.fogMode == FogMode::Linear ? 1 : rs.fogMode == FogMode::Exponential ? 2 : 3;
}

// A mirrored placement turns the winding round.
void FaceFor(const Matrix4& m) { glFrontFace(glm::determinant(glm::mat3(m)) < 0.0f ? GL_CCW : GL_CW); }

}  // namespace

// Uniform locations, looked up once when the program is made.
struct SceneRenderer::LitProgram {
  // The program has to exist before its locations can be asked for, so it stays the first member.
  GlProgram gl;
  int model, normalMatrix, viewProj, bones;
  int color, texture, textured, normalMap, normalMapOn, grime, textureScale, emission, smoothness;
  int ambient, cameraPos, pointCount, lightCount, lightPosRange, lightColor, lightDir, lightCos;
  int spotOn, spotPosRange, spotDir, spotColor, spotCos, shadowOn, shadowMatrix, shadowMap, shadowTexel;
  int dirOn, dirDir, dirColor, fogMode, fogColor, fogParams, exposure, viewSize;
  // Render raises its counter before it draws, so the first frame is 1 and a new program, still at
  // 0, gets its uniforms on first use.
  std::uint64_t frame = 0;  // the frame whose uniforms it holds
  LitProgram(bool skinned, const shaders::LitOptions& options)
      : gl(shaders::LitVertex(skinned).c_str(), shaders::LitFragment(options).c_str(),
           skinned ? "lit (skinned)" : "lit") {
    auto u = [&](const char* name) { return Location(gl, name); };
    model = u("uModel"), normalMatrix = u("uNormalMatrix"), viewProj = u("uViewProj"), bones = u("uBones");
    color = u("uColor"), texture = u("uTexture"), textured = u("uTextured"), normalMap = u("uNormalMap"), normalMapOn = u("uNormalMapOn");
    grime = u("uGrime"), textureScale = u("uTextureScale"), emission = u("uEmission"), smoothness = u("uSmoothness");
    ambient = u("uAmbient"), cameraPos = u("uCameraPos"), pointCount = u("uPointCount"), lightCount = u("uLightCount");
    lightPosRange = u("uLightPosRange"), lightColor = u("uLightColor"), lightDir = u("uLightDir"), lightCos = u("uLightCos");
    spotOn = u("uSpotOn"), spotPosRange = u("uSpotPosRange"), spotDir = u("uSpotDir"), spotColor = u("uSpotColor");
    spotCos = u("uSpotCos"), shadowOn = u("uShadowOn"), shadowMatrix = u("uShadowMatrix"), shadowMap = u("uShadowMap");
    shadowTexel = u("uShadowTexel"), dirOn = u("uDirOn"), dirDir = u("uDirDir"), dirColor = u("uDirColor");
    fogMode = u("uFogMode"), fogColor = u("uFogColor"), fogParams = u("uFogParams");
    exposure = u("uExposure"), viewSize = u("uViewSize");
  }
};

struct SceneRenderer::DepthProgram {
  // Members are initialised in the order they are declared, and the locations below are read from
  // this program, so it must stay first.
  GlProgram gl;
  int model, viewProj, bones;
  explicit DepthProgram(bool skinned)
      : gl(shaders::DepthVertex(skinned).c_str(), shaders::DepthFragment().c_str(), skinned ? "depth (skinned)" : "depth"),
        model(Location(gl, "uModel")),
        viewProj(Location(gl, "uViewProj")),
        bones(Location(gl, "uBones")) {}
};

struct SceneRenderer::OutlineProgram {
  // Declared first for the same reason as in DepthProgram: the initialisers below read from it.
  GlProgram gl;
  int model, normalMatrix, viewProj, bones, color, width, exposure, viewSize;
  explicit OutlineProgram(bool skinned)
      : gl(shaders::OutlineVertex(skinned).c_str(), shaders::OutlineFragment().c_str(),
           skinned ? "outline (skinned)" : "outline"),
        model(Location(gl, "uModel")),
        normalMatrix(Location(gl, "uNormalMatrix")),
        viewProj(Location(gl, "uViewProj")),
        bones(Location(gl, "uBones")),
        color(Location(gl, "uColor")),
        width(Location(gl, "uWidth")),
        exposure(Location(gl, "uExposure")),
        viewSize(Location(gl, "uViewSize")) {}
};

struct SceneRenderer::PostProgram {
  GlProgram gl;
  int scene, sceneScale, sceneMax, grain, eyeLid, time, resolution;
  PostProgram()
      : gl(shaders::PostVertex().c_str(), shaders::PostFragment().c_str(), "post"),
        scene(Location(gl, "uScene")),
        sceneScale(Location(gl, "uSceneScale")),
        sceneMax(Location(gl, "uSceneMax")),
        grain(Location(gl, "uGrain")),
        eyeLid(Location(gl, "uEyeLid")),
        time(Location(gl, "uTime")),
        resolution(Location(gl, "uResolution")) {}
};

// The lit tables get one slot for each variant, with the fallback in the last one. The other slots
// stay empty until Lit first needs them.
SceneRenderer::SceneRenderer()
    : depth_(std::make_unique<DepthProgram>(false)),
      depthSkinned_(std::make_unique<DepthProgram>(true)),
      outline_(std::make_unique<OutlineProgram>(false)),
      outlineSkinned_(std::make_unique<OutlineProgram>(true)),
      post_(std::make_unique<PostProgram>()),
      particles_(std::make_unique<ParticleRenderer>()) {
  // The programs for any number of lights are made at once, so a failure shows at the start;
  // the unrolled ones as they are needed.
  for (int skinned = 0; skinned < 2; ++skinned) {
    lit_[skinned].resize(kFallbackLit + 1);
    lit_[skinned][kFallbackLit] = std::make_unique<LitProgram>(skinned == 1, shaders::LitOptions{});
  }
  glGenVertexArrays(1, &fullscreenVao_);
  glGenQueries(kTimers, timers_);
  handOverInParts_ = SoftwareRasteriser();
}

// The names made lazily by EnsureTarget and EnsureShadowMap may still be 0, hence the checks. The
// programs and the particle renderer are freed after this body by their owners, so the context
// must outlive the whole object.
SceneRenderer::~SceneRenderer() {
  glDeleteVertexArrays(1, &fullscreenVao_);
  glDeleteQueries(kTimers, timers_);
  if (fbo_) glDeleteFramebuffers(1, &fbo_);
  if (colorTex_) glDeleteTextures(1, &colorTex_);
  if (depthRb_) glDeleteRenderbuffers(1, &depthRb_);
  if (finalFbo_) glDeleteFramebuffers(1, &finalFbo_);
  if (finalTex_) glDeleteTextures(1, &finalTex_);
  if (shadowFbo_) glDeleteFramebuffers(1, &shadowFbo_);
  if (shadowTex_) glDeleteTextures(1, &shadowTex_);
}

// Covers the programs made in the constructor. A variant that fails later does not change the
// answer, because Lit draws with the fallback in its place.
bool SceneRenderer::ok() const {
  return lit_[0][kFallbackLit]->gl.ok() && lit_[1][kFallbackLit]->gl.ok() && depth_->gl.ok() && depthSkinned_->gl.ok() && outline_->gl.ok() &&
         outlineSkinned_->gl.ok() && post_->gl.ok() &&
         particles_->ok();
}

// Makes the offscreen pictures at first use and gives them new storage when the window size
// changes. The GL names stay the same, so a resize frees nothing by hand. It leaves its own
// framebuffer bound; Render binds the one it wants afterwards.
void SceneRenderer::EnsureTarget(int width, int height) {
  if (fbo_ && width == targetW_ && height == targetH_) return;
  if (!fbo_) {
    glGenFramebuffers(1, &fbo_);
    glGenTextures(1, &colorTex_);
    glGenRenderbuffers(1, &depthRb_);
  }
  // As large as the window: a smaller 3D view uses its lower left part, so changing the scale
  // never reallocates.
  glBindTexture(GL_TEXTURE_2D, colorTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glBindRenderbuffer(GL_RENDERBUFFER, depthRb_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTex_, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthRb_);
  // A second picture of the same size, with no depth, takes the screen effects when the view is
  // also stretched. The effects read colorTex_, and a texture must not be read while it is being
  // drawn to.
  if (!finalFbo_) {
    glGenFramebuffers(1, &finalFbo_);
    glGenTextures(1, &finalTex_);
  }
  glBindTexture(GL_TEXTURE_2D, finalTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, finalFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, finalTex_, 0);
  targetW_ = width;
  targetH_ = height;
}

// Made once at a fixed size, whatever the window does. Like EnsureTarget, it leaves its
// framebuffer bound when it creates one.
void SceneRenderer::EnsureShadowMap() {
  if (shadowFbo_) return;
  glGenFramebuffers(1, &shadowFbo_);
  glGenTextures(1, &shadowTex_);
  glBindTexture(GL_TEXTURE_2D, shadowTex_);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, kShadowMapSize, kShadowMapSize, 0, GL_DEPTH_COMPONENT,
               GL_UNSIGNED_INT, nullptr);
  // Compared in the sampler, filtered between texels: the hardware's own soft edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
  // Beyond the map's edge the sampler compares with this border depth of 1.0. A surface at depth
  // 0.7 passes, since 0.7 <= 1.0, so whatever lies outside the map counts as lit rather than
  // shadowed.
  const float lit[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, lit);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, shadowTex_, 0);
  // There is no colour attachment. Some GL versions count a framebuffer as incomplete when its
  // draw or read buffer names an attachment that is not there.
  glDrawBuffer(GL_NONE);
  glReadBuffer(GL_NONE);
}

// Uploads where the mesh stands and sets the winding, for the program in use now, so the caller
// must have called Use first. A false answer means that nothing can be drawn and the caller skips
// the mesh.
bool SceneRenderer::Place(const MeshRenderer* still, const SkinnedMeshRenderer* skin, int model, int normalMatrix, int bones) {
  if (skin) {
    // The bone matrices take the place of the model matrix, which is not uploaded for a skin.
    // palette_ is shared scratch space and holds just the latest skin's bones. The first bone
    // speaks for the whole skin when the winding is chosen.
    skin->BoneMatrices(palette_);
    if (palette_.empty()) return false;
    glUniformMatrix4fv(bones, static_cast<GLsizei>(palette_.size()), GL_FALSE, &palette_[0][0][0]);
    FaceFor(palette_.front());
    return true;
  }
  const Matrix4& m = still->transform().localToWorldMatrix();
  glUniformMatrix4fv(model, 1, GL_FALSE, &m[0][0]);
  // Depth programs pass -1 here and are spared the inverse. The inverse transpose keeps normals
  // upright under uneven scaling: a scale of (2, 1, 1) stretches positions by 2 along x but
  // multiplies the normal's x by 0.5.
  if (normalMatrix >= 0) {
    const glm::mat3 n = glm::transpose(glm::inverse(glm::mat3(m)));
    glUniformMatrix3fv(normalMatrix, 1, GL_FALSE, &n[0][0]);
  }
  // A scale of (-1, 1, 1) has determinant -1 and makes counter-clockwise the front. This is set
  // for each mesh, so a mirrored one does not upset the next.
  FaceFor(m);
  return true;
}

// Needs view_.Build to have run for this frame, as the casters and the light's matrix come from
// it. It changes the framebuffer, the viewport and culling, which Render sets again before it
// draws the view.
void SceneRenderer::DrawShadowMap() {
  EnsureShadowMap();
  glBindFramebuffer(GL_FRAMEBUFFER, shadowFbo_);
  glViewport(0, 0, kShadowMapSize, kShadowMapSize);
  glClear(GL_DEPTH_BUFFER_BIT);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  // Walls are single planes and furniture may be open: every face casts.
  glDisable(GL_CULL_FACE);
  // Pushes the stored depth a little away from the light, more on steep faces, so a lit surface
  // does not fail the comparison against its own depth and shadow itself in stripes.
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(1.5f, 2.0f);
  DepthProgram* current = nullptr;
  for (const FrameView::Caster& c : view_.shadowCasters) DrawDepth(c.renderer, c.skin, view_.spotViewProjection, current);
  glDisable(GL_POLYGON_OFFSET_FILL);
  stats_.shadow = true;
  stats_.shadowCasters = static_cast<int>(view_.shadowCasters.size());
}

// Draws one mesh's depth for the shadow map or for the depth laid before shading. The matrix is
// uploaded only on a change of program, so one run must keep to one viewProj and start with
// current at null. Otherwise the second use would draw with the matrix left by the first.
void SceneRenderer::DrawDepth(const MeshRenderer* still, const SkinnedMeshRenderer* skin, const Matrix4& viewProj,
                              DepthProgram*& current) {
  const GpuMesh* g = meshes_.Get(MeshOf(still, skin));
  if (!g) return;
  const bool skinned = skin && g->skinned;
  DepthProgram& p = skinned ? *depthSkinned_ : *depth_;
  if (&p != current) {
    p.gl.Use();
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
    current = &p;
  }
  if (!Place(still, skinned ? skin : nullptr, p.model, -1, p.bones)) return;
  glBindVertexArray(g->vao);
  glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
}

// Lays down the depth of the opaque surfaces with colour writes off, in the sorted order, so near
// meshes hide far ones here too.
void SceneRenderer::DrawDepthFirst(const Matrix4& viewProj) {
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  depthDrawn_.assign(view_.objects.size(), false);
  DepthProgram* current = nullptr;
  for (const DrawItem& item : opaque_) {
    const FrameObject& o = *item.object;
    // A mesh with several opaque layers lays its depth once.
    const auto index = static_cast<std::size_t>(&o - view_.objects.data());
    if (depthDrawn_[index]) continue;
    depthDrawn_[index] = true;
    DrawDepth(o.renderer, o.skin, viewProj, current);
  }
  // The mask also governs glClear, so leaving it off would stop both the shading and the next
  // frame's clear from writing colour.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

// Finds the program for a variant and builds it on first use. A build that fails is remembered, or
// it would be tried again at every draw, and the fallback serves in its place. Either way the
// program returned holds this frame's uniforms.
SceneRenderer::LitProgram& SceneRenderer::Lit(bool skinned, int variant) {
  auto& slot = lit_[skinned ? 1 : 0][variant];
  if (!slot && variant != kFallbackLit && !failed_[skinned ? 1 : 0].contains(variant)) {
    slot = std::make_unique<LitProgram>(skinned, LitOptionsOf(variant));
    if (!slot->gl.ok()) {
      slot.reset();
      failed_[skinned ? 1 : 0].insert(variant);
    }
  }
  LitProgram& p = slot ? *slot : *lit_[skinned ? 1 : 0][kFallbackLit];
  if (p.frame != frame_) SetFrameUniforms(p);
  return p;
}

// Undoes LitVariant, which packs the choices into one number as digits of different bases. The
// lowest digit comes off first: fog, sun, spot lights, lamp, point lights, then surface. A change
// to the order or to a base has to be made in both places.
shaders::LitOptions SceneRenderer::LitOptionsOf(int variant) {
  shaders::LitOptions o;
  o.fog = variant % kFogModes;
  variant /= kFogModes;
  o.sun = variant % 2;
  variant /= 2;
  o.spotLights = variant % 2;
  variant /= 2;
  o.lamp = variant % shaders::kLamps;
  variant /= shaders::kLamps;
  const int points = variant % kPointVariants;
  // The digit for any number of point lights becomes -1; the other digits are the exact count.
  o.pointLights = points == kGenericLit ? -1 : points;
  o.surface = variant / kPointVariants;
  return o;
}

// Uploads what stays the same for the whole frame, so DrawLit sends only what differs by material
// and object. It also makes the program current. That cannot mislead DrawLit, because a program it
// already holds as current was filled earlier in the frame.
void SceneRenderer::SetFrameUniforms(LitProgram& p) {
  p.frame = frame_;
  p.gl.Use();
  glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &frameViewProj_[0][0]);
  glUniform3fv(p.cameraPos, 1, &frameEye_.x);
  glUniform1f(p.exposure, frameExposure_);
  glUniform2fv(p.viewSize, 1, &frameViewSize_.x);
  const RenderSettings& rs = frameWorld_->settings();
  glUniform3fv(p.ambient, 1, &rs.ambientColor.x);
  glUniform1i(p.fogMode, FogModeOf(rs));
  glUniform3fv(p.fogColor, 1, &rs.fogColor.x);
  glUniform3f(p.fogParams, rs.fogDensity, rs.fogStart, rs.fogEnd);
  glUniform1i(p.texture, shaders::kAlbedoUnit);
  glUniform1i(p.normalMap, shaders::kNormalUnit);
  glUniform1i(p.shadowMap, shaders::kShadowUnit);
  if (view_.hasSpot) {
    const FrameLight& s = view_.spot;
    // The fourth component is the reciprocal of the range: a range of 10 is sent as 0.1, which
    // saves the shader a division.
    glUniform4f(p.spotPosRange, s.position.x, s.position.y, s.position.z, 1.0f / s.range);
    glUniform3fv(p.spotDir, 1, &s.direction.x);
    glUniform3fv(p.spotColor, 1, &s.color.x);
    glUniform2f(p.spotCos, s.cosOuter, s.cosInner);
  }
  glUniform1i(p.shadowOn, view_.spotShadows ? 1 : 0);
  if (view_.spotShadows) {
    glUniformMatrix4fv(p.shadowMatrix, 1, GL_FALSE, &view_.spotViewProjection[0][0]);
    glUniform2f(p.shadowTexel, 1.0f / kShadowMapSize, 1.0f / kShadowMapSize);
  }
  glUniform1i(p.dirOn, view_.hasSun ? 1 : 0);
  if (view_.hasSun) {
    glUniform3fv(p.dirDir, 1, &view_.sun.direction.x);
    glUniform3fv(p.dirColor, 1, &view_.sun.color.x);
  }
}

// Draws one item, skipping the program change and the material upload when the last draw already
// made them. current and bound carry that knowledge from call to call, so code that switches
// programs in between must reset current.
void SceneRenderer::DrawLit(const DrawItem& item, LitProgram*& current, const Material*& bound) {
  const FrameObject& o = *item.object;
  const GpuMesh* g = meshes_.Get(MeshOf(o.renderer, o.skin));
  if (!g) return;
  LitProgram& p = Lit(item.skinned, item.variant);
  if (&p != current) {
    p.gl.Use();
    current = &p;
    // Uniforms belong to a program, so the material's values must be sent again after a switch,
    // even for the same material.
    bound = nullptr;
  }
  // A faltering bulb's glass dims with its light: its emission is set afresh.
  const bool dimmed = o.glow != 1.0f;
  if (item.material != bound || dimmed) {
    const Material& m = *item.material;
    glUniform4fv(p.color, 1, &m.color().x);
    const Vector3 e = m.emission() * o.glow;
    glUniform3fv(p.emission, 1, &e.x);
    glUniform1f(p.smoothness, m.smoothness());
    glUniform2fv(p.textureScale, 1, &m.textureScale().x);
    // Real pictures bring their own wear; plain colours get the procedural grime.
    glUniform1i(p.grime, m.texturePath().empty() ? 1 : 0);
    glUniform1i(p.textured, m.texturePath().empty() ? 0 : 1);
    glActiveTexture(GL_TEXTURE0 + shaders::kAlbedoUnit);
    glBindTexture(GL_TEXTURE_2D, textures_.Get(m.texturePath()).id);
    // Without a normal map the unit keeps whatever texture was bound last, so the flag must be
    // sent with each material.
    const bool normalMap = !m.normalMapPath().empty();
    glUniform1i(p.normalMapOn, normalMap ? 1 : 0);
    if (normalMap) {
      glActiveTexture(GL_TEXTURE0 + shaders::kNormalUnit);
      glBindTexture(GL_TEXTURE_2D, textures_.Get(m.normalMapPath(), TextureUse::Data).id);
    }
    // Whatever is drawn next with this material gets its own emission back.
    bound = dimmed ? nullptr : item.material;
  }
  if (!Place(o.renderer, item.skinned ? o.skin : nullptr, p.model, p.normalMatrix, p.bones)) return;

  Vector4 posRange[shaders::kLightsPerDraw];
  Vector3 colors[shaders::kLightsPerDraw], dirs[shaders::kLightsPerDraw];
  Vector2 cones[shaders::kLightsPerDraw];
  // Point lights first: the shader skips the cone for them.
  int count = 0, points = 0;
  for (int pass = 0; pass < 2; ++pass)
    for (std::uint32_t i = 0; i < o.lightCount && count < shaders::kLightsPerDraw; ++i) {
      const FrameLight& l = view_.lights[view_.lightLists[o.firstLight + i]];
      // An outer cosine below -1 belongs to no real angle and marks a light without a cone. The
      // first pass takes these, the second the rest. A list of spot, point, point is sent as
      // point, point, spot, with points 2 and count 3.
      if ((l.cosOuter < -1.0f) != (pass == 0)) continue;
      posRange[count] = Vector4(l.position, 1.0f / l.range);
      colors[count] = l.color;
      dirs[count] = l.direction;
      cones[count] = {l.cosOuter, l.cosInner};
      ++count;
      if (pass == 0) ++points;
    }
  glUniform1i(p.pointCount, points);
  glUniform1i(p.lightCount, count);
  if (count > 0) {
    glUniform4fv(p.lightPosRange, count, &posRange[0].x);
    glUniform3fv(p.lightColor, count, &colors[0].x);
    glUniform3fv(p.lightDir, count, &dirs[0].x);
    glUniform2fv(p.lightCos, count, &cones[0].x);
  }
  glUniform1i(p.spotOn, view_.hasSpot && o.inSpot ? 1 : 0);
  glBindVertexArray(g->vao);
  glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
  ++stats_.drawCalls;
}

// Collects finished measurements, then starts timing this frame. Asking first whether a result is
// available keeps the CPU from waiting for the GPU.
void SceneRenderer::StartTimer() {
  // Results come back a few frames late; a slot still waiting is left alone this frame.
  for (int i = 0; i < kTimers; ++i) {
    if (!timerPending_[i]) continue;
    GLint available = 0;
    glGetQueryObjectiv(timers_[i], GL_QUERY_RESULT_AVAILABLE, &available);
    if (!available) continue;
    GLuint64 ns = 0;
    glGetQueryObjectui64v(timers_[i], GL_QUERY_RESULT, &ns);
    timerPending_[i] = false;
    // A software rasteriser's timer counts only its own threads' share of the drawing; the
    // frame waited on the clock for the rest.
    scale_.Report(std::max(static_cast<float>(static_cast<double>(ns) * 1.0e-9), timerClock_[i]), timerScale_[i]);
  }
  // The next slot has no result yet, so this frame goes untimed. EndTimer then finds no query
  // running and leaves the slot as it is.
  if (timerPending_[timerNext_]) return;
  glBeginQuery(GL_TIME_ELAPSED, timers_[timerNext_]);
  timerPending_[timerNext_] = true;
  timerStart_ = std::chrono::steady_clock::now();
  timerScale_[timerNext_] = scale_.value();
}

void SceneRenderer::EndTimer() {
  if (!timerPending_[timerNext_]) return;
  GLint active = 0;
  glGetQueryiv(GL_TIME_ELAPSED, GL_CURRENT_QUERY, &active);
  // With no query running GL answers 0, which matches no slot. Only the query begun this frame is
  // ended and the turn passed on.
  if (static_cast<unsigned>(active) != timers_[timerNext_]) return;
  glEndQuery(GL_TIME_ELAPSED);
  timerClock_[timerNext_] = std::chrono::duration<float>(std::chrono::steady_clock::now() - timerStart_).count();
  timerNext_ = (timerNext_ + 1) % kTimers;
}

// Draws the frame and leaves it in the window's framebuffer. Without a camera the picture is just
// cleared to black and still goes to the window. A size of zero becomes one pixel, so the pictures
// have valid storage and later divisions hold.
void SceneRenderer::Render(const GraphicsWorld& world, const Camera* camera, int width, int height, float timeSeconds) {
  stats_ = {};
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (++frame_ % 120 == 0) meshes_.Sweep();
  // Set also drops the running measurements and, when adapting, goes back to full scale. Called
  // every frame it would hold the adapting scale at 1, so it is called only when the wish differs
  // from the present state.
  if (world.renderScale() != (scale_.adaptive() ? std::nullopt : std::optional<float>(scale_.value())))
    scale_.Set(world.renderScale());
  // Results collected here may change the scale, so this comes before the scale is read for the
  // frame.
  StartTimer();
  const float scale = scale_.value();
  // A window of 1920 by 1080 at scale 0.6 gives a view of 1152 by 648. The clamp keeps at least
  // one pixel and never more than the picture holds.
  const int viewW = std::clamp(static_cast<int>(std::lround(static_cast<float>(width) * scale)), 1, width);
  const int viewH = std::clamp(static_cast<int>(std::lround(static_cast<float>(height) * scale)), 1, height);
  stats_.renderScale = scale;
  stats_.viewWidth = viewW;
  stats_.viewHeight = viewH;
  EnsureTarget(width, height);
  // Always bound, so the shadow sampler never reads an incomplete texture.
  EnsureShadowMap();
  const ScreenEffects* fx = camera ? camera->GetComponent<ScreenEffects>() : nullptr;
  frameExposure_ = fx ? fx->BrightnessNow() : 1.0f;
  frameViewSize_ = {static_cast<float>(viewW), static_cast<float>(viewH)};
  const bool stretch = viewW != width || viewH != height;

  Matrix4 viewProj{1.0f};
  Vector3 eye{0.0f};
  if (camera) {
    eye = camera->transform().position();
    viewProj = camera->projectionMatrix() * camera->worldToCameraMatrix();
    view_.Build(world, viewProj, eye, timeSeconds);
    if (view_.spotShadows) DrawShadowMap();
  }

  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  // Only the view's part of the picture is cleared: a software rasteriser writes every pixel it
  // clears, and the rest of the picture is never read.
  const Vector3 clear = shaders::FinishEvenly(camera ? Vector3(camera->clearColor) : Vector3{0.0f}, frameExposure_);
  glClearColor(clear.r, clear.g, clear.b, 1.0f);
  glClearDepth(1.0);
  glDepthMask(GL_TRUE);
  // glClear ignores the viewport; the scissor is what limits it to the view's part.
  if (stretch) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(0, 0, viewW, viewH);
  }
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (stretch) glDisable(GL_SCISSOR_TEST);
  glViewport(0, 0, viewW, viewH);

  if (camera) {
    // The view looks along +Z with +X to the right (left-handed), so a triangle facing the viewer
    // arrives clockwise on screen.
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CW);
    frameWorld_ = &world;
    frameViewProj_ = viewProj;
    frameEye_ = eye;
    glActiveTexture(GL_TEXTURE0 + shaders::kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowTex_);
    glActiveTexture(GL_TEXTURE0 + shaders::kNormalUnit);
    glBindTexture(GL_TEXTURE_2D, textures_.flatNormal().id);

    const int fogMode = FogModeOf(world.settings());
    // The three lists hold pointers into view_.objects and to materials, so they are good for this
    // frame only and view_ must not be rebuilt while they are in use.
    opaque_.clear();
    blended_.clear();
    outlined_.clear();
    for (const FrameObject& o : view_.objects) {
      const GpuMesh* g = meshes_.Get(MeshOf(o.renderer, o.skin));
      if (!g) continue;
      const bool skinned = o.skin && g->skinned;
      int listedPoints = 0;
      for (std::uint32_t i = 0; i < o.lightCount; ++i)
        listedPoints += view_.lights[view_.lightLists[o.firstLight + i]].cosOuter < -1.0f ? 1 : 0;
      // As many as one draw takes, points first (DrawLit).
      const int points = std::min(listedPoints, shaders::kLightsPerDraw);
      // Spots take the room that points leave. If a draw took 8 lights, 5 points and 6 spots would
      // become 5 and 3. This must agree with the choice in DrawLit, or the variant would not fit
      // the lights sent.
      const int spots = std::min(static_cast<int>(o.lightCount) - listedPoints, shaders::kLightsPerDraw - points);
      // Small counts get a program of their own with the lights unrolled; larger ones share the
      // program for any number.
      const int pointVariant = points <= shaders::kUnrolledPointLights ? points : kGenericLit;
      const int lamp = !(view_.hasSpot && o.inSpot) ? shaders::kLampOff
                       : view_.spotShadows          ? shaders::kLampShadowed
                                                    : shaders::kLampLit;
      // A still renderer may layer several materials over its mesh; a skin has one.
      const SharedMaterial* materials = o.renderer ? o.renderer->sharedMaterials().data() : &o.skin->sharedMaterial();
      const std::size_t materialCount = o.renderer ? o.renderer->sharedMaterials().size() : 1;
      for (std::size_t k = 0; k < materialCount; ++k) {
        const SharedMaterial& mat = materials[k];
        if (!mat) continue;
        const int surface = (mat->texturePath().empty() ? 0 : shaders::kSurfacePicture) |
                            (mat->normalMapPath().empty() ? 0 : shaders::kSurfaceNormalMap);
        const int variant = LitVariant(pointVariant, surface, lamp, spots > 0, view_.hasSun, fogMode);
        // Comes before the transparency test, so a material with alpha 0 can still show its
        // outline though its surface is skipped.
        if (mat->GetColor(kOutlineColor).a > 0.0f) outlined_.push_back({&o, mat.get(), 0.0f, skinned, variant});
        if (mat->transparent()) {
          if (mat->alpha() <= 0.0f) continue;
          // The squared distance sorts the same as the distance and needs no root. Opaque items
          // keep the plain distance, because they are grouped by metres.
          blended_.push_back({&o, mat.get(), SqrLength(o.bounds.center() - eye), skinned, variant});
        } else {
          opaque_.push_back({&o, mat.get(), o.distance, skinned, variant});
        }
      }
      stats_.pointLights = std::max(stats_.pointLights, static_cast<int>(o.lightCount));
    }
    stats_.objects = static_cast<int>(view_.objects.size());
    stats_.culled = view_.culledObjects;
    stats_.roomsVisible = view_.roomsVisible;
    stats_.spotLight = view_.hasSpot;
    // Near to far in steps of two metres, so hidden surfaces fail the depth test before they are
    // shaded; within a step, one program and one material after the other.
    auto band = [](float d) { return static_cast<int>(d * 0.5f); };
    std::sort(opaque_.begin(), opaque_.end(), [&](const DrawItem& a, const DrawItem& b) {
      if (band(a.order) != band(b.order)) return band(a.order) < band(b.order);
      if (a.skinned != b.skinned) return b.skinned;
      if (a.variant != b.variant) return a.variant < b.variant;
      if (a.material != b.material) return a.material < b.material;
      return a.order < b.order;
    });
    // Far to near, because blending lays each surface over what is already there.
    std::sort(blended_.begin(), blended_.end(), [](const DrawItem& a, const DrawItem& b) { return a.order > b.order; });

    // A software rasteriser shades every fragment that passes the depth test, and a furnished
    // house seen near to far is still shaded about one and a half times over. While the lamp
    // throws its shadows each shaded fragment is dear: the depth goes first, and then each pixel
    // is lit once, for the surface that shows there (of a mesh's opaque layers, the last). Without
    // the lamp, drawing every mesh twice costs more than the overdraw it saves.
    glDisable(GL_BLEND);
    const bool depthFirst = view_.spotShadows;
    if (depthFirst) {
      DrawDepthFirst(viewProj);
      // The depth of the visible surface is already stored, so its own fragments arrive equal to
      // it. With GL_LESS they would all fail and the opaque surfaces would stay unlit.
      glDepthFunc(GL_LEQUAL);
      glDepthMask(GL_FALSE);
    }
    LitProgram* current = nullptr;
    const Material* bound = nullptr;
    // A software rasteriser starts drawing only when it is handed the commands, and its threads
    // sit idle while this thread prepares and sends them. In parts, they draw each part while the
    // next is being sent: in the game's house, with a few hundred draws, up to 15 % off the frame.
    for (std::size_t i = 0; i < opaque_.size(); ++i) {
      DrawLit(opaque_[i], current, bound);
      const std::size_t sent = i + 1;
      // No flush after the last draw, as more commands follow anyway. If a part were 16 draws, 48
      // draws would flush after 16 and 32.
      if (handOverInParts_ && sent % kDrawsPerHandOver == 0 && sent < opaque_.size()) glFlush();
    }
    // Put back whether or not depth went first, since the outlines still write depth.
    glDepthMask(GL_TRUE);
    glDepthFunc(GL_LESS);

    // Outlines of highlighted objects, blended by the outline colour's alpha.
    if (!outlined_.empty()) {
      glEnable(GL_BLEND);
      glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
      // Draws only the faces turned away from the viewer. The object's nearer surface, already in
      // the depth buffer, hides them except where the widened shape reaches past its edge.
      glCullFace(GL_FRONT);
      OutlineProgram* program = nullptr;
      for (const DrawItem& item : outlined_) {
        const FrameObject& o = *item.object;
        const GpuMesh* g = meshes_.Get(MeshOf(o.renderer, o.skin));
        if (!g) continue;
        OutlineProgram& p = item.skinned ? *outlineSkinned_ : *outline_;
        if (&p != program) {
          p.gl.Use();
          glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &viewProj[0][0]);
          glUniform1f(p.exposure, frameExposure_);
          glUniform2fv(p.viewSize, 1, &frameViewSize_.x);
          program = &p;
        }
        const Vector4 c = item.material->GetColor(kOutlineColor);
        glUniform4fv(p.color, 1, &c.x);
        glUniform1f(p.width, item.material->GetFloat(kOutlineWidth, 0.012f));
        if (!Place(o.renderer, item.skinned ? o.skin : nullptr, p.model, p.normalMatrix, p.bones)) continue;
        glBindVertexArray(g->vao);
        glDrawElements(GL_TRIANGLES, g->indexCount, GL_UNSIGNED_INT, nullptr);
        ++stats_.drawCalls;
      }
      glCullFace(GL_BACK);
      // An outline program is now in use. Without this reset DrawLit could take its old program as
      // still current and send uniforms to the wrong one.
      current = nullptr;
    }
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Blended surfaces are still hidden by opaque ones but leave no depth, so one does not cut
    // away another drawn after it.
    glDepthMask(GL_FALSE);
    for (const DrawItem& item : blended_) DrawLit(item, current, bound);
    stats_.blended = static_cast<int>(blended_.size());
    stats_.drawCalls += particles_->Draw(world, viewProj, camera->transform().right(), camera->transform().up(),
                                         frameExposure_, frameViewSize_);
    // glClear obeys the depth mask too, and the next frame's shadow map is cleared before Render
    // sets the mask again.
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glBindVertexArray(0);
  }

  // The view is finished as it is drawn. The fear grain and the eye lids, while they show, are laid
  // over it at its own size; then a smaller view is stretched over the window.
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  const float grain = fx ? fx->GrainNow() : 0.0f, eyeLid = fx ? fx->EyeLidNow() : 0.0f;
  // Names the framebuffer that holds the finished picture; 0 means that it is already in the
  // window and no copy is needed.
  unsigned finished = fbo_;
  if (grain > 0.0f || eyeLid > 0.0f) {
    // At full size the effects go straight to the window. A smaller view goes through the second
    // picture, so that it can be stretched afterwards.
    glBindFramebuffer(GL_FRAMEBUFFER, stretch ? finalFbo_ : 0);
    glViewport(0, 0, viewW, viewH);
    PostProgram& p = *post_;
    p.gl.Use();
    glUniform1i(p.scene, 0);
    const float w = static_cast<float>(width), h = static_cast<float>(height);
    const float vw = static_cast<float>(viewW), vh = static_cast<float>(viewH);
    glUniform2f(p.sceneScale, vw / w, vh / h);
    // Half a texel inside the view's edge, so linear filtering does not mix in unused pixels
    // beyond it. For a view 1152 wide in a picture of 1920, the scale is 0.6 and the limit 1151.5
    // / 1920, about 0.5997.
    glUniform2f(p.sceneMax, (vw - 0.5f) / w, (vh - 0.5f) / h);
    glUniform1f(p.grain, grain);
    glUniform1f(p.eyeLid, eyeLid);
    glUniform1f(p.time, timeSeconds);
    glUniform2f(p.resolution, vw, vh);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colorTex_);
    // This vertex array has no attributes, but a core context needs one bound to draw. The vertex
    // shader has to make the three positions itself.
    glBindVertexArray(fullscreenVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    finished = stretch ? finalFbo_ : 0;
  }
  if (finished != 0) {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, finished);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Reads just the view's lower left part. At equal sizes it is a plain copy, so nearest is
    // enough; a stretched view is smoothed.
    glBlitFramebuffer(0, 0, viewW, viewH, 0, 0, width, height, GL_COLOR_BUFFER_BIT, stretch ? GL_LINEAR : GL_NEAREST);
  }
  // Whatever is drawn next, such as the UI, finds the window bound at its full size.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, width, height);
  // Comes after the copy, so the stretching is timed as well. A return added earlier in Render
  // would leave the query running.
  EndTimer();
}

}  // namespace engine
