/*
 * Runs a hiding place as a two-state switch on `_hidedSome`. Hide and UnHide work the door and the
 * collider here and leave moving the player, the camera and the controls to PlayerController,
 * which gets this object and asks it for the in and out points. The order of door, collider and
 * player differs between the two ways, so that the player does not stand inside a solid collider.
 */
#include "game/player/HideComponent.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/player/PlayerController.h"
#include "game/progress/Keys.h"

namespace game {

void HideComponent::Start() {
  _collider = engine::Ref<engine::Collider>(GetComponent<engine::Collider>());
  // The door of a locker or the cover of a bed: the object's animator or its first child's.
  _monoHelper.Init(gameObject());
}

// Null when no point is set; PlayerController then leaves the player where they are. HideOutPoint
// keeps the same rule.
engine::Transform* HideComponent::HideInPoint() const {
  auto* go = _hideInPoint.get();
  return go ? &go->transform() : nullptr;
}

engine::Transform* HideComponent::HideOutPoint() const {
  auto* go = _HideOutPoint.get();
  return go ? &go->transform() : nullptr;
}

void HideComponent::Hide(engine::Transform& player) {
  // A second call while occupied changes nothing, so the place holds one player and the
  // achievement is not checked again.
  if (_hidedSome) return;
  _hidedTransform = engine::Ref<engine::GameObject>(&player.gameObject());
  DoorAnim(true, 1.0f);
  // Must precede the controller's Hide, which teleports the player into this collider's space.
  if (auto* collider = _collider.get()) collider->SetIsTrigger(true);
  if (auto* controller = PlayerController::Instance()) controller->Hide(this);
  _hidedSome = true;
  CheckAchievemnt();
}

void HideComponent::UnHide() {
  if (!_hidedSome) return;
  DoorAnim(false, 1.0f);
  if (auto* controller = PlayerController::Instance()) controller->UnHide();
  _hidedTransform.reset();
  _hidedSome = false;
  // Made solid last, after the controller has moved the player to the way out.
  if (auto* collider = _collider.get()) collider->SetIsTrigger(false);
}

void HideComponent::DoorAnim(bool close, float speed) {
  auto* animator = _monoHelper._animator.get();
  if (!animator) return;
  animator->speed = speed;
  animator->SetBool("Hide", close);
}

void HideComponent::BadAnim(float speed) {
  auto* bed = _bad.get();
  if (!bed) return;
  bed->speed = speed;
  bed->SetTrigger("Up");
}

// Records this kind as used, then reports how many kinds have been used so far. Storing the same
// name again adds no key, so a second visit to one kind leaves the count alone; with the bed and
// table keys present the progress is 2. Nothing is stored once the achievement is complete.
void HideComponent::CheckAchievemnt() {
  auto* achievements = AchievementsSystem::Instance();
  if (!achievements || achievements->GetAchiementCompletness(Achievements::AchievementID::InvisibleMan)) return;
  engine::Prefs::SetInt(NameOf(_hidenName), 1);
  int kinds = 0;
  // Presence of the key is what counts, not its value.
  for (auto key : {keys::HidBed, keys::HidTable, keys::HidShelf}) kinds += engine::Prefs::HasKey(key) ? 1 : 0;
  achievements->ChangeCompletness(Achievements::AchievementID::InvisibleMan, kinds);
}

}  // namespace game
