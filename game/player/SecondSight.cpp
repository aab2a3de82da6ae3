/*
 * Runs the quest hint from offer to clean-up. AvalibleFindObjects puts a helper on the quest's
 * objects and offers the button, which is shown only once the task list has been opened too.
 * Pressing it runs Outline, which spends the hint and tells the quest system; the marking itself
 * is done by AddOutlineObj and SetOutlineObjects. A helper listens for its object being used or
 * picked up and then calls SecondSight::UnOutline, which clears the whole list of marks.
 */
#include "game/player/SecondSight.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/quests/QuestSystem.h"
#include "game/ui/PointersController.h"
#include "game/ui/UIController.h"
#include "game/world/InvolveComponent.h"
#include "game/world/PickUpComponent.h"

namespace game {

namespace {

SecondSightHelper* HelperOf(engine::GameObject* object) {
  return object ? object->GetComponent<SecondSightHelper>() : nullptr;
}

// A helper whose removal was asked for this frame is gone already as far as the hint goes.
SecondSightHelper* LiveHelperOf(engine::GameObject* object) {
  SecondSightHelper* helper = HelperOf(object);
  return helper && !helper->IsDestroying() ? helper : nullptr;
}

}  // namespace

void SecondSight::Awake() {
  InitSingelton();
  DisableOutlining();
}

void SecondSight::AvalibleFindObjects() {
  _avalibleFindObjects = true;
  auto* quests = QuestSystem::Instance();
  const QuestSystem::Quest* quest = quests ? quests->CurrentQuest() : nullptr;
  if (quest && quest->CurrentFindingObjs())
    for (const auto& ref : *quest->CurrentFindingObjs())
      if (engine::GameObject* object = ref.get(); object && !LiveHelperOf(object)) object->AddComponent<SecondSightHelper>();
  ActivateSecondSightButton();
}

void SecondSight::ActivateSecondSightButton() {
  // The two conditions can come true in either order, so AvalibleFindObjects and OnOpenTaskManager
  // both call this and the later one shows the button.
  if (!_avalibleFindObjects || !_avalibleRewardVideo) return;
  if (auto* ui = UIController::Instance()) ui->ActivateSecondSightButton();
}

void SecondSight::DeactivateSecondSightButton() {
  if (auto* ui = UIController::Instance()) ui->DeactivateSecondSightButton();
}

void SecondSight::OnOpenTaskManager() {
  engine::Log::Warning("Reward available");
  _avalibleRewardVideo = true;
  ActivateSecondSightButton();
}

void SecondSight::Outline() {
  engine::Log::Info("watch ads and show hit");
  OnRewardWatched();
  DeactivateSecondSightButton();
}

void SecondSight::OnRewardWatched() {
  engine::Log::Info("SS: watched ad");
  // Opening the task list again will not bring the button back until AvalibleFindObjects sets this
  // flag.
  _avalibleFindObjects = false;
  if (auto* quests = QuestSystem::Instance()) quests->UseSecondSight();
}

void SecondSight::AddOutlineObj(const std::vector<engine::Ref<engine::GameObject>>& objects) {
  // Copied: outlining may be asked for the very list it is handed.
  const std::vector<engine::Ref<engine::GameObject>> list = objects;
  for (const auto& ref : list) SetOutlineObjects(ref.get());
}

void SecondSight::SetOutlineObjects(engine::GameObject* object) {
  if (!object) return;
  // One mark per object: a helper holds a single pointer, so a second would overwrite the first,
  // which DestroyPointer could then no longer reach.
  if (std::any_of(_objs.begin(), _objs.end(), [object](const auto& ref) { return ref.get() == object; })) return;
  _objs.emplace_back(object);
  auto* pointers = PointersController::Instance();
  Pointer* pointer = pointers ? pointers->CreatePointer(object) : nullptr;
  // Reuses the helper from AvalibleFindObjects, but passes over one being destroyed, since its
  // OnDestroy would delete the new pointer.
  SecondSightHelper* helper = LiveHelperOf(object);
  if (!helper) helper = object->AddComponent<SecondSightHelper>();
  helper->AddPointer(pointer);
}

void SecondSight::UnOutline(engine::GameObject* object) {
  if (SecondSightHelper* helper = LiveHelperOf(object)) {
    helper->DestroyPointer();
    engine::Destroy(helper);
    _avalibleFindObjects = false;
  }
  DisableOutlining();
}

void SecondSight::DisableOutlining() {
  // Uses HelperOf, not LiveHelperOf, so a helper awaiting removal gives up its pointer too. The
  // helpers themselves stay and keep listening.
  for (const auto& ref : _objs)
    if (SecondSightHelper* helper = HelperOf(ref.get())) helper->DestroyPointer();
  _objs.clear();
}

std::vector<engine::GameObject*> SecondSight::Marked() const {
  std::vector<engine::GameObject*> out;
  for (const auto& ref : _objs)
    if (engine::GameObject* object = ref.get()) out.push_back(object);
  return out;
}

void SecondSightHelper::Awake() {
  _involve = engine::Ref<InvolveComponent>(GetComponent<InvolveComponent>());
  _pickUp = engine::Ref<PickUpComponent>(GetComponent<PickUpComponent>());
  if (auto* involve = _involve.get()) involve->OnInvolved.Subscribe([this] { UnOutline(); }, this);
  if (auto* pickUp = _pickUp.get()) pickUp->OnPickuped.Subscribe([this] { UnOutline(); }, this);
}

void SecondSightHelper::OnDestroy() {
  // The handlers capture this, so they must be gone before the helper is.
  if (auto* involve = _involve.get()) involve->OnInvolved.UnsubscribeOwner(this);
  if (auto* pickUp = _pickUp.get()) pickUp->OnPickuped.UnsubscribeOwner(this);
  DestroyPointer();
}

void SecondSightHelper::UnOutline() {
  // An event arriving after removal was asked for must not clear marks set since.
  if (IsDestroying()) return;
  if (auto* sight = SecondSight::Instance()) sight->UnOutline(&gameObject());
  // Matters when there is no SecondSight; otherwise the pointer is normally gone already and this
  // does nothing.
  DestroyPointer();
}

void SecondSightHelper::DestroyPointer() {
  if (Pointer* pointer = _pointer.get())
    if (auto* pointers = PointersController::Instance()) pointers->DeletePointer(pointer);
  _pointer.reset();
}

void SecondSightHelper::AddPointer(Pointer* pointer) { _pointer = engine::Ref<Pointer>(pointer); }

}  // namespace game
