/*
 * Runs a chapter from data: a list of steps, each normally turned into a quest part that watches
 * the scene, and lists of reactions that follow when a step completes. Game events come in through
 * the handlers and go to the parts in list order; a part that accepts one calls back into Run,
 * which hands each reaction to RunNow at once or after its delay. Watch steps have no part and
 * listen to their interactable directly. The callbacks keep references to elements of _steps, so
 * that vector must not grow, shrink or be reordered once Init has run.
 */
#include "game/quests/ScriptedQuest.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/core/MonoHelper.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"

namespace game::QuestSystems {

namespace {

std::shared_ptr<QuestPart> MakePart(const ScriptedStep& step) {
  switch (step.kind) {
    case ScriptedStep::Kind::PickUp: {
      auto part = std::make_shared<PickUp>();
      part->SceneObject = step.pickUp;
      return part;
    }
    case ScriptedStep::Kind::DoorKey: {
      auto part = std::make_shared<DoorKey>();
      // The cast gives null when the interactable is not a door, which leaves the part without
      // one. Problems reports that case with the object's name.
      part->SceneInvolve = engine::Ref<InvolveDoor>(dynamic_cast<InvolveDoor*>(step.involve.get()));
      part->KeyGameObject = step.pickUp;
      return part;
    }
    case ScriptedStep::Kind::Involve: {
      auto part = std::make_shared<Involve>();
      part->SceneInvolve = step.involve;
      part->RequiredGameObject = step.pickUp;
      return part;
    }
    case ScriptedStep::Kind::EventTrigger: {
      auto part = std::make_shared<EventTriggerPart>();
      part->Trigger = step.trigger;
      return part;
    }
    case ScriptedStep::Kind::MainDoor: {
      auto part = std::make_shared<MainDoor>();
      part->PickUp.SceneObject = step.pickUp;
      part->_mainDoor = step.mainDoor;
      return part;
    }
    // A null part is what sets a Watch step apart: the event handlers skip it, and Init subscribes
    // to its interactable instead.
    case ScriptedStep::Kind::Watch: return nullptr;
  }
  return nullptr;
}

// Compares the name with NameOf for ids 1 to 25, so an achievement with a higher id is not found
// unless the bound is raised too. The match is exact, and an unknown name gives an empty result,
// which Problems and RunNow both report.
std::optional<Achievements::AchievementID> AchievementNamed(const std::string& name) {
  for (int id = 1; id <= 25; ++id) {
    const auto value = static_cast<Achievements::AchievementID>(id);
    if (Achievements::NameOf(value) == name) return value;
  }
  return std::nullopt;
}

// Applies the action to the objects that carry a component of type T. Null refs and objects
// without the component are passed over silently.
template <class T, class F>
void ForEach(const std::vector<engine::Ref<engine::GameObject>>& objects, F&& action) {
  for (const auto& ref : objects)
    if (engine::GameObject* go = ref.get())
      if (T* component = go->GetComponent<T>()) action(*component);
}

}  // namespace

void ScriptedQuest::MakeParts() {
  // Init, Steps, Problems and EndQuest all come through here, in whatever order they are called.
  // The flag keeps the first set of parts, since replacing them would leave the pointers given out
  // by Steps dangling. A step added after the first call gets no part.
  if (_partsMade) return;
  _partsMade = true;
  for (ScriptedStep& step : _steps) step.part = MakePart(step);
}

std::vector<std::pair<std::string, QuestPart*>> ScriptedQuest::Steps() {
  MakeParts();
  std::vector<std::pair<std::string, QuestPart*>> out;
  for (ScriptedStep& step : _steps)
    if (step.part) out.emplace_back(step.name, step.part.get());
  return out;
}

// The first match wins, so a later step with the same name cannot be reached by an Activate
// reaction. The result points into _steps.
ScriptedStep* ScriptedQuest::FindStep(const std::string& name) {
  for (ScriptedStep& step : _steps)
    if (step.name == name) return &step;
  return nullptr;
}

std::vector<std::string> ScriptedQuest::Problems() {
  std::vector<std::string> out;
  auto check = [&](const std::vector<QuestReaction>& reactions, const std::string& where) {
    for (const QuestReaction& r : reactions) {
      using K = QuestReaction::Kind;
      // The sign is tested before the cast, because -1, the default, would become a huge unsigned
      // number. With three task texts, 0 to 2 pass and 3 is reported.
      if ((r.kind == K::AddTask || r.kind == K::DeleteTask) &&
          (r.task < 0 || static_cast<std::size_t>(r.task) >= _taskTexts.size()))
        out.push_back(where + ": no task line " + std::to_string(r.task));
      // A Watch step can be found by name but has no part to activate, so naming one counts as a
      // mistake as well.
      if (r.kind == K::Activate && (!FindStep(r.step) || !FindStep(r.step)->part))
        out.push_back(where + ": no step " + r.step + " to activate");
      if (r.kind == K::Achievement && !AchievementNamed(r.text)) out.push_back(where + ": no achievement named " + r.text);
    }
  };
  // Has to come before the checks, since the Activate test looks at step.part.
  MakeParts();
  check(_onInit, "onInit");
  check(_onStarting, "onStarting");
  check(_onEndQuest, "onEndQuest");
  for (ScriptedStep& step : _steps) {
    for (const auto* list : {&step.onPickUp, &step.onInvolve, &step.onEnter, &step.onExit}) check(*list, "step " + step.name);
    if (step.kind == ScriptedStep::Kind::Watch && !step.involve) out.push_back("step " + step.name + " (Watch) is missing involve");
    if (step.kind == ScriptedStep::Kind::DoorKey && step.involve && !dynamic_cast<InvolveDoor*>(step.involve.get()))
      out.push_back("step " + step.name + " (DoorKey): " + step.involve->gameObject().name() + " is not a door");
  }
  return out;
}

void ScriptedQuest::Init() {
  MakeParts();
  for (ScriptedStep& step : _steps) {
    if (step.part) step.part->Init();
    if (step.kind != ScriptedStep::Kind::Watch) continue;
    // The subscription is made with this chapter as owner, which is what lets OnDestroy remove it.
    if (InvolveComponent* watched = step.involve.get())
      watched->OnInvolved.Subscribe([this, &step] { RunWatched(step); }, this);
    else
      engine::Log::Error("Quest step " + ID() + "." + step.name + " is missing involve: the step is skipped");
  }
  // Comes last so that a reaction which activates a step meets a part that has already had its
  // Init.
  Run(_onInit);
}

// Keeps an interactable that outlives the chapter from calling into a destroyed one. The loop
// covers the interactable of a step of whatever kind, though Init subscribes for Watch steps only.
void ScriptedQuest::OnDestroy() {
  for (ScriptedStep& step : _steps)
    if (InvolveComponent* watched = step.involve.get()) watched->OnInvolved.UnsubscribeOwner(this);
}

void ScriptedQuest::RunWatched(ScriptedStep& step) {
  if (step.once && step.fired) return;
  // Set before the reactions run, so that one which sets off the same interactable cannot start a
  // `once` list again.
  step.fired = true;
  Run(step.onInvolve);
}

void ScriptedQuest::Starting() { Run(_onStarting); }

void ScriptedQuest::EndQuest() {
  // The chapter can be ended without Init having run; the parts are made here so that an Activate
  // reaction still finds its step.
  MakeParts();
  Run(_onEndQuest);
}

// An undelayed reaction may activate a step further down the list, and that step is then offered
// the same pick-up, because the loop reaches it afterwards. The order of _steps therefore matters,
// here and in the other handlers.
void ScriptedQuest::OnPickUp(PickUpComponent* pickUp) {
  for (ScriptedStep& step : _steps)
    if (step.part) step.part->OnPickUp(pickUp, [this, &step] { Run(step.onPickUp); });
}

void ScriptedQuest::OnInvolve(InvolveComponent* involve) {
  for (ScriptedStep& step : _steps)
    if (step.part) step.part->OnInvolve(involve, [this, &step] { Run(step.onInvolve); });
}

void ScriptedQuest::OnEventTriggerEnter(EventTrigger* eventTrigger) {
  for (ScriptedStep& step : _steps)
    if (step.part)
      step.part->OnEventTriggerEnter(eventTrigger, [this, &step] {
        // The part is still told of repeated entries; only the reactions are held back. Exits have
        // no such check, so `once` does not limit onExit.
        if (step.once && step.fired) return;
        step.fired = true;
        Run(step.onEnter);
      });
}

void ScriptedQuest::OnEventTriggerExit(EventTrigger* eventTrigger) {
  for (ScriptedStep& step : _steps)
    if (step.part) step.part->OnEventTriggerExit(eventTrigger, [this, &step] { Run(step.onExit); });
}

// Delays count from this call, not from the reaction before. With delays of 0, 2 and 0, the first
// and third run now and the second two seconds later.
void ScriptedQuest::Run(const std::vector<QuestReaction>& reactions) {
  for (const QuestReaction& reaction : reactions) {
    if (reaction.delay > 0.0f) {
      // The waiting routine holds its own copy of the reaction and a Ref to the chapter. If the
      // Ref gives null when the time is up, the reaction is dropped.
      engine::Ref<ScriptedQuest> self(this);
      StartRoutine(MonoHelper::Delay(
          [self, reaction] {
            if (ScriptedQuest* quest = self.get()) quest->RunNow(reaction);
          },
          reaction.delay));
    } else {
      RunNow(reaction);
    }
  }
}

void ScriptedQuest::RunNow(const QuestReaction& r) {
  using K = QuestReaction::Kind;
  // Either may be null, and the reactions that need the missing one then do nothing.
  auto* player = PlayerController::Instance();
  auto* enemy = EnemyController::Instance();
  // Null for an empty list as well as for an unset first object, so the enemy cases need only one
  // test.
  auto* first = r.objects.empty() ? nullptr : r.objects.front().get();
  switch (r.kind) {
    // The index is not range-checked here; Problems is where one outside the task texts is
    // reported.
    case K::AddTask: AddTaskText(Task(static_cast<std::size_t>(r.task))); break;
    case K::DeleteTask: DeleteTaskText(Task(static_cast<std::size_t>(r.task))); break;
    case K::Activate:
      if (ScriptedStep* step = FindStep(r.step); step && step->part)
        step->part->Activate();
      else
        engine::Log::Error("Quest " + ID() + " has no step " + r.step + " to activate");
      break;
    // The hint gets a copy of the list, so it does not depend on a delayed reaction that is gone
    // once it has run.
    case K::Find: SetFindObject(std::make_shared<std::vector<engine::Ref<engine::GameObject>>>(r.objects)); break;
    case K::Show:
    case K::Hide:
      for (const auto& ref : r.objects)
        if (engine::GameObject* go = ref.get()) go->SetActive(r.kind == K::Show);
      break;
    case K::Destroy:
      for (const auto& ref : r.objects) engine::Destroy(ref.get());
      break;
    case K::OpenDoor: ForEach<InvolveDoor>(r.objects, [](InvolveDoor& door) { door.OpenDoor(); }); break;
    case K::CloseDoor: ForEach<InvolveDoor>(r.objects, [](InvolveDoor& door) { door.CloseDoor(); }); break;
    case K::Jam: ForEach<InvolveDoor>(r.objects, [](InvolveDoor& door) { door.Jam(); }); break;
    case K::Wedge: ForEach<InvolveDoor>(r.objects, [](InvolveDoor& door) { door.Wedge(); }); break;
    case K::RemoveLock: ForEach<InvolveDoor>(r.objects, [](InvolveDoor& door) { door.RemoveLock(); }); break;
    case K::GiveItem:
      if (player) ForEach<PickUpComponent>(r.objects, [player](PickUpComponent& p) { player->AddFound(p.GetItem()); });
      break;
    case K::TakeItem:
      if (player) ForEach<PickUpComponent>(r.objects, [player](PickUpComponent& p) { player->DellItem(p.GetItem()); });
      break;
    case K::Achievement:
      if (auto id = AchievementNamed(r.text)) {
        if (auto* achievements = AchievementsSystem::Instance()) achievements->SetCompleted(*id);
      } else {
        engine::Log::Error("Quest " + ID() + ": no achievement named " + r.text);
      }
      break;
    case K::Particles:
      for (const auto& ref : r.objects)
        if (engine::GameObject* go = ref.get()) {
          // Activated before Play, so that effects under a hidden object are live when they start.
          go->SetActive(true);
          for (auto* effect : go->GetComponentsInChildren<engine::ParticleSystem>()) effect->Play();
        }
      break;
    case K::Store: engine::Prefs::SetString(r.text, ""); break;
    case K::EnemyRoute:
      if (enemy && first) enemy->ChangeWayPoints(_getEnemyPoints(&first->transform()), true);
      break;
    case K::EnemyPosition:
      if (enemy && first) enemy->ChangePosition(&first->transform());
      break;
    case K::EnemyActivate:
      if (enemy) enemy->Activate();
      break;
    case K::EnemyDeactivate:
      if (enemy) enemy->Deactivate();
      break;
    case K::Log: engine::Log::Info(r.text); break;
    case K::Done: QuestDone(); break;
  }
}

}  // namespace game::QuestSystems
