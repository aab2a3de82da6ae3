#pragma once
// Linear RGBA colour with channels in 0..1, as widgets store and tint it.
namespace engine {

struct Color {
  float r = 1.0f;
  float g = 1.0f;
  float b = 1.0f;
  float a = 1.0f;

  // The same red, green and blue with another alpha (fades keep the tint).
  constexpr Color WithAlpha(float alpha) const { return Color{r, g, b, alpha}; }
  // Channel by channel, as a tint multiplies a colour.
  constexpr Color operator*(const Color& o) const { return Color{r * o.r, g * o.g, b * o.b, a * o.a}; }
  friend constexpr bool operator==(const Color&, const Color&) = default;

  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
  static constexpr Color Gray(float level) { return {level, level, level, 1.0f}; }
};

}  // namespace engine
