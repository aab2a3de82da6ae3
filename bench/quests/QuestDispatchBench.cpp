// One player event through the sequencer to the current chapter: a pick-up handed to each of a
// chapter's 20 steps (pick-ups, keys and doors, tools, trigger volumes), as every pick-up in the
// house is. The pick-up matches no step still waiting, the usual case.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/quests/QuestSystem.h"
#include "game/quests/ScriptedQuest.h"
#include "game/world/InvolveDoor.h"
#include "game/world/PickUpComponent.h"

namespace {

using game::QuestSystems::ScriptedStep;

// Each call makes a new object with an item of its own, so no two steps share a pick-up.
engine::Ref<engine::GameObject> PickUpObject(const std::string& name) {
  engine::GameObject* go = engine::GameObject::Create(name);
  go->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(game::ItemType::Key));
  return engine::Ref<engine::GameObject>(go);
}

void BM_PickUpThroughTheSequencer(benchmark::State& state) {
  engine::Log::SetStderrEnabled(false);
  engine::Prefs::Install(std::make_unique<engine::SettingsStore>());
  auto run = std::make_unique<engine::Engine>();
  // Everything up to EndDeferredAwake is assembled with waking held back, so the quest system and
  // the chapter wake with their id, steps and quest list already filled in.
  run->BeginDeferredAwake();
  auto* quests = engine::GameObject::Create("QuestSystem")->AddComponent<game::QuestSystem>();
  auto* chapter = engine::GameObject::Create("Chapter")->AddComponent<game::QuestSystems::ScriptedQuest>();
  chapter->_id = "ChapterOne";
  for (int i = 0; i < 20; ++i) {
    ScriptedStep step;
    step.name = "Step" + std::to_string(i);
    // Of every four steps two are plain pick-ups, one is a key with its door and one a tool with
    // its obstacle, so 20 steps give 10, 5 and 5. For example, i = 6 leaves 2 and makes Step6Key
    // and Step6Door.
    switch (i % 4) {
      case 0:
      case 1:
        step.kind = ScriptedStep::Kind::PickUp;
        step.pickUp = PickUpObject(step.name + "Item");
        break;
      case 2:
        step.kind = ScriptedStep::Kind::DoorKey;
        step.pickUp = PickUpObject(step.name + "Key");
        step.involve = engine::Ref<game::InvolveComponent>(
            engine::GameObject::Create(step.name + "Door")->AddComponent<game::InvolveDoor>());
        break;
      default:
        step.kind = ScriptedStep::Kind::Involve;
        step.pickUp = PickUpObject(step.name + "Tool");
        step.involve = engine::Ref<game::InvolveComponent>(
            engine::GameObject::Create(step.name + "Obstacle")->AddComponent<game::InvolveComponent>());
        break;
    }
    // Every step carries a reaction, though the measured event should never set one off.
    step.onPickUp.push_back({game::QuestSystems::QuestReaction::Kind::Log, -1, {}, {}, "taken", 0.0f});
    chapter->_steps.push_back(std::move(step));
  }
  quests->_quests.emplace_back(chapter);
  run->EndDeferredAwake();
  // One frame runs before the first event, so the chapter is not handed a pick-up straight after
  // waking.
  run->RunFrames(1, 1.0f / 60.0f);
  // Created after the steps and put in none of them. As it completes nothing, the same 20 steps
  // are still waiting on every pass and the iterations stay comparable.
  auto* stray = PickUpObject("Stray")->GetComponent<game::PickUpComponent>();
  for (auto _ : state) quests->OnPickUp(stray);
}
BENCHMARK(BM_PickUpThroughTheSequencer);

}  // namespace
