/*
 * Assembles the GLSL source of the scene's programs as strings, leaving compiling and uniforms to
 * the caller. Each source opens with the version line and the array sizes taken from the C++
 * constants. Vertex sources for meshes then take the shared placement code, so a mesh lands in the
 * same spot in the depth, lit and outline passes. The lit and outline fragment sources share one
 * finishing function and write display-ready colour, which the post pass reads without encoding it
 * again. Lit fragment sources are also specialised by defines written ahead of the body.
 */
#include "engine/render/SceneShaders.h"

#include <algorithm>
#include <cmath>

namespace engine::shaders {

namespace {

// GLSL wants the version line before anything else, so this has to come first in a source. SKINNED
// must also be defined before kPlace, which tests it to choose between bones and a model matrix.
std::string Header(bool skinned) {
  return std::string("#version 330 core\n") + (skinned ? "#define SKINNED\n" : "") +
         "#define PALETTE_SIZE " + std::to_string(kPaletteSize) + "\n#define LIGHTS " + std::to_string(kLightsPerDraw) + "\n";
}

// Where a vertex lands in the world: placed by the model matrix, or bent by its bones (the
// palette holds bone world matrix × bind pose, so the sum is already in world space).
const char* kPlace = R"(
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
#ifdef SKINNED
layout(location = 4) in ivec4 aJoints;
layout(location = 5) in vec4 aWeights;
uniform mat4 uBones[PALETTE_SIZE];
mat4 Placement() {
  return aWeights.x * uBones[aJoints.x] + aWeights.y * uBones[aJoints.y] + aWeights.z * uBones[aJoints.z] +
         aWeights.w * uBones[aJoints.w];
}
// Bones turn and move; a normal turns with the same matrix (their scale is kept uniform).
mat3 NormalPlacement(mat4 placement) { return mat3(placement); }
#else
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
mat4 Placement() { return uModel; }
mat3 NormalPlacement(mat4 placement) { return uNormalMatrix; }
#endif
uniform mat4 uViewProj;
// The depth pass and the lit pass must land every vertex on the very same depth.
invariant gl_Position;
)";

}  // namespace

// The corner darkening measures distance in view heights, so it stays round in a wide view. At
// 16:9 a corner lies 1.02 from the centre and keeps about 0.55 of its brightness, while the middle
// of the top edge lies at 0.5 and keeps about 0.95. It works on the encoded colour, after the
// gamma.
const char* const kFinish = R"(
uniform float uExposure;
uniform vec2 uViewSize;
vec3 tonemap(vec3 x) {
  // Filmic curve (after Narkowicz): keeps the lamp's hot spot from clipping flat.
  return clamp((x * (2.51 * x + 0.03)) / (x * (2.43 * x + 0.59) + 0.14), 0.0, 1.0);
}
// The display's gamma (1 / 2.2) as a polynomial in the square root: within two thirds of a step
// in 255 of pow(), at a fraction of its cost on a software rasteriser.
vec3 gamma(vec3 x) {
  vec3 s = sqrt(x);
  return s * (1.32282248 + s * (-0.97422189 + s * (1.14878361 - s * 0.49987401)));
}
vec3 finish(vec3 linear) {
  // Brightness works as exposure: dark rooms open up while the filmic curve keeps the lamp's
  // hot spot from washing out.
  vec3 c = gamma(tonemap(max(linear, vec3(0.0)) * uExposure));
  vec2 centred = (gl_FragCoord.xy / uViewSize - 0.5) * vec2(uViewSize.x / uViewSize.y, 1.0);
  return c * mix(1.0, 0.55, smoothstep(0.35, 1.05, length(centred)));
}
)";

// Repeats the curve and polynomial of kFinish on the CPU, so the constants must change in both
// places or the cleared background will no longer match what is drawn over it. At exposure 1, a
// linear 0.18 becomes 0.267 on the curve and about 0.546 encoded.
Vector3 FinishEvenly(const Vector3& linear, float exposure) {
  auto one = [&](float x) {
    // Negative light has to go before the curve, which is built on squares: -1 would give 2.48 /
    // 1.98 and come out as full white.
    x = std::max(x, 0.0f) * exposure;
    // The fraction tends to 2.51 / 2.43 and passes 1 at an input of about 7.2, so the clamp is
    // what holds bright colours at white.
    const float curve = std::clamp((x * (2.51f * x + 0.03f)) / (x * (2.43f * x + 0.59f) + 0.14f), 0.0f, 1.0f);
    const float s = std::sqrt(curve);
    return s * (1.32282248f + s * (-0.97422189f + s * (1.14878361f - s * 0.49987401f)));
  };
  return {one(linear.x), one(linear.y), one(linear.z)};
}

