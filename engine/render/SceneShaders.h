#pragma once
// The GLSL of the scene renderer. Vertex shaders come in two kinds: still meshes placed by their
// model matrix, and skinned meshes bent by a palette of bone matrices.
#include <string>

namespace engine::shaders {

// Vertex attributes, the same locations in every program.
enum Attribute : unsigned { kPosition = 0, kNormal = 1, kUv = 2, kTangent = 3, kJoints = 4, kWeights = 5 };
// Texture units.
enum Unit : int { kAlbedoUnit = 0, kNormalUnit = 1, kShadowUnit = 2 };

// As many bones as a palette holds, and lights per draw.
inline constexpr int kPaletteSize = 64;
inline constexpr int kLightsPerDraw = 8;

std::string LitVertex(bool skinned);
// The lit surface with exactly `pointLights` point lights (their loop unrolled, which software
// rasterisers run far faster), or with any number up to kLightsPerDraw when it is negative.
inline constexpr int kUnrolledPointLights = 4;
// What a material's surface is made of, fixed in the program so the rest is not run at all: a
// picture (else the procedural grime on a plain colour) and a normal map. kAnySurface leaves both
// to uniforms.
enum Surface : int { kSurfacePicture = 1, kSurfaceNormalMap = 2, kSurfaces = 4, kAnySurface = -1 };
std::string LitFragment(int pointLights, int surface = kAnySurface);
std::string DepthVertex(bool skinned);
std::string DepthFragment();
std::string OutlineVertex(bool skinned);
std::string OutlineFragment();
std::string PostVertex();
std::string PostFragment();

}  // namespace engine::shaders
