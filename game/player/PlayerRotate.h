#pragma once
// Look control: the look pad turns the body left and right and the camera up and down, within 35
// degrees of the horizontal. While hidden the view stays level with the body. Scripted turns
// toward a point take the view over until they are done.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerRotate : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

  // Turns body and camera to look at the point, then calls back.
  void RotateTo(const engine::Vector3& point, std::function<void()> callback);
  // Turns the camera only (the head) to look at the point, then calls back.
  void RotateVerticalTo(const engine::Vector3& point, std::function<void()> callback);
  void CancelRotateTo();
  void LimitRotate(float x, float y);
  void UnlimitRotate() { _limited = false; }
  void ChangeRotateSpeed(float speed) { _rotationSpeed = speed; }

  bool IsLimited() const { return _limited; }
  bool IsRotatingTo() const { return _rotateTo; }

  engine::Ref<engine::GameObject> _camera;
  float _rotationSpeed = 3.25f;
  float _verticalAngelLimit = 35.0f;  // degrees above or below the horizontal

 private:
  engine::Routine RotateToRoutine(engine::Vector3 point, std::function<void()> callback);
  engine::Routine RotateVerticalToRoutine(engine::Vector3 point, std::function<void()> callback);
  engine::Transform* Camera() const;

  engine::Transform* _originTransform = nullptr;
  bool _limited = false;
  engine::Vector2 _limitAngels{0.0f};
  engine::Vector3 _preLimitDirection{0.0f};
  bool _rotateTo = false;
  engine::RoutineHandle _rotateRoutine;
};

}  // namespace game
