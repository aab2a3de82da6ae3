/*
 * Runs a hinged door. Involve checks permission, jam and swing, drops the lock of a closed door
 * and calls OpenCloseDoor, which flips _isOpened and plays one clip in either direction.
 * RefreshPassage and RefreshSight derive the doorway and the portal from that state. LateUpdate
 * repeats both, so changes that refresh nothing themselves, such as Jam, still get through.
 */
#include "game/world/InvolveDoor.h"

#include "engine/anim/Animation.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Random.h"
#include "engine/graphics/VisibilityRoom.h"
#include "engine/nav/NavDoorway.h"
#include "game/core/PlayerNoize.h"
#include "game/world/AnimatedObject.h"
#include "game/world/InvolveLock.h"

namespace game {

InvolveDoor::InvolveDoor() = default;
InvolveDoor::InvolveDoor(const InvolveDoor& other) = default;
InvolveDoor::~InvolveDoor() = default;

void InvolveDoor::Awake() {
  _swing = engine::Ref<engine::Animation>(GetComponentInChildren<engine::Animation>(true));
  _audio = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
  _doorway = engine::Ref<engine::NavDoorway>(GetComponentInChildren<engine::NavDoorway>(true));
  _sight = engine::Ref<engine::VisibilityPortal>(GetComponentInChildren<engine::VisibilityPortal>(true));
  if (_swing) _swing->playAutomatically = false;
  InvolveComponent::Awake();
  // Comes after the base Awake because the passage depends on the permission that Init sets.
  RefreshPassage();
  RefreshSight();
}

void InvolveDoor::LateUpdate() {
  RefreshPassage();
  RefreshSight();
}

void InvolveDoor::RefreshSight() {
  // A closing door has _isOpened false as soon as the swing starts, so the swing test keeps the
  // portal open until the leaf has shut.
  if (engine::VisibilityPortal* portal = _sight.get()) portal->open = _isOpened || IsSwinging();
}

void InvolveDoor::RefreshPassage() {
  if (!_doorway) return;
  const bool enemyMayOpen = HaveInvolvePermission() && !HaveLock() && !jam;
  const int passage = (_isOpened || enemyMayOpen) ? 1 : 0;
  // Only changes reach the doorway. _passage starts at -1, so the first call gets through whatever
  // the result; jamming a closed, usable door without a lock later turns 1 into 0 and is passed on
  // once.
  if (passage == _passage) return;
  _passage = passage;
  _doorway->SetPassable(passage == 1);
}

void InvolveDoor::SetLock(InvolveLock* lock) {
  _lock = engine::Ref<InvolveLock>(lock);
  RefreshPassage();
}

bool InvolveDoor::IsSwinging() const { return _swing && _swing->IsPlaying(); }

void InvolveDoor::Involve(bool makeNoize, Callback callback) {
  // A use during the swing is dropped because OpenCloseDoor would restart the clip from one of its
  // ends and make the leaf jump.
  if (!HaveInvolvePermission() || jam || IsSwinging()) return;
  if (!_isOpened) {
    RemoveLock();
    RunInvolveAnimation();
  }
  OpenCloseDoor();
  if (_audio) {
    // _isOpened has already flipped here, so an opening door picks _openDoorAudio. A non-empty
    // _openDoorAudios serves both directions and the single clips are then ignored.
    if (!_openDoorAudios.empty()) {
      _audio->PlayOneShot(_openDoorAudios[engine::Random::Range(0, static_cast<int>(_openDoorAudios.size()))]);
    } else if (const Clip& clip = _isOpened ? _openDoorAudio : _closeDoorAudio) {
      _audio->PlayOneShot(clip);
    }
  }
  if (callback) StartRoutine(CallLater(1.0f, std::move(callback)));
  if (makeNoize) PlayerNoize::MakeNoize(true);
  engine::Log::Warning("DOOR IS INVOLVED AND NOW EVENT WILL FIRE");
  OnInvoledEvent();
}

bool InvolveDoor::GetInvolvePermission(const ItemPtr& item) {
  if (jam) return false;
  const bool accepted = InvolveComponent::GetInvolvePermission(item);
  RefreshPassage();
  return accepted;
}

void InvolveDoor::RemoveLock() {
  // Permission is only ever withheld for a required item: granting it is accepting that item.
  if (!HaveInvolvePermission()) InvolveComponent::GetInvolvePermission(RequiredItem());
  if (InvolveLock* lock = _lock.get()) {
    // Involve delays the removal of the lock component by a second, so the pointer still serves
    // for FallOff.
    lock->Involve(true, nullptr);
    lock->FallOff();
  }
  // The lock stays a lock until it has fallen; the reference goes empty with it.
  RefreshPassage();
}

void InvolveDoor::HandLock(engine::GameObject& lockTemplate) {
  SpawnLock(lockTemplate, _lockSpawnPoint ? &_lockSpawnPoint->transform() : nullptr);
}

void InvolveDoor::SpawnLock(engine::GameObject& lockTemplate, engine::Transform* parent) {
  if (!parent) {
    engine::Log::Info("No lock spawn point: " + gameObject().name());
    return;
  }
  engine::GameObject* copy = engine::Instantiate(lockTemplate, parent);
  copy->transform().SetLocalPosition(engine::Vector3(0.0f));
  copy->transform().SetLocalScale(engine::Vector3(1.0f));
  copy->transform().SetLocalRotation(engine::Quat::identity);
  SetLock(copy->GetComponent<InvolveLock>());
}

// With a clip of 2 seconds and _speed 1, opening runs from time 0 at speed 1, and closing from
// time 2 at speed -1. _speed has to be positive, since the sign of the state's speed is read again
// after Stop to choose the starting end.
void InvolveDoor::OpenCloseDoor() {
  if (_swing) {
    if (engine::AnimationState* state = _swing->DefaultState()) {
      if (_isOpened) {
        state->time = state->length();
        state->speed = -_speed;
      } else {
        state->time = 0.0f;
        state->speed = _speed;
      }
    }
  }
  _isOpened = !_isOpened;
  if (_swing) {
    _swing->Stop(_swing->DefaultState() ? _swing->DefaultState()->name : std::string());
    // Stop() rewinds: put the time back where the swing starts.
    if (engine::AnimationState* state = _swing->DefaultState()) state->time = state->speed < 0.0f ? state->length() : 0.0f;
    _swing->Play();
  }
  RefreshPassage();
}

// Skips the permission, jam and lock checks and leaves a lock hanging. The event fires before the
// flip, so listeners still see IsOpened as false, whereas after Involve they see the new state.
void InvolveDoor::OpenDoor() {
  if (_isOpened) return;
  OnInvoledEvent();
  OpenCloseDoor();
}

void InvolveDoor::CloseDoor() {
  if (_isOpened) OpenCloseDoor();
}

void InvolveDoor::RunInvolveAnimation() {
  if (AnimatedObject* extra = _animatedObject.get()) extra->Play();
}

void InvolveDoor::SetAnimatedObject(AnimatedObject* animated) { _animatedObject = engine::Ref<AnimatedObject>(animated); }

// The callback is taken by value so that the coroutine keeps its own copy through the wait.
engine::Routine InvolveDoor::CallLater(float seconds, Callback callback) {
  co_await engine::Wait(seconds);
  callback();
}

}  // namespace game
