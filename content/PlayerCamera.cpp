#include "content/PlayerCamera.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/ScreenEffects.h"

namespace content {

engine::ScreenEffects* AddPlayerCamera(engine::GameObject& cameraObject) {
  cameraObject.SetTag(engine::Camera::kMainCameraTag);
  auto* camera = cameraObject.AddComponent<engine::Camera>();
  // Close enough for the hands, far enough for the longest room.
  camera->nearClipPlane = 0.05f;
  camera->farClipPlane = 60.0f;
  return cameraObject.AddComponent<engine::ScreenEffects>();
}

}  // namespace content
