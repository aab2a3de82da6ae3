#include "game/player/PlayerRotate.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/InputAxes.h"

namespace game {

namespace {
// Euler angles come back in [0, 360); the look works with signed angles.
float Signed(float degrees) { return engine::Mathf::WrapAngle(degrees); }
// The pitch (positive looks down, as the camera's x rotation does) of a direction.
float PitchOf(const engine::Vector3& direction) {
  const engine::Vector3 d = engine::Normalized(direction);
  return -std::asin(std::clamp(d.y, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}
}  // namespace

void PlayerRotate::Awake() { _originTransform = &transform(); }

engine::Transform* PlayerRotate::Camera() const {
  auto* camera = _camera.get();
  return camera ? &camera->transform() : nullptr;
}

void PlayerRotate::Update() {
  engine::Transform* camera = Camera();
  if (_rotateTo || !camera) return;
  const float h = engine::InputAxes::Get("H");
  const float y = engine::InputAxes::Get("Y");
  const float dt = engine::Time::deltaTime();

  const engine::Vector3 cameraEuler = camera->localEulerAngles();
  const engine::Vector3 bodyEuler = _originTransform->localEulerAngles();
  const float currentPitch = Signed(cameraEuler.x);
  float pitch = currentPitch - y * dt * _rotationSpeed;
  const float yaw = bodyEuler.y + h * dt * _rotationSpeed;
  if (std::fabs(Signed(pitch)) > _verticalAngelLimit) pitch = currentPitch;
  if (_limited) pitch = Signed(bodyEuler.x);

  _originTransform->SetLocalEulerAngles({bodyEuler.x, yaw, 0.0f});
  camera->SetLocalEulerAngles({pitch, cameraEuler.y, cameraEuler.z});
}

void PlayerRotate::RotateTo(const engine::Vector3& point, std::function<void()> callback) {
  CancelRotateTo();
  _rotateTo = true;
  _rotateRoutine = StartRoutine(RotateToRoutine(point, std::move(callback)));
}

void PlayerRotate::RotateVerticalTo(const engine::Vector3& point, std::function<void()> callback) {
  CancelRotateTo();
  _rotateTo = true;
  _rotateRoutine = StartRoutine(RotateVerticalToRoutine(point, std::move(callback)));
}

void PlayerRotate::CancelRotateTo() {
  _rotateTo = false;
  StopRoutine(_rotateRoutine);
}

void PlayerRotate::LimitRotate(float x, float y) {
  _limitAngels = {x, y};
  _preLimitDirection = _originTransform->forward();
  _limited = true;
}

engine::Routine PlayerRotate::RotateToRoutine(engine::Vector3 point, std::function<void()> callback) {
  engine::Transform& body = *_originTransform;
  const engine::Vector3 bodyPosition = body.position();
  const engine::Vector3 flatTarget{point.x, bodyPosition.y, point.z};
  const engine::Vector3 bodyDirection = engine::Normalized(flatTarget - bodyPosition);
  const engine::Quaternion bodyTarget = engine::Quat::LookRotation(bodyDirection);
  engine::Transform* camera = Camera();
  const float targetPitch = camera ? PitchOf(point - camera->position()) : 0.0f;
  const engine::Quaternion cameraTarget = engine::Quat::Euler(targetPitch, 0.0f, 0.0f);
  for (;;) {
    const float facing = glm::dot(body.forward(), bodyDirection);
    if (facing >= 0.99f) break;
    const float t = engine::Time::deltaTime() * 4.0f;
    body.SetRotation(engine::Quat::Slerp(body.rotation(), bodyTarget, t));
    if ((camera = Camera())) camera->SetLocalRotation(engine::Quat::Slerp(camera->localRotation(), cameraTarget, t));
    co_await engine::NextFrame();
  }
  _rotateTo = false;
  if (callback) callback();
}

engine::Routine PlayerRotate::RotateVerticalToRoutine(engine::Vector3 point, std::function<void()> callback) {
  engine::Transform* camera = Camera();
  if (!camera) {
    _rotateTo = false;
    co_return;
  }
  const engine::Quaternion cameraTarget = engine::Quat::Euler(PitchOf(point - camera->position()), 0.0f, 0.0f);
  const engine::Vector3 targetForward = cameraTarget * engine::Vec3::forward;
  for (;;) {
    camera = Camera();
    if (!camera) break;
    // Only the head turns, so the turn ends once the camera has the point's pitch: a point off to
    // the side of the body is never straight ahead of the camera, and the body's forward does not
    // move at all, so a test on either would never end (and the look pad would stay dead).
    const float facing = glm::dot(camera->localRotation() * engine::Vec3::forward, targetForward);
    if (facing >= 0.99f) break;
    camera->SetLocalRotation(engine::Quat::Slerp(camera->localRotation(), cameraTarget, engine::Time::deltaTime() * 4.0f));
    co_await engine::NextFrame();
  }
  _rotateTo = false;
  if (callback) callback();
}

}  // namespace game
