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
std::string LitFragment(int pointLights);
std::string DepthVertex(bool skinned);
std::string DepthFragment();
std::string OutlineVertex(bool skinned);
std::string OutlineFragment();
std::string PostVertex();
std::string PostFragment();

}  // namespace engine::shaders
