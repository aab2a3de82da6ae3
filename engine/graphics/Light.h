#pragma once
// A light at its object's transform, shining along the object's forward (+Z) when it has a direction.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class LightType { Point, Spot, Directional };

class Light : public Component {
 public:
  Light() = default;
  explicit Light(LightType t, const Vector3& c = Vec3::one, float i = 1.0f, float r = 10.0f)
      : type(t), color(c), intensity(i), range(r) {}

  LightType type = LightType::Point;
  Vector3 color{1.0f, 1.0f, 1.0f};  // linear RGB
  float intensity = 1.0f;
  float range = 10.0f;      // metres; no light beyond it (point and spot)
  float spotAngle = 50.0f;  // full cone angle in degrees (spot)
  // Fraction of the cone, from the rim inwards, over which the beam fades out (spot, 0..1).
  float spotSoftness = 0.35f;
  // The beam throws soft shadows (spot lights: the hand lamp). One spot casts them in a frame: of
  // those that ask, the one nearest the camera.
  bool shadows = false;

  // A failing bulb: 0 burns steadily; up to 1 it dims and drops out, now and then, ever more
  // deeply. flickerSpeed is about how many changes a second while it falters.
  float flicker = 0.0f;
  float flickerSpeed = 8.0f;
  // The intensity at that moment of the clock, seconds, with the flicker; lights flicker each on
  // their own, never in step. Never above `intensity`, never below 0.
  float IntensityAt(float timeSeconds) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
