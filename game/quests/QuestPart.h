#pragma once
// The reusable steps a chapter is built from. A chapter hands every player event to each of its
// steps; a step matches the object by identity, and when the event completes it (once: its flag
// only ever goes from false to true) it logs and calls the chapter's callback.
//
//   PickUp           completes when its pick-up is taken
//   DoorKey          a key and its door: taking the key, and using the door, complete separately
//   Involve          an interactable that needs an item: completes when used
//   EventTriggerPart a trigger volume: every entry (and exit) calls back, no flag
//   MainDoor         the pick-up for a main-door lock, and the main door itself
//
// Init puts the step's objects into their hidden or locked state, Activate makes them available.
// A step whose scene objects are missing is a mistake of the level: it logs one error naming
// itself and the missing reference, and stays inert for the rest of the level.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "game/localization/LocalizatedAudio.h"
#include "game/quests/EventTrigger.h"
#include "game/ui/SpriteAnimationController.h"
#include "game/world/InvolveComponent.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"
#include "game/world/InvolveMainDoor.h"
#include "game/world/Item.h"
#include "game/world/PickUpComponent.h"

namespace game {
class HideComponent;
}  // namespace game

namespace game::QuestSystems {

using Callback = std::function<void()>;

class QuestPart {
 public:
  virtual ~QuestPart() = default;

  virtual void Init() {}
  virtual void Activate() {}
  virtual void OnPickUp(PickUpComponent* /*pickUp*/, const Callback& /*callBack*/) {}
  virtual void OnInvolve(InvolveComponent* /*involve*/, const Callback& /*callBack*/) {}
  virtual void OnHide(HideComponent* /*hide*/, const Callback& /*callBack*/) {}
  virtual void OnEventTriggerEnter(EventTrigger* /*eventTrigger*/, const Callback& /*callBack*/) {}
  virtual void OnEventTriggerExit(EventTrigger* /*eventTrigger*/, const Callback& /*callBack*/) {}

  // The step kind's name ("PickUp", "DoorKey", ...).
  virtual const char* Kind() const = 0;
  // The references the step cannot work without that are missing, by field name.
  virtual std::vector<std::string> MissingReferences() const = 0;
  // The completion flags, by field name, for the state dump.
  virtual std::vector<std::pair<std::string, bool>> Flags() const { return {}; }

  // Who the step is in messages: its chapter and field ("ChapterOne._officeDoor").
  std::string _label;

 protected:
  // False (after logging once) while a reference is missing.
  bool Usable() const;

 private:
  mutable bool _reported = false;
};

class PickUp : public QuestPart {
 public:
  void Init() override;
  void Activate() override;
  void OnPickUp(PickUpComponent* pickUp, const Callback& callBack) override;
  const char* Kind() const override { return "PickUp"; }
  std::vector<std::string> MissingReferences() const override;
  std::vector<std::pair<std::string, bool>> Flags() const override { return {{"_pickUped", _pickUped}}; }

  // The item of SceneObject's pick-up; null without one.
  ItemPtr Item() const;
  bool PickUped() const { return _pickUped; }

  engine::Ref<engine::GameObject> SceneObject;

 private:
  bool _pickUped = false;
};

class DoorKey : public QuestPart {
 public:
  void Init() override;
  void Activate() override;
  void OnPickUp(PickUpComponent* pickUp, const Callback& callBack) override;
  void OnInvolve(InvolveComponent* involve, const Callback& callBack) override;
  const char* Kind() const override { return "DoorKey"; }
  std::vector<std::string> MissingReferences() const override;
  std::vector<std::pair<std::string, bool>> Flags() const override {
    return {{"_involved", _involved}, {"_pickUped", _pickUped}};
  }

  ItemPtr Key() const;
  bool Involved() const { return _involved; }
  bool PickUped() const { return _pickUped; }

  LocalizatedAudio InvolveAudio;
  std::shared_ptr<const engine::Sprite> InvolveButtonSprite;
  engine::Ref<SpriteAnimationController> NecessarySprites;
  engine::Ref<InvolveDoor> SceneInvolve;
  engine::Ref<engine::GameObject> KeyGameObject;

 private:
  bool _involved = false;
  bool _pickUped = false;
};

class Involve : public QuestPart {
 public:
  void Init() override;
  void Activate() override;
  void OnInvolve(InvolveComponent* involve, const Callback& callBack) override;
  const char* Kind() const override { return "Involve"; }
  std::vector<std::string> MissingReferences() const override;
  std::vector<std::pair<std::string, bool>> Flags() const override { return {{"_involved", _involved}}; }

  ItemPtr Required() const;
  bool Involved() const { return _involved; }

  std::shared_ptr<const engine::Sprite> InvolveButtonSprite;
  engine::Ref<SpriteAnimationController> NecessarySprites;
  engine::Ref<InvolveComponent> SceneInvolve;
  engine::Ref<engine::GameObject> RequiredGameObject;

 private:
  bool _involved = false;
};

class EventTriggerPart : public QuestPart {
 public:
  void Init() override;
  void Activate() override;
  void OnEventTriggerEnter(EventTrigger* eventTrigger, const Callback& callBack) override;
  void OnEventTriggerExit(EventTrigger* eventTrigger, const Callback& callBack) override;
  const char* Kind() const override { return "EventTriggerPart"; }
  std::vector<std::string> MissingReferences() const override;

  engine::Ref<EventTrigger> Trigger;
};

class MainDoor : public QuestPart {
 public:
  void Init() override;
  void Activate() override;
  void OnPickUp(PickUpComponent* pickUp, const Callback& callBack) override;
  void OnInvolve(InvolveComponent* involve, const Callback& callBack) override;
  const char* Kind() const override { return "MainDoor"; }
  std::vector<std::string> MissingReferences() const override;
  std::vector<std::pair<std::string, bool>> Flags() const override {
    return {{"_involved", _involved}, {"_pickUped", _pickUped}};
  }

  // Offers `item` to the main door, then uses it.
  void RemoveLock(const ItemPtr& item);

  QuestSystems::PickUp PickUp;
  engine::Ref<game::InvolveLock> InvolveLock;
  engine::Ref<InvolveMainDoor> _mainDoor;

 private:
  bool _involved = false;
  bool _pickUped = false;
  std::string _lockIdentificator;
};

}  // namespace game::QuestSystems
