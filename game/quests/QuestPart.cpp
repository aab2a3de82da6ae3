/*
 * Hides a step's scene objects until the step is wanted, then turns matching player events into
 * completions reported through the chapter's callback. Init and Activate first ask Usable, so a
 * step with a missing reference leaves its objects as the scene placed them. The event handlers do
 * not ask it: they compare the incoming object with the step's own reference. Where a step keeps a
 * completion flag, the flag is set before the callback runs, so the same event raised from inside
 * the callback finds the step complete and does nothing.
 */
#include "game/quests/QuestPart.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/quests/EventTrigger.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"
#include "game/world/InvolveMainDoor.h"
#include "game/world/PickUpComponent.h"

namespace game::QuestSystems {

namespace {

// Gives null both for an empty reference and for an object without a pick-up, so callers need one
// null test for either case.
ItemPtr ItemOf(const engine::Ref<engine::GameObject>& object) {
  engine::GameObject* go = object.get();
  PickUpComponent* pickUp = go ? go->GetComponent<PickUpComponent>() : nullptr;
  return pickUp ? pickUp->GetItem() : nullptr;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* go = object.get()) go->SetActive(active);
}

// A reference to an object that must carry a pick-up.
void NeedPickUp(std::vector<std::string>& missing, const engine::Ref<engine::GameObject>& object, const char* field) {
  if (!object)
    missing.emplace_back(field);
  else if (!object->GetComponent<PickUpComponent>())
    missing.push_back(std::string(field) + " (no pick-up on " + object->name() + ")");
}

}  // namespace

// Collects the references afresh on each call, so an object lost later also makes the step
// unusable. _reported is mutable because this const check must remember that it has logged; Init
// followed by Activate on a broken step gives one error, not two.
bool QuestPart::Usable() const {
  const std::vector<std::string> missing = MissingReferences();
  if (missing.empty()) return true;
  if (!_reported) {
    _reported = true;
    std::string list;
    // The separator goes before each name but the first: two missing references read
    // "SceneInvolve, KeyGameObject".
    for (const std::string& field : missing) list += (list.empty() ? "" : ", ") + field;
    engine::Log::Error("Quest step " + (_label.empty() ? std::string(Kind()) : _label) + " is missing " + list +
                       ": the step is skipped");
  }
  return false;
}

// PickUp ---------------------------------------------------------------------------------------

ItemPtr PickUp::Item() const { return ItemOf(SceneObject); }

std::vector<std::string> PickUp::MissingReferences() const {
  std::vector<std::string> missing;
  NeedPickUp(missing, SceneObject, "SceneObject");
  return missing;
}

void PickUp::Init() {
  if (Usable()) SetActive(SceneObject, false);
}

void PickUp::Activate() {
  if (Usable()) SetActive(SceneObject, true);
}

void PickUp::OnPickUp(PickUpComponent* pickUp, const Callback& callBack) {
  // A missing scene object has no item: nothing matches it.
  if (_pickUped || !pickUp || pickUp->GetItem() != Item()) return;
  _pickUped = true;
  engine::Log::Info("Pick up item oject:" + pickUp->GetItem()->Identificator());
  if (callBack) callBack();
}

// DoorKey --------------------------------------------------------------------------------------

ItemPtr DoorKey::Key() const { return ItemOf(KeyGameObject); }

std::vector<std::string> DoorKey::MissingReferences() const {
  std::vector<std::string> missing;
  if (!SceneInvolve) missing.emplace_back("SceneInvolve");
  NeedPickUp(missing, KeyGameObject, "KeyGameObject");
  return missing;
}

void DoorKey::Init() {
  if (!Usable()) return;
  // The door learns its key here, before the key object is hidden; Key() reads the item from that
  // object's pick-up.
  SceneInvolve->Init(Key(), NecessarySprites.get(), InvolveButtonSprite, InvolveAudio);
  SetActive(KeyGameObject, false);
}

void DoorKey::Activate() {
  if (!Usable()) return;
  SetActive(KeyGameObject, true);
  // The test keeps a door that is already shut from being operated; one left open is closed so
  // that the player has to use it again.
  if (SceneInvolve->IsOpened()) SceneInvolve->OpenCloseDoor();
}

void DoorKey::OnPickUp(PickUpComponent* pickUp, const Callback& callBack) {
  if (_pickUped || !pickUp || pickUp->GetItem() != Key()) return;
  _pickUped = true;
  engine::Log::Info("Door pick up key oject:" + pickUp->GetItem()->Identificator());
  if (callBack) callBack();
}

