/*
 * Gives access to material values by name: built-in names go to their own members, any other name
 * to a map of colours or of floats. The two maps are separate, so one name can hold both a colour
 * and a float.
 */
#include "engine/graphics/Material.h"

namespace engine {

void Material::SetColor(std::string_view property, const Vector4& value) {
  if (property == kColor) return SetColor(value);
  // Alpha is dropped. A positive intensity is kept, but zero becomes 1, so an intensity of 0 must
  // be set after the colour to last.
  if (property == kEmissionColor) return SetEmission(Vector3(value), emissionIntensity_ > 0.0f ? emissionIntensity_ : 1.0f);
  auto it = colors_.find(property);
  if (it == colors_.end())
    colors_.emplace(std::string(property), value);
  else
    it->second = value;
  // Rises on every write to the map, even when the value is unchanged.
  ++version_;
}

Vector4 Material::GetColor(std::string_view property, const Vector4& fallback) const {
  if (property == kColor) return color_;
  if (property == kEmissionColor) return Vector4(emissionColor_, 1.0f);
  auto it = colors_.find(property);
  return it == colors_.end() ? fallback : it->second;
}

void Material::SetFloat(std::string_view property, float value) {
  if (property == kEmissionIntensity) return SetEmission(emissionColor_, value);
  if (property == kSmoothness) return SetSmoothness(value);
  auto it = floats_.find(property);
  if (it == floats_.end())
    floats_.emplace(std::string(property), value);
  else
    it->second = value;
  ++version_;
}

float Material::GetFloat(std::string_view property, float fallback) const {
  // Built-in values ignore the fallback, which only answers for names never set.
  if (property == kEmissionIntensity) return emissionIntensity_;
  if (property == kSmoothness) return smoothness_;
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

bool Material::HasProperty(std::string_view property) const {
  return property == kColor || property == kEmissionColor || property == kEmissionIntensity ||
         property == kSmoothness || colors_.contains(property) || floats_.contains(property);
}

}  // namespace engine
