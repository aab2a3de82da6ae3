#pragma once
// How a surface looks. Materials are shared: every renderer holding the same Material sees a change
// at once (a fading ghost fades every part that uses its material), and nothing copies one behind
// the caller's back.
//
// Besides the fixed fields, a material answers named colour and float properties, as the game's
// material animations address them ("_Color", "_OutlineColor", "_Glow", …). The names below are
// the fixed fields under their usual property names; any other name is kept as a free property.
// Colours are linear RGBA, each channel 0..1.
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class Material {
 public:
  static constexpr std::string_view kColor = "_Color";
  static constexpr std::string_view kEmissionColor = "_EmissionColor";
  static constexpr std::string_view kEmissionIntensity = "_EmissionIntensity";
  static constexpr std::string_view kSmoothness = "_Glossiness";

  Material() = default;
  explicit Material(std::string name, const Vector4& color = {1.0f, 1.0f, 1.0f, 1.0f}) : name_(std::move(name)), color_(color) {}

  static std::shared_ptr<Material> Create(std::string name, const Vector4& color = {1.0f, 1.0f, 1.0f, 1.0f}) {
    return std::make_shared<Material>(std::move(name), color);
  }

  const std::string& name() const { return name_; }

  // Base colour; its alpha is the material's opacity (drawn blended only when transparent()).
  const Vector4& color() const { return color_; }
  void SetColor(const Vector4& c) { color_ = c; ++version_; }
  float alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = Mathf::Clamp01(a); ++version_; }

  // Drawn after the opaque world, back to front, blended by alpha, without writing depth.
  bool transparent() const { return transparent_; }
  void SetTransparent(bool t) { transparent_ = t; ++version_; }

  // Optional texture, a path relative to the asset folder (or absolute); empty for none. The texture
  // is multiplied by the colour.
  const std::string& texturePath() const { return texturePath_; }
  void SetTexture(std::string path) { texturePath_ = std::move(path); ++version_; }
  // Optional tangent-space normal map (a path like the texture's, same uvs and scale); empty for
  // none. Needs tangents in the mesh to bend the light.
  const std::string& normalMapPath() const { return normalMapPath_; }
  void SetNormalMap(std::string path) { normalMapPath_ = std::move(path); ++version_; }
  // How many times the texture repeats across the mesh's 0..1 uvs.
  const Vector2& textureScale() const { return textureScale_; }
  void SetTextureScale(const Vector2& s) { textureScale_ = s; ++version_; }

  // Light of its own, not lit or fogged away: lamp bulbs, glowing symbols. Colour × intensity.
  const Vector3& emissionColor() const { return emissionColor_; }
  float emissionIntensity() const { return emissionIntensity_; }
  void SetEmission(const Vector3& c, float intensity = 1.0f) {
    emissionColor_ = c;
    emissionIntensity_ = intensity;
    ++version_;
  }
  Vector3 emission() const { return emissionColor_ * emissionIntensity_; }

  // 0 = matte plaster, 1 = polished metal: the size and strength of highlights.
  float smoothness() const { return smoothness_; }
  void SetSmoothness(float s) { smoothness_ = Mathf::Clamp01(s); ++version_; }

  // Named properties. Unknown names read as the fallback until written.
  void SetColor(std::string_view property, const Vector4& value);
  Vector4 GetColor(std::string_view property, const Vector4& fallback = {0.0f, 0.0f, 0.0f, 0.0f}) const;
  void SetFloat(std::string_view property, float value);
  float GetFloat(std::string_view property, float fallback = 0.0f) const;
  bool HasProperty(std::string_view property) const;

  // Grows with every change; a renderer may cache what it derived from the material.
  std::uint64_t version() const { return version_; }

 private:
  std::string name_;
  Vector4 color_{1.0f, 1.0f, 1.0f, 1.0f};
  bool transparent_ = false;
  std::string texturePath_;
  std::string normalMapPath_;
  Vector2 textureScale_{1.0f, 1.0f};
  Vector3 emissionColor_{0.0f};
  float emissionIntensity_ = 0.0f;
  float smoothness_ = 0.2f;
  std::map<std::string, Vector4, std::less<>> colors_;
  std::map<std::string, float, std::less<>> floats_;
  std::uint64_t version_ = 1;
};

using SharedMaterial = std::shared_ptr<Material>;

}  // namespace engine
