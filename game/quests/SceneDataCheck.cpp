/*
 * Walks the object trees of a level and gathers readable problems into one list, without changing
 * the objects or stopping at the first mistake. CheckSceneData visits the objects, CheckObject
 * tests the quest, code and pick-up components found on each, and CheckSlice holds the range test
 * shared by both kinds of code fetcher.
 */
#include "game/quests/SceneDataCheck.h"

#include "engine/core/GameObject.h"
#include "game/quests/Quest.h"
#include "game/quests/ScriptedQuest.h"
#include "game/world/CodeFetchers.h"
#include "game/world/CodeLock.h"
#include "game/world/CodeSetuper.h"
#include "game/world/NumbericCodeGenerator.h"
#include "game/world/PickUpComponent.h"

namespace game {

namespace {

// Digits count from 0 and the message names the last one taken. For a 4-digit code, start 1 with
// length 3 ends exactly at 4 and passes; start 2 with length 3 reaches 5 and is reported as digits
// 2 to 4.
void CheckSlice(std::vector<SceneDataProblem>& out, engine::GameObject& go, const char* what,
                const NumbericCodeGenerator* generator, int start, int length) {
  if (!generator) {
    out.push_back({&go, std::string(what) + " has no generator"});
    return;
  }
  if (start < 0 || length < 0 || start + length > generator->numbersCount)
    out.push_back({&go, std::string(what) + " takes digits " + std::to_string(start) + " to " +
                            std::to_string(start + length - 1) + " of the " + std::to_string(generator->numbersCount) +
                            "-digit code of " + generator->gameObject().name()});
}

void CheckObject(std::vector<SceneDataProblem>& out, engine::GameObject& go) {
  for (auto* quest : go.GetComponents<QuestSystems::Quest>()) {
    for (const auto& [name, step] : quest->Steps()) {
      if (!step) continue;
      std::string list;
      // Asks the step directly instead of going through Usable, so the check neither logs nor uses
      // up the step's single error.
      for (const std::string& field : step->MissingReferences()) list += (list.empty() ? "" : ", ") + field;
      if (!list.empty()) out.push_back({&go, "step " + name + " (" + step->Kind() + ") is missing " + list});
    }
    if (auto* scripted = dynamic_cast<QuestSystems::ScriptedQuest*>(quest))
      for (std::string& problem : scripted->Problems()) out.push_back({&go, std::move(problem)});
  }
  for (auto* fetcher : go.GetComponents<NoteCodeFetcher>()) {
    CheckSlice(out, go, "NoteCodeFetcher", fetcher->generator.get(), fetcher->startCharacter, fetcher->length);
    if (!fetcher->note) out.push_back({&go, "NoteCodeFetcher has no note"});
  }
  for (auto* fetcher : go.GetComponents<PickupCodeFetcher>()) {
    CheckSlice(out, go, "PickupCodeFetcher", fetcher->generator.get(), fetcher->startCharacter, fetcher->length);
    if (!go.GetComponent<PickUpComponent>()) out.push_back({&go, "PickupCodeFetcher is not on a pick-up"});
  }
  for (auto* setuper : go.GetComponents<CodeSetuper>()) {
    const CodeLock* lock = setuper->lockToSetTo.get();
    const NumbericCodeGenerator* generator = setuper->generator.get();
    // The lengths can be compared only when both references are there, so a missing one is
    // reported alone.
    if (!lock || !generator)
      out.push_back({&go, "CodeSetuper needs a keypad and a generator"});
    else if (lock->maxCharacters != generator->numbersCount)
      out.push_back({&go, "keypad " + lock->gameObject().name() + " takes " + std::to_string(lock->maxCharacters) +
                              " digits but the code of " + generator->gameObject().name() + " has " +
                              std::to_string(generator->numbersCount)});
  }
  if (auto* pickUp = go.GetComponent<PickUpComponent>()) {
    const Item& item = *pickUp->GetItem();
    // Each PickupCodeFetcher on the same object counts as one more filler: two placeholders are
    // covered by one written filler and one fetcher. Spare fillers are not reported.
    const int fillers = static_cast<int>(item.descriptionFillers.size() + go.GetComponents<PickupCodeFetcher>().size());
    if (item.PlaceholderCount() > fillers)
      out.push_back({&go, "the item's description has " + std::to_string(item.PlaceholderCount()) +
                              " placeholders but " + std::to_string(fillers) + " fillers"});
  }
}

}  // namespace

// Null roots are skipped; an empty result means that none of these tests found a problem.
std::vector<SceneDataProblem> CheckSceneData(const std::vector<engine::GameObject*>& roots) {
  std::vector<SceneDataProblem> out;
  for (engine::GameObject* root : roots)
    if (root)
      root->Visit([&](engine::GameObject& go) {
        CheckObject(out, go);
        return true;
      });
  return out;
}

}  // namespace game