// Positions, normals and tangents leave in world space, where the lighting is done. Normals are
// not unit length here; the fragment shader normalises them after interpolation. The tangent
// follows the surface through the placement matrix itself, and its w passes untouched because only
// its sign matters, for the side the bitangent points to. The position must be computed as in
// DepthVertex, since invariance holds only for matching expressions.
std::string LitVertex(bool skinned) {
  return Header(skinned) + kPlace + R"(
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aTangent;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vTangent;
void main() {
  mat4 placement = Placement();
  vec4 world = placement * vec4(aPos, 1.0);
  vWorld = world.xyz;
  vNormal = NormalPlacement(placement) * aNormal;
  vTangent = vec4(mat3(placement) * aTangent.xyz, aTangent.w);
  vUv = aUv;
  gl_Position = uViewProj * world;
}
)";
}

std::string LitFragment(const LitOptions& options) {
  // Also marks where the spot lights start in the light arrays. A program fixed at 2 must
  // therefore get exactly two point lights: a third would be run through the spot loop and its
  // cone.
  std::string fixed = "#define POINT_LIGHTS " +
                      (options.pointLights >= 0 ? std::to_string(options.pointLights) : std::string("uPointCount")) + "\n";
  // A negative value writes no define, so the shader's #ifdef falls back to the uniform. Zero is
  // still written: SUN 0 counts as defined and fixes the sun as off.
  auto define = [&](const char* name, int value) {
    if (value >= 0) fixed += std::string("#define ") + name + " " + std::to_string(value) + "\n";
  };
  // kAnySurface is -1, with both bits set, so without this test it would read as a picture with a
  // normal map. The two defines go together, because the shader checks only PICTURE before using
  // either.
  if (options.surface != kAnySurface) {
    define("PICTURE", (options.surface & kSurfacePicture) ? 1 : 0);
    define("NORMAL_MAP", (options.surface & kSurfaceNormalMap) ? 1 : 0);
  }
  define("LAMP", options.lamp);
  // Left open, the spot loop stays in the program and uLightCount alone decides whether it runs.
  define("SPOT_LIGHTS", options.spotLights);
  define("SUN", options.sun);
  // Linear fog from 5 to 25 is half thick at distance 15, and emission then keeps 1 - 0.6 * 0.5 =
  // 0.7 of its strength, so glowing things show through longer than lit ones.
  define("FOG_MODE", options.fog);
  // Light is summed and fogged in linear values, so finish() has to come last. With a range of 10,
  // a light at distance 5 gives 0.879 / 26, about 0.034, and at 10 it gives exactly nothing, so
  // dropping lights out of range leaves no visible edge. Back faces turn their normal to be lit
  // from their own side. The shadow lookup is shifted along the normal from before the normal map,
  // which keeps a surface from shadowing itself without bumps disturbing it. Points outside the
  // shadow map count as lit.
  return Header(false) + fixed + R"(
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vTangent;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform sampler2D uNormalMap;
uniform int uTextured;
uniform int uNormalMapOn;
uniform int uGrime;
uniform vec2 uTextureScale;
uniform vec3 uEmission;
uniform float uSmoothness;
uniform vec3 uAmbient;
uniform vec3 uCameraPos;
// This object's lights: point lights first, then spots (position and range, colour, and for
// spots the direction and the cone's cosines).
uniform int uPointCount;
uniform int uLightCount;
uniform vec4 uLightPosRange[LIGHTS];  // w: 1 / range
uniform vec3 uLightColor[LIGHTS];
uniform vec3 uLightDir[LIGHTS];
uniform vec2 uLightCos[LIGHTS];
uniform int uSpotOn;
uniform vec4 uSpotPosRange;  // w: 1 / range
uniform vec3 uSpotDir;
uniform vec3 uSpotColor;
uniform vec2 uSpotCos;
uniform int uShadowOn;
uniform mat4 uShadowMatrix;
uniform sampler2DShadow uShadowMap;
uniform vec2 uShadowTexel;
uniform int uDirOn;
uniform vec3 uDirDir;
uniform vec3 uDirColor;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 fragColor;
)" + kFinish + R"(
// Cheap value noise: untextured plaster and wood are never one flat colour.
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
float falloff(float d, float inverseRange) {
  float q = d * inverseRange;
  q *= q;
  float x = clamp(1.0 - q * q, 0.0, 1.0);
  return x * x / (1.0 + d * d);
}

// The unit direction towards a light and its distance, with one inverse square root.
vec3 towards(vec3 lightPos, out float d) {
  vec3 toLight = lightPos - vWorld;
  float square = max(dot(toLight, toLight), 1e-8);
  float inverse = inversesqrt(square);
  d = square * inverse;
  return toLight * inverse;
}

vec3 shade(vec3 albedo, vec3 n, vec3 v, vec3 l, vec3 radiance, float shininess, float specular) {
  float ndl = dot(n, l);
  if (ndl <= 0.0) return vec3(0.0);
  float t = max(dot(n, normalize(l + v)), 0.0);
  float highlight = t / (shininess - shininess * t + t) * specular;
  return (albedo * ndl + vec3(highlight)) * radiance;
}

// The lamp's shadow, filtered: four bilinear comparisons around the point.
float lampShadow(vec3 world, vec3 n) {
  vec4 p = uShadowMatrix * vec4(world + n * 0.015, 1.0);
  if (p.w <= 0.0) return 1.0;
  vec3 c = p.xyz / p.w * 0.5 + 0.5;
  if (c.x <= 0.0 || c.y <= 0.0 || c.x >= 1.0 || c.y >= 1.0 || c.z >= 1.0) return 1.0;
  vec2 o = uShadowTexel * 0.75;
  float s = texture(uShadowMap, vec3(c.xy + vec2(-o.x, -o.y), c.z));
  s += texture(uShadowMap, vec3(c.xy + vec2(o.x, -o.y), c.z));
  s += texture(uShadowMap, vec3(c.xy + vec2(-o.x, o.y), c.z));
  s += texture(uShadowMap, vec3(c.xy + vec2(o.x, o.y), c.z));
  return s * 0.25;
}

void main() {
  // What the program was built for is a constant here, and what is never run is left out.
#ifdef PICTURE
  // Plain colours get the grime; pictures bring their own wear.
  const bool picture = PICTURE == 1, grime = PICTURE == 0, normalMapped = NORMAL_MAP == 1;
#else
  bool picture = uTextured == 1, grime = uGrime == 1, normalMapped = uNormalMapOn == 1;
#endif
#ifdef LAMP
  const int lamp = LAMP;
#else
  int lamp = uSpotOn == 1 ? (uShadowOn == 1 ? 2 : 1) : 0;
#endif
#ifdef SPOT_LIGHTS
  const bool spotLights = SPOT_LIGHTS == 1;
#else
  const bool spotLights = true;
#endif
#ifdef SUN
  const bool sun = SUN == 1;
#else
  bool sun = uDirOn == 1;
#endif
#ifdef FOG_MODE
  const int fogMode = FOG_MODE;
#else
  int fogMode = uFogMode;
#endif
  vec2 uv = vUv * uTextureScale;
  vec4 base = picture ? uColor * texture(uTexture, uv) : uColor;
  vec3 albedo = base.rgb;
  if (grime) albedo *= mix(0.82, 1.06, noise(vWorld * 3.1));
  vec3 n = normalize(vNormal);
  if (!gl_FrontFacing) n = -n;
  vec3 geometric = n;
  if (normalMapped) {
    // Green points to the top of the picture, where v shrinks.
    vec3 t = normalize(vTangent.xyz - n * dot(n, vTangent.xyz));
    vec3 b = cross(n, t) * (vTangent.w < 0.0 ? -1.0 : 1.0);
    vec3 m = texture(uNormalMap, uv).xyz * 2.0 - 1.0;
    n = normalize(t * m.x - b * m.y + n * m.z);
  }
  vec3 v = normalize(uCameraPos - vWorld);
  float shininess = mix(6.0, 96.0, uSmoothness);
  float specular = mix(0.02, 0.5, uSmoothness);

  vec3 lit = albedo * uAmbient;
  for (int i = 0; i < POINT_LIGHTS; ++i) {
    float d;
    vec3 l = towards(uLightPosRange[i].xyz, d);
    lit += shade(albedo, n, v, l, uLightColor[i] * falloff(d, uLightPosRange[i].w), shininess, specular);
  }
  if (spotLights)
    for (int i = POINT_LIGHTS; i < uLightCount; ++i) {
      float d;
      vec3 l = towards(uLightPosRange[i].xyz, d);
      float cone = smoothstep(uLightCos[i].x, uLightCos[i].y, dot(-l, uLightDir[i]));
      lit += shade(albedo, n, v, l, uLightColor[i] * falloff(d, uLightPosRange[i].w) * cone, shininess, specular);
    }
  if (lamp > 0) {
    float d;
    vec3 l = towards(uSpotPosRange.xyz, d);
    float cone = smoothstep(uSpotCos.x, uSpotCos.y, dot(-l, uSpotDir));
    if (cone > 0.0) {
      if (lamp == 2) cone *= lampShadow(vWorld, geometric);
      lit += shade(albedo, n, v, l, uSpotColor * falloff(d, uSpotPosRange.w) * cone, shininess, specular);
    }
  }
  if (sun) lit += shade(albedo, n, v, -uDirDir, uDirColor, shininess, specular);

  float fog = 0.0;
  if (fogMode != 0) {
    float dist = length(uCameraPos - vWorld);
    if (fogMode == 1) fog = clamp((dist - uFogParams.y) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    else if (fogMode == 2) fog = 1.0 - exp(-uFogParams.x * dist);
    else {
      float k = uFogParams.x * dist;
      fog = 1.0 - exp(-k * k);
    }
  }
  vec3 color = mix(lit, uFogColor, fog) + uEmission * (1.0 - 0.6 * fog);
  fragColor = vec4(finish(color), base.a);
}
)";
}

