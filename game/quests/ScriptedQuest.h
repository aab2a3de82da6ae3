#pragma once
// A chapter written as data: its steps (the kinds of QuestPart.h with the objects they watch) and,
// for each way a step completes, the reactions to run in order. A level file can hold a whole
// chapter this way; chapters with reactions of their own derive from Quest in C++ instead.
//
//   Init       every step's Init in list order, then `_onInit`
//   Starting   `_onStarting` (activate the first steps, add task lines, point the hint)
//   EndQuest   `_onEndQuest` (the chapter's world as completed: keys gone, locks open)
//   events     each step in list order; a completed step runs its reactions
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/quests/Quest.h"

namespace game::QuestSystems {

// One thing a chapter does in reaction to a step.
struct QuestReaction {
  enum class Kind {
    AddTask,      // task line `task`
    DeleteTask,   // task line `task`
    Activate,     // the step named `step`
    Find,         // point the hint at `objects`
    Show,         // make `objects` active
    Hide,         // make `objects` inactive
    Destroy,      // destroy `objects`
    OpenDoor,     // the doors on `objects`: open if closed (no noise)
    CloseDoor,    // ... close if open
    Jam,
    Wedge,
    RemoveLock,   // the door's lock falls off and the door may be used
    GiveItem,     // the items of the pick-ups on `objects` join the player's found items and inventory
    TakeItem,     // ... leave the inventory
    Achievement,  // complete the achievement named `text`
    Particles,    // play the particle effects on `objects`
    Store,        // store "" under the setting `text`
    EnemyRoute,   // the enemy patrols the points under `objects[0]`, choosing at random
    EnemyPosition,  // the enemy is put at `objects[0]`
    EnemyActivate,
    EnemyDeactivate,
    Log,          // write `text` to the log
    Done,         // the chapter is done
  };

  Kind kind = Kind::Log;
  int task = -1;
  std::string step;
  std::vector<engine::Ref<engine::GameObject>> objects;
  std::string text;
  float delay = 0.0f;  // seconds of game time before it runs
};

// One step and what its completions do.
struct ScriptedStep {
  enum class Kind { PickUp, DoorKey, Involve, EventTrigger, MainDoor, Watch };

  std::string name;
  Kind kind = Kind::PickUp;
  // PickUp and MainDoor: the pick-up. DoorKey: the key. Involve: the required item's pick-up.
  engine::Ref<engine::GameObject> pickUp;
  // DoorKey: the door. Involve and Watch: the interactable.
  engine::Ref<InvolveComponent> involve;
  engine::Ref<EventTrigger> trigger;
  engine::Ref<InvolveMainDoor> mainDoor;
  // A trigger or a watched interactable reacts every time unless `once`.
  bool once = false;

  std::vector<QuestReaction> onPickUp;  // PickUp, the key of a DoorKey, the pick-up of a MainDoor
  std::vector<QuestReaction> onInvolve;  // the door of a DoorKey, Involve, the main door, Watch
  std::vector<QuestReaction> onEnter;    // EventTrigger
  std::vector<QuestReaction> onExit;     // EventTrigger

  std::shared_ptr<QuestPart> part;  // made by the chapter's Init
  bool fired = false;               // a `once` step that has reacted
};

class ScriptedQuest : public Quest {
 public:
  ScriptedQuest() = default;
  ScriptedQuest(const ScriptedQuest&) = delete;

  void Init() override;
  void Starting() override;
  void EndQuest() override;
  void OnPickUp(PickUpComponent* pickUp) override;
  void OnInvolve(InvolveComponent* involve) override;
  void OnEventTriggerEnter(EventTrigger* eventTrigger) override;
  void OnEventTriggerExit(EventTrigger* eventTrigger) override;
  void OnDestroy() override;
  std::vector<std::pair<std::string, QuestPart*>> Steps() override;

  void Run(const std::vector<QuestReaction>& reactions);
  // Mistakes of the chapter's data: reactions naming a step or a task line it does not have.
  std::vector<std::string> Problems();
  ScriptedStep* FindStep(const std::string& name);

  // Scene data.
  std::vector<ScriptedStep> _steps;
  std::vector<QuestReaction> _onInit;
  std::vector<QuestReaction> _onStarting;
  std::vector<QuestReaction> _onEndQuest;

 private:
  void MakeParts();
  void RunNow(const QuestReaction& reaction);
  void RunWatched(ScriptedStep& step);
  bool _partsMade = false;
};

}  // namespace game::QuestSystems
