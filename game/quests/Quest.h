#pragma once
// A chapter of the game: it reacts to what the player does and moves the world on, step by step,
// until it declares itself done. The quest sequencer calls Init (or EndQuest, for a chapter
// already completed) when the level starts, Starting when the chapter becomes current, and
// forwards the player's events to it while it is current. A chapter is written as its reactions:
// each handler passes the event to the chapter's steps (QuestPart.h), each with its own callback.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "game/localization/LocalizatedText.h"
#include "game/quests/QuestPart.h"
#include "game/world/InvolveDoor.h"

namespace game::QuestSystems {

// The objects the hint outlines for the current step. The list is shared: a chapter that changes
// a list it handed over changes the hint targets too.
using FindList = std::shared_ptr<std::vector<engine::Ref<engine::GameObject>>>;

class Quest : public engine::Component {
 public:
  virtual void Init() {}
  virtual void Starting() {}
  virtual void EndQuest() {}
  virtual void ResetUnitPositions() {}
  // Shuts every door of _closingDoors that stands open.
  virtual void CloseDoors();
  virtual void AddTasks();
  virtual void OnPickUp(PickUpComponent* /*pickUp*/) {}
  virtual void OnInvolve(InvolveComponent* /*involve*/) {}
  virtual void OnHide(HideComponent* /*hide*/) {}
  virtual void OnEventTriggerEnter(EventTrigger* /*eventTrigger*/) {}
  virtual void OnEventTriggerExit(EventTrigger* /*eventTrigger*/) {}
  virtual void AddTaskText(const LocalizatedText& text) { OnAddTaskText.Invoke(text); }
  virtual void DeleteTaskText(const LocalizatedText& text) { OnDeleteTaskText.Invoke(text); }
  // A copy of `templateObject` under `parent`, at its origin.
  virtual engine::GameObject* Spawn(engine::GameObject& templateObject, engine::Transform* parent);
  virtual void QuestDone() { OnQuestDone.Invoke(); }

  // Points the hint at one object, or at a list (kept, not copied).
  void SetFindObject(engine::GameObject* obj);
  void SetFindObject(FindList objs);
  // `parent` and its active descendants, depth first, without `parent` itself.
  static std::vector<engine::Transform*> _getEnemyPoints(engine::Transform* parent);

  // The chapter's steps by field name, for the state dump and the level check.
  virtual std::vector<std::pair<std::string, QuestPart*>> Steps() { return {}; }
  // Labels every step with this chapter's id and its field name, for messages.
  void LabelSteps();

  const LocalizatedText& QuestName() const { return _questName; }
  const std::string& ID() const { return _id; }
  const FindList& CurrentFindingObjs() const { return _currentFindingObjs; }
  // Task line `index`; an empty line (and one error) for an index the level does not have.
  const LocalizatedText& Task(std::size_t index) const;

  engine::Event<const LocalizatedText&> OnAddTaskText;
  engine::Event<const LocalizatedText&> OnDeleteTaskText;
  engine::Event<> OnQuestDone;

  // Scene data.
  LocalizatedText _questName;
  std::string _id;
  std::vector<engine::Ref<InvolveDoor>> _closingDoors;
  std::vector<LocalizatedText> _taskTexts;
  engine::Ref<engine::GameObject> _enemyDefauldPointParent;

 protected:
  Quest() = default;
  Quest(const Quest& other) = default;

 private:
  FindList _currentFindingObjs;
};

}  // namespace game::QuestSystems