std::string DepthVertex(bool skinned) {
  return Header(skinned) + kPlace + R"(
void main() { gl_Position = uViewProj * (Placement() * vec4(aPos, 1.0)); }
)";
}

// Depth comes from the vertex position alone, so there is no colour output to write.
std::string DepthFragment() { return Header(false) + "void main() {}\n"; }

// Highlight around an object: its mesh pushed out along the normals, only the back faces drawn, so
// a rim of flat colour shows around the silhouette.
std::string OutlineVertex(bool skinned) {
  // The push is made after placement and on a unit normal, so uWidth is in world units whatever
  // the object's scale, and the rim looks thinner from afar.
  return Header(skinned) + kPlace + R"(
uniform float uWidth;
void main() {
  mat4 placement = Placement();
  vec4 world = placement * vec4(aPos, 1.0);
  world.xyz += normalize(NormalPlacement(placement) * aNormal) * uWidth;
  gl_Position = uViewProj * world;
}
)";
}

std::string OutlineFragment() {
  // The rim colour gets the same exposure and corner darkening as the scene, so uExposure and
  // uViewSize must be set for this program too. Alpha passes unchanged.
  return Header(false) + R"(
uniform vec4 uColor;
out vec4 fragColor;
)" + kFinish + R"(
void main() { fragColor = vec4(finish(uColor.rgb), uColor.a); }
)";
}

