// Kinds for the chapters and what runs them: the quest sequencer, chapters written as data, story
// trigger volumes, the wake-up points, the hint with its pointers, and the restart after a death.
#include "content/level/GameFields.h"
#include "content/level/KindRegistry.h"
#include "content/level/kinds/Kinds.h"
#include "game/player/SecondSight.h"
#include "game/progress/MidChapterSaveStorage.h"
#include "game/progress/SaveGameProgress.h"
#include "game/quests/EventTrigger.h"
#include "game/quests/GameActions.h"
#include "game/quests/QuestSystem.h"
#include "game/quests/ScriptedQuest.h"
#include "game/ui/PointersController.h"

namespace content::level {

using game::QuestSystems::QuestReaction;
using game::QuestSystems::ScriptedStep;

// Maps chapter data onto the quest classes: two name tables pair words with enum values, two
// records describe a reaction and a step as named fields bound to member pointers, and
// RegisterQuestKinds publishes the components that use them. The nesting follows the data: a
// Chapter holds steps, a step holds four sets of reactions, and a reaction reaches its target
// through object references, a step's name or a task's index. The records are built on first use
// and shared from then on, while the kinds exist only once RegisterQuestKinds has been called with
// the registry.
template <>
struct EnumNames<QuestReaction::Kind> {
  using K = QuestReaction::Kind;
  // The size is written by hand. Too many rows fail to compile, but too few leave blank pairs at
  // the end (an empty name with the enum's zero value), so a new reaction needs the count raised
  // along with its row, and its name added to the help text of "do" below, which repeats the list.
  static constexpr std::array<std::pair<std::string_view, K>, 23> values{{
      {"AddTask", K::AddTask},         {"DeleteTask", K::DeleteTask},       {"Activate", K::Activate},
      {"Find", K::Find},               {"Show", K::Show},                   {"Hide", K::Hide},
      {"Destroy", K::Destroy},         {"OpenDoor", K::OpenDoor},           {"CloseDoor", K::CloseDoor},
      {"Jam", K::Jam},                 {"Wedge", K::Wedge},                 {"RemoveLock", K::RemoveLock},
      {"GiveItem", K::GiveItem},       {"TakeItem", K::TakeItem},           {"Achievement", K::Achievement},
      {"Particles", K::Particles},     {"Store", K::Store},                 {"EnemyRoute", K::EnemyRoute},
      {"EnemyPosition", K::EnemyPosition}, {"EnemyActivate", K::EnemyActivate}, {"EnemyDeactivate", K::EnemyDeactivate},
      {"Log", K::Log},                 {"Done", K::Done},
  }};
};

template <>
struct EnumNames<ScriptedStep::Kind> {
  using K = ScriptedStep::Kind;
  // The words a step's "kind" takes. As the help texts below have it, the kind decides which
  // object fields matter: a DoorKey pairs "pickUp" (the key) with "involve" (the door), while a
  // Watch uses "involve" alone.
  static constexpr std::array<std::pair<std::string_view, K>, 6> values{{{"PickUp", K::PickUp},
                                                                         {"DoorKey", K::DoorKey},
                                                                         {"Involve", K::Involve},
                                                                         {"EventTrigger", K::EventTrigger},
                                                                         {"MainDoor", K::MainDoor},
                                                                         {"Watch", K::Watch}}};
};

template <>
struct RecordFields<QuestReaction> {
  // The lambda runs once, when the static is first reached, and C++ makes that initialisation
  // thread-safe; later calls return the same const table. Renaming a member breaks the build here,
  // but changing a quoted key still compiles and changes what the data has to say.
  static const Record<QuestReaction>& Get() {
    static const Record<QuestReaction> r = [] {
      Record<QuestReaction> out;
      out.Add("do", &QuestReaction::kind,
              "AddTask, DeleteTask, Activate, Find, Show, Hide, Destroy, OpenDoor, CloseDoor, Jam, Wedge, RemoveLock, "
              "GiveItem, TakeItem, Achievement, Particles, Store, EnemyRoute, EnemyPosition, EnemyActivate, "
              "EnemyDeactivate, Log, Done",
              true);
      // Refers to the chapter's "tasks" by position, so inserting a line ahead of it shifts the
      // meaning: a reaction with task 2 would then name the line that used to be number 1.
      out.Add("task", &QuestReaction::task, "a task line's index (AddTask, DeleteTask)");
      out.Add("step", &QuestReaction::step, "a step's name (Activate)");
      out.Add("objects", &QuestReaction::objects, "the objects it acts on");
      // Appends to the vector that "objects" fills, so code running a reaction has one member to
      // look at whichever key the data used. The reference is moved in as it is and not resolved
      // here.
      out.Setter<engine::Ref<engine::GameObject>>(
          "object",
          [](QuestReaction& reaction, engine::Ref<engine::GameObject>&& o) { reaction.objects.push_back(std::move(o)); },
          "one object it acts on");
      out.Add("text", &QuestReaction::text, "an achievement's name, a stored key, a log line");
      out.Add("delay", &QuestReaction::delay, "seconds before it runs");
      return out;
    }();
    return r;
  }
};

template <>
struct RecordFields<ScriptedStep> {
  // An explicit specialisation has to be declared before anything instantiates it, which is why
  // the enum tables and the reaction record stand above this one; keep that order when adding
  // types.
  static const Record<ScriptedStep>& Get() {
    static const Record<ScriptedStep> r = [] {
      Record<ScriptedStep> out;
      // The other end of an Activate reaction, whose "step" carries the same text: a step named
      // "cellarKey" is reached by {"do": "Activate", "step": "cellarKey"}. Renaming a step means
      // changing the reactions that mention it.
      out.Add("name", &ScriptedStep::name, "what reactions call it", true);
      out.Add("kind", &ScriptedStep::kind, "PickUp, DoorKey, Involve, EventTrigger, MainDoor or Watch", true);
      out.Add("pickUp", &ScriptedStep::pickUp, "the PickUp (the key of a DoorKey, the required item of an Involve)");
      out.Add("involve", &ScriptedStep::involve, "the door of a DoorKey, the interactable of an Involve or a Watch");
      out.Add("trigger", &ScriptedStep::trigger, "the EventTrigger");
      out.Add("mainDoor", &ScriptedStep::mainDoor, "the MainDoor");
      out.Add("once", &ScriptedStep::once, "a trigger or a watched interactable reacts only the first time");
      out.Add("onPickUp", &ScriptedStep::onPickUp, "reactions when its pick-up is taken");
      out.Add("onInvolve", &ScriptedStep::onInvolve, "reactions when its interactable is used");
      out.Add("onEnter", &ScriptedStep::onEnter, "reactions when its trigger is entered");
      out.Add("onExit", &ScriptedStep::onExit, "reactions when its trigger is left");
      return out;
    }();
    return r;
  }
};

namespace kinds {

namespace {

// A chapter's member inherited from Quest, as a member of the chapter kind.
template <class V>
V game::QuestSystems::ScriptedQuest::*Chapter(V game::QuestSystems::Quest::*member) {
  // &Quest::_id has the type of a pointer to a member of Quest, even when the chapter kind is
  // built on ScriptedQuest, and template deduction does not apply the base-to-derived conversion
  // by itself. The cast spells the derived type out. It compiles only while Quest is an
  // accessible, unambiguous and non-virtual base.
  return static_cast<V game::QuestSystems::ScriptedQuest::*>(member);
}

}  // namespace

// Each chain opens with the component's data name, and the Field and Required calls after it
// belong to that component. The quoted names form the data format, so a member can be renamed
// freely as long as its key stays.
void RegisterQuestKinds(KindRegistry& kinds) {
  kinds.Component<game::EventTrigger>("EventTrigger", "A story volume (a trigger collider on the object) the quests react to.")
      .Field("track", &game::EventTrigger::_trackName, "Player (reported by the player's probe) or Enemy")
      .Field("trigger", &game::EventTrigger::_triggerName, "animation trigger when the enemy walks in");

  kinds.Component<game::QuestSystem>("QuestSystem", "The level's sequencer of chapters.")
      .Required("player", &game::QuestSystem::_playerController, "the PlayerRig's object")
      .Required("quests", &game::QuestSystem::_quests, "the chapters in play order")
      .Field("doneSound", &game::QuestSystem::_doneChapter, "played as a sound effect when a chapter is done")
      .Field("goal", &game::QuestSystem::_questTargetText, "the goal line kept during the first chapters");

  // Members declared by Quest pass through Chapter(), ScriptedQuest's own are given directly. At
  // level start a chapter runs either onInit or onEndQuest, depending on whether it is done, so
  // lasting changes made while playing have to be repeated in onEndQuest: a chapter that opens a
  // door in a step also needs an OpenDoor there, or the door is shut after a reload.
  kinds.Component<game::QuestSystems::ScriptedQuest>("Chapter", "A chapter written as data: its steps and their reactions.")
      .Required("id", Chapter(&game::QuestSystems::Quest::_id), "ChapterOne … ChapterFive: its stored key")
      .Field("title", Chapter(&game::QuestSystems::Quest::_questName), "shown when it starts")
      .Field("tasks", Chapter(&game::QuestSystems::Quest::_taskTexts), "its task lines, referred to by index")
      .Field("closingDoors", Chapter(&game::QuestSystems::Quest::_closingDoors))
      .Field("enemyPoints", Chapter(&game::QuestSystems::Quest::_enemyDefauldPointParent), "the parent of its patrol points")
      .Field("steps", &game::QuestSystems::ScriptedQuest::_steps)
      .Field("onInit", &game::QuestSystems::ScriptedQuest::_onInit, "reactions when the level starts with it not done")
      .Field("onStarting", &game::QuestSystems::ScriptedQuest::_onStarting, "reactions when it becomes current")
      .Field("onEndQuest", &game::QuestSystems::ScriptedQuest::_onEndQuest,
             "reactions when the level starts with it done: its part of the world as completed");

  // Keys and members differ in wording here: "mainHall" sets _playerMainHolePoint and
  // "enemySecondRoom" sets _enemyStartCrossPointOnSecondUnsleep. Search by key when following the
  // data and by member when following the code.
  kinds.Component<game::GameActions>("GameActions", "The awakenings, the fall and the ending, with their points.")
      .Field("firstRoom", &game::GameActions::_playerFirstRoomPoint)
      .Field("mainHall", &game::GameActions::_playerMainHolePoint)
      .Field("secondRoom", &game::GameActions::_playerSecondRoomPoint)
      .Field("enemyFirstRoom", &game::GameActions::_enemyStartCrossPoint)
      .Field("enemySecondRoom", &game::GameActions::_enemyStartCrossPointOnSecondUnsleep)
      .Field("enemyFirstRoomEnd", &game::GameActions::_enemyEndCrossPoint, "where the Butcher walks past the office")
      .Field("enemyEnd", &game::GameActions::_enemyEndPoint, "where he roars at the ending");

  kinds.Component<game::SecondSight>("SecondSight", "The hint: pointers at what the current step wants found.");
  kinds.Component<game::PointersController>("PointersController", "The hint's on-screen pointers.")
      .Field("pointer", &game::PointersController::_pointerPrefab, "the marker template");
  kinds.Component<game::SaveGameProgress>("SaveGameProgress", "The restart after a death.");
  kinds.Component<game::MidChapterSaveStorage>("MidChapterSaveStorage", "Chapter two's flags for one load of the level.");
}

}  // namespace kinds
}  // namespace content::level
