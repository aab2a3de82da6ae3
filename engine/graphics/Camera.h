#pragma once
// A view into the world from its object's transform, looking along +Z with +Y up and +X to the right.
// Screen points are pixels with the origin at the bottom left, y up; their z is the distance in
// front of the camera, in metres (negative behind it).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class Camera : public Component {
 public:
  float fieldOfView = 60.0f;  // vertical, degrees
  float nearClipPlane = 0.05f;
  float farClipPlane = 60.0f;
  Vector4 clearColor{0.0f, 0.0f, 0.0f, 1.0f};
  // Of several enabled cameras, the main one is the lowest depth tagged "MainCamera", else the lowest depth.
  float depth = 0.0f;

  static constexpr const char* kMainCameraTag = "MainCamera";
  // The current engine's main camera, or null.
  static Camera* main();

  int pixelWidth() const;
  int pixelHeight() const;
  float aspect() const;

  Matrix4 worldToCameraMatrix() const;
  Matrix4 projectionMatrix() const;

  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // Viewport points run 0..1 across the picture instead of pixels.
  Vector3 WorldToViewportPoint(const Vector3& world) const;
  Ray ScreenPointToRay(const Vector2& screen) const;

  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
