#pragma once
// A hinged door: swings open and shut by playing its object's single clip forwards or
// backwards, may carry a lock that falls off when the door is first opened, may wait for an
// item, and can be jammed by the player so that nobody can move it.
//
// The door also tells the navigation mesh whether the enemy may pass: its doorway (a
// NavDoorway among its children) is open to paths while the door stands open, or while the
// enemy could open it (usable, no lock, not jammed). A door the enemy may not open is a wall to
// its paths. A visibility portal among its children is open to sight only while the leaf is
// open or swinging: what lies behind a shut door is not drawn.
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "game/world/InvolveComponent.h"

namespace engine {
class Animation;
class GameObject;
class Transform;
class AudioClip;
class AudioSource;
class NavDoorway;
class VisibilityPortal;
}  // namespace engine

namespace game {

class AnimatedObject;
class InvolveLock;

class InvolveDoor : public InvolveComponent {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  InvolveDoor();
  InvolveDoor(const InvolveDoor& other);
  ~InvolveDoor() override;

  void Awake() override;
  void LateUpdate() override;

  // Without permission, jammed, or while the swing still plays: nothing at all. Otherwise a
  // closed door drops its lock and opens, an open one closes; a sound plays; `callback` runs
  // one second later; the player's noise is made when `makeNoize`.
  void Involve(bool makeNoize, Callback callback) override;
  // Refuses every item while jammed.
  bool GetInvolvePermission(const ItemPtr& item) override;
  bool IsJammed() const override { return jam; }

  void Jam() { jam = true; }
  void Wedge() { jam = false; }
  // Grants permission; a lock hanging on the door is used so that it falls off.
  void RemoveLock();
  void ChangeSpeed(float speed) { _speed = speed; }
  // Hangs a copy of `lockTemplate` on the lock spawn point and makes it the door's lock.
  void HandLock(engine::GameObject& lockTemplate);
  // Used by events bound in the scene (a keypad's success): a loud use.
  void OuterInvolve() { Involve(true, nullptr); }
  // Toggles without any check.
  void OpenCloseDoor();
  void OpenDoor();
  void CloseDoor();
  // Plays the door's extra prop animation (a falling plank...), when it has one.
  void RunInvolveAnimation();
  void SetAnimatedObject(AnimatedObject* animated);

  bool IsOpened() const { return _isOpened; }
  bool Jamed() const { return jam; }
  bool HaveLock() const { return static_cast<bool>(_lock); }
  InvolveLock* Lock() const { return _lock.get(); }
  // Hangs `lock` on the door (scene set-up, or a spawned lock).
  void SetLock(InvolveLock* lock);
  // Whether the swing clip is still playing.
  bool IsSwinging() const;

  // Scene data.
  engine::Ref<engine::GameObject> _lockSpawnPoint;
  std::vector<Clip> _openDoorAudios;
  Clip _openDoorAudio;
  Clip _closeDoorAudio;
  float _speed = 1.0f;

 private:
  engine::Routine CallLater(float seconds, Callback callback);
  void SpawnLock(engine::GameObject& lockTemplate, engine::Transform* parent);
  void RefreshPassage();
  void RefreshSight();

  bool _isOpened = false;
  engine::Ref<InvolveLock> _lock;
  bool jam = false;
  engine::Ref<engine::Animation> _swing;
  engine::Ref<engine::AudioSource> _audio;
  engine::Ref<engine::NavDoorway> _doorway;
  engine::Ref<engine::VisibilityPortal> _sight;
  engine::Ref<AnimatedObject> _animatedObject;
  int _passage = -1;  // what the doorway was last told: -1 nothing yet, 0 closed, 1 open
};

}  // namespace game
