#pragma once
// A hiding place: a bed, a locker or a table. While the player is inside, its collider is a
// trigger (the player stands within it) and the player cannot walk, sprint or use the lamp.
#include "engine/core/Component.h"
#include "game/core/Enums.h"
#include "game/core/MonoHelper.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace engine {
class Animator;
class Collider;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class HideComponent : public engine::Component {
 public:
  HideComponent() = default;
  explicit HideComponent(HidenObjectName kind) : _hidenName(kind) {}

  void Start() override;

  void Hide(engine::Transform& player);
  void UnHide();
  // Closes (true) or opens the furniture's door, if it has an animation controller.
  void DoorAnim(bool close, float speed);
  // Lifts the bed (beds only).
  void BadAnim(float speed);
  void CheckAchievemnt();

  engine::Transform* HideInPoint() const;
  engine::Transform* HideOutPoint() const;
  bool HidedSome() const { return _hidedSome; }
  HidenObjectName HidenName() const { return _hidenName; }

  // Scene references.
  engine::Ref<engine::GameObject> _hideInPoint;
  engine::Ref<engine::GameObject> _HideOutPoint;
  engine::Ref<engine::Animator> _bad;
  HidenObjectName _hidenName = HidenObjectName::Bad;

 private:
  engine::Ref<engine::GameObject> _hidedTransform;
  bool _hidedSome = false;
  engine::Ref<engine::Collider> _collider;
  MonoHelper _monoHelper;
};

}  // namespace game
