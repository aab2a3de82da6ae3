#pragma once
// The GLSL of the scene renderer. Vertex shaders come in two kinds: still meshes placed by their
// model matrix, and skinned meshes bent by a palette of bone matrices.
#include <string>

#include "engine/core/Math.h"

namespace engine::shaders {

// Vertex attributes, the same locations in every program.
enum Attribute : unsigned { kPosition = 0, kNormal = 1, kUv = 2, kTangent = 3, kJoints = 4, kWeights = 5 };
// Texture units.
enum Unit : int { kAlbedoUnit = 0, kNormalUnit = 1, kShadowUnit = 2 };

// As many bones as a palette holds, and lights per draw.
inline constexpr int kPaletteSize = 64;
inline constexpr int kLightsPerDraw = 8;

std::string LitVertex(bool skinned);
// Lit programs unroll up to this many point lights (software rasterisers run unrolled loops far
// faster); more, up to kLightsPerDraw, take the counted loop.
inline constexpr int kUnrolledPointLights = 4;
// What a material's surface is made of, fixed in the program so the rest is not run at all: a
// picture (else the procedural grime on a plain colour) and a normal map. kAnySurface leaves both
// to uniforms.
enum Surface : int { kSurfacePicture = 1, kSurfaceNormalMap = 2, kSurfaces = 4, kAnySurface = -1 };
// The lamp on a surface: not reaching it, lighting it, lighting it and throwing shadows.
enum Lamp : int { kLampOff = 0, kLampLit = 1, kLampShadowed = 2, kLamps = 3 };
// What a lit program fixes when it is built. Software rasterisers run every branch a program has,
// taken or not, so what is fixed is not there at all. -1 leaves a choice to the uniforms.
struct LitOptions {
  int pointLights = -1;       // exactly this many point lights, their loop unrolled
  int surface = kAnySurface;  // a Surface combination
  int lamp = -1;              // a Lamp
  int spotLights = -1;        // 0: none besides the lamp; 1: some, counted by uniforms
  int sun = -1;               // 0 or 1
  int fog = -1;               // 0 none, 1 linear, 2 exponential, 3 exponential squared
};
std::string LitFragment(const LitOptions& options = {});
std::string DepthVertex(bool skinned);
std::string DepthFragment();
std::string OutlineVertex(bool skinned);
std::string OutlineFragment();
std::string PostVertex();
// The fear grain and the eye lids over the finished view; drawn only while one of them shows.
std::string PostFragment();
// GLSL every scene program ends with: `vec3 finish(vec3 linear)` exposes (uniform uExposure),
// tone-maps and gamma-encodes a colour and darkens it towards the view's corners (uniform
// uViewSize, the view in pixels), so the view is finished as it is drawn and needs no pass of its own.
extern const char* const kFinish;
// The same finish for a colour that covers the whole view evenly (the clear colour): no corners.
Vector3 FinishEvenly(const Vector3& linear, float exposure);

}  // namespace engine::shaders