// Does not look at _pickUped: using the door completes this half even if the key was never taken.
// A chapter that needs both must test both flags.
void DoorKey::OnInvolve(InvolveComponent* involve, const Callback& callBack) {
  if (_involved || !involve || involve != SceneInvolve.get()) return;
  _involved = true;
  engine::Log::Info("Involve door object:" + involve->Identificator());
  if (callBack) callBack();
}

// Involve --------------------------------------------------------------------------------------

ItemPtr Involve::Required() const { return ItemOf(RequiredGameObject); }

std::vector<std::string> Involve::MissingReferences() const {
  std::vector<std::string> missing;
  if (!SceneInvolve) missing.emplace_back("SceneInvolve");
  NeedPickUp(missing, RequiredGameObject, "RequiredGameObject");
  return missing;
}

void Involve::Init() {
  if (!Usable()) return;
  // Same set-up as DoorKey, but with an empty audio, as this step has no sound of its own.
  SceneInvolve->Init(Required(), NecessarySprites.get(), InvolveButtonSprite, {});
  SetActive(RequiredGameObject, false);
}

void Involve::Activate() {
  if (Usable()) SetActive(RequiredGameObject, true);
}

void Involve::OnInvolve(InvolveComponent* involve, const Callback& callBack) {
  if (_involved || !involve || involve != SceneInvolve.get()) return;
  _involved = true;
  engine::Log::Info("Involve object:" + involve->Identificator());
  if (callBack) callBack();
}

// EventTriggerPart -----------------------------------------------------------------------------

std::vector<std::string> EventTriggerPart::MissingReferences() const {
  if (Trigger) return {};
  return {"Trigger"};
}

void EventTriggerPart::Init() {
  if (Usable()) Trigger->gameObject().SetActive(false);
}

void EventTriggerPart::Activate() {
  if (Usable()) Trigger->gameObject().SetActive(true);
}

// Calls back on every matching entry; a chapter that wants one reaction must keep track of that
// itself.
void EventTriggerPart::OnEventTriggerEnter(EventTrigger* eventTrigger, const Callback& callBack) {
  if (eventTrigger && eventTrigger == Trigger.get() && callBack) callBack();
}

void EventTriggerPart::OnEventTriggerExit(EventTrigger* eventTrigger, const Callback& callBack) {
  if (eventTrigger && eventTrigger == Trigger.get() && callBack) callBack();
}

// MainDoor -------------------------------------------------------------------------------------

std::vector<std::string> MainDoor::MissingReferences() const {
  std::vector<std::string> missing;
  NeedPickUp(missing, PickUp.SceneObject, "PickUp.SceneObject");
  if (!_mainDoor) missing.emplace_back("_mainDoor");
  return missing;
}

// The outer check already covers the nested pick-up's reference, so the nested step does not log a
// second error. A missing _mainDoor also leaves the pick-up unhidden.
void MainDoor::Init() {
  if (Usable()) PickUp.Init();
}

void MainDoor::Activate() {
  if (Usable()) PickUp.Activate();
}

// Compares identifiers rather than item pointers, so another pick-up whose item has the same
// identifier counts too. The flag set is this step's own; the nested PickUp keeps its separate
// flag unchanged.
void MainDoor::OnPickUp(PickUpComponent* pickUp, const Callback& callBack) {
  if (_pickUped || !pickUp) return;
  const ItemPtr required = PickUp.Item();
  if (!required || pickUp->GetItem()->Identificator() != required->Identificator()) return;
  _pickUped = true;
  engine::Log::Info("Main door: Pick up required oject:" + pickUp->GetItem()->Identificator());
  if (callBack) callBack();
}

void MainDoor::OnInvolve(InvolveComponent* involve, const Callback& callBack) {
  if (_involved || !involve || !_mainDoor || involve->Identificator() != _mainDoor->Identificator()) return;
  _involved = true;
  engine::Log::Info("Main door: Involve object:" + involve->Identificator());
  if (callBack) callBack();
}

// The item must be offered before the door is used, since the use follows at once. _involved is
// not set here but in OnInvolve, when the door's event arrives.
void MainDoor::RemoveLock(const ItemPtr& item) {
  if (!Usable()) return;
  _mainDoor->GetInvolvePermission(item);
  _mainDoor->Involve(true, nullptr);
}

}  // namespace game::QuestSystems
