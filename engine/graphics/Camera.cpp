/*
 * Turns a camera's pose and lens settings into view and projection matrices, and converts points
 * between world, viewport and screen. Nothing is cached, so each call sees the current transform
 * and screen size. Enabled cameras are listed in the graphics world, where main() searches for
 * one.
 */
#include "engine/graphics/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/graphics/GraphicsWorld.h"

namespace engine {

Camera* Camera::main() {
  Engine* engine = Engine::CurrentOrNull();
  if (!engine) return nullptr;
  Camera* best = nullptr;
  for (Camera* c : engine->System<GraphicsWorld>().cameras()) {
    if (!best) {
      best = c;
      continue;
    }
    const bool cMain = c->CompareTag(kMainCameraTag), bestMain = best->CompareTag(kMainCameraTag);
    // A tagged camera beats an untagged one whatever their depths. Between equals the lower depth
    // wins, and a tie keeps the one listed first.
    if ((cMain && !bestMain) || (cMain == bestMain && c->depth < best->depth)) best = c;
  }
  return best;
}

int Camera::pixelWidth() const { return GraphicsWorld::Current().screenWidth(); }
int Camera::pixelHeight() const { return GraphicsWorld::Current().screenHeight(); }
float Camera::aspect() const { return static_cast<float>(pixelWidth()) / static_cast<float>(pixelHeight()); }

Matrix4 Camera::worldToCameraMatrix() const {
  const Transform& t = transform();
  const Vector3 eye = t.position();
  // Built from position and directions only, so the object's scale does not affect the view.
  return glm::lookAtLH(eye, eye + t.forward(), t.up());
}

Matrix4 Camera::projectionMatrix() const {
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect(), nearClipPlane, farClipPlane);
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
  const Vector4 view = worldToCameraMatrix() * Vector4(world, 1.0f);
  const Vector4 clip = projectionMatrix() * view;
  // A point exactly in the camera's plane has no picture position; keep it finite.
  const float w = std::fabs(clip.w) < 1.0e-6f ? 1.0e-6f : clip.w;
  // Maps clip range -1 to 1 onto 0 to 1. The z is the distance along forward, negative for points
  // behind the camera.
  return {clip.x / w * 0.5f + 0.5f, clip.y / w * 0.5f + 0.5f, view.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector3 v = WorldToViewportPoint(world);
  return {v.x * static_cast<float>(pixelWidth()), v.y * static_cast<float>(pixelHeight()), v.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const Vector2 ndc{screen.x / static_cast<float>(pixelWidth()) * 2.0f - 1.0f,
                    screen.y / static_cast<float>(pixelHeight()) * 2.0f - 1.0f};
  const float tanHalf = std::tan(glm::radians(fieldOfView) * 0.5f);
  // The point one unit ahead under that pixel. With a 60 degree field of view tanHalf is about
  // 0.577, so at 16:9 the right edge lies at x of about 1.03.
  const Vector3 local{ndc.x * tanHalf * aspect(), ndc.y * tanHalf, 1.0f};
  const Transform& t = transform();
  // The ray starts at the eye, not on the near plane.
  return {t.position(), Normalized(t.TransformDirection(local))};
}

void Camera::OnEnable() { GraphicsWorld::Add(GraphicsWorld::Current().cameras_, this); }
void Camera::OnDisable() { GraphicsWorld::Remove(GraphicsWorld::Current().cameras_, this); }

}  // namespace engine