std::string PostVertex() {
  // Needs no vertex attributes, just a draw of three vertices: the ids 0, 1 and 2 give (-1, -1),
  // (3, -1) and (-1, 3), one triangle that covers the view without a diagonal seam. Inside the
  // view vUv runs from 0 to 1, starting at the bottom left.
  return Header(false) + R"(
out vec2 vUv;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vUv = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";
}

std::string PostFragment() {
  // Grain comes before the lids so that they darken it too. At uGrain 1 the colour moves 45%
  // towards grey, and the noise adds up to 0.16 per pixel and 0.06 per block of three by three
  // pixels, either way. The blocks change 24 times for each unit of uTime.
  return Header(false) + R"(
in vec2 vUv;
uniform sampler2D uScene;
// The 3D view fills the lower left part of the picture it was drawn into: its share, and the last
// texel centre to sample so nothing from beyond it bleeds in.
uniform vec2 uSceneScale;
uniform vec2 uSceneMax;
uniform float uGrain;
uniform float uEyeLid;
uniform float uTime;
uniform vec2 uResolution;
out vec4 fragColor;

float hash(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233))) * 43758.5453); }

void main() {
  vec3 c = texture(uScene, min(vUv * uSceneScale, uSceneMax)).rgb;
  vec2 centred = (vUv - 0.5) * vec2(uResolution.x / uResolution.y, 1.0);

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
}

}  // namespace engine::shaders
