// The level check's look at built scene data: each mistake is named on its object.
#include <gtest/gtest.h>

#include "game/quests/SceneDataCheck.h"
#include "game/quests/ScriptedQuest.h"
#include "game/world/CodeFetchers.h"
#include "game/world/CodeLock.h"
#include "game/world/CodeSetuper.h"
#include "game/world/Note.h"
#include "game/world/NumbericCodeGenerator.h"
#include "tests/game/world/WorldScene.h"

namespace quests_test {
namespace {

using game::QuestSystems::QuestReaction;
using game::QuestSystems::ScriptedQuest;
using game::QuestSystems::ScriptedStep;
using world_test::GameObject;

// The scene stays unwoken for the whole test body, so even deliberately broken data can be
// examined without any component acting on it.
class SceneDataCheckTest : public world_test::WorldTest {
 protected:
  // Joins object name and message into one string and keeps the order of the check, so an expected
  // list fixes the order too.
  std::vector<std::string> Problems() {
    std::vector<std::string> out;
    for (const auto& p : game::CheckSceneData({root})) out.push_back(p.object->name() + ": " + p.text);
    return out;
  }
  void SetUp() override {
    WorldTest::SetUp();
    engine().BeginDeferredAwake();  // checked as built, before anything wakes
    root = GameObject::Create("Level");
  }
  void TearDown() override {
    // Closes what SetUp opened before the base fixture takes the world down.
    engine().EndDeferredAwake();
    WorldTest::TearDown();
  }
  // Parents the object under the root. Only the root is handed to the check, so an object made
  // outside it would go unseen.
  GameObject* Child(const std::string& name) { return GameObject::Create(name, &root->transform()); }

  GameObject* root = nullptr;
};

TEST_F(SceneDataCheckTest, AWellMadeLevelHasNoProblem) {
  // The digit count is left at its default, which has to match the six digits the keypad takes for
  // this level to pass.
  auto* generator = Child("Code")->AddComponent<game::NumbericCodeGenerator>();
  GameObject* keypad = Child("Keypad");
  auto* lock = keypad->AddComponent<game::CodeLock>();
  auto* setuper = keypad->AddComponent<game::CodeSetuper>();
  setuper->lockToSetTo = engine::Ref<game::CodeLock>(lock);
  setuper->generator = engine::Ref<game::NumbericCodeGenerator>(generator);
  GameObject* part = Child("NotePart");
  // The one placeholder in the description needs one filler, which is the code fetcher added to
  // the same object below.
  part->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(game::ItemType::PartKeyNote, "Digits {0}"));
  auto* fetcher = part->AddComponent<game::PickupCodeFetcher>();
  fetcher->generator = engine::Ref<game::NumbericCodeGenerator>(generator);
  fetcher->length = 3;
  auto* chapter = Child("Chapter")->AddComponent<ScriptedQuest>();
  ScriptedStep step;
  step.name = "TakeNote";
  step.pickUp = engine::Ref<GameObject>(part);
  chapter->_steps.push_back(step);
  chapter->_taskTexts = {game::LocalizatedText("a", "a")};
  // The task index 0 is valid because one task line exists. The activation finds its step by name,
  // and TakeNote matches the step pushed above.
  chapter->_onStarting = {{QuestReaction::Kind::AddTask, 0}, {QuestReaction::Kind::Activate, -1, "TakeNote"}};
  EXPECT_TRUE(Problems().empty()) << testing::PrintToString(Problems());
}

TEST_F(SceneDataCheckTest, EachMistakeIsNamedOnItsObject) {
  auto* generator = Child("Code")->AddComponent<game::NumbericCodeGenerator>();
  // Four digits against the keypad's six is the first mistake. It also shortens the code that the
  // note's fetcher reads from.
  generator->numbersCount = 4;
  GameObject* keypad = Child("Keypad");
  auto* lock = keypad->AddComponent<game::CodeLock>();
  auto* setuper = keypad->AddComponent<game::CodeSetuper>();
  setuper->lockToSetTo = engine::Ref<game::CodeLock>(lock);
  setuper->generator = engine::Ref<game::NumbericCodeGenerator>(generator);
  GameObject* paper = Child("Note");
  auto* note = paper->AddComponent<game::Note>();
  auto* fetcher = paper->AddComponent<game::NoteCodeFetcher>();
  fetcher->generator = engine::Ref<game::NumbericCodeGenerator>(generator);
  fetcher->note = engine::Ref<game::Note>(note);
  // Positions count from 0, so a start of 3 and a length of 2 cover positions 3 and 4, while a
  // four-digit code ends at position 3.
  fetcher->startCharacter = 3;
  fetcher->length = 2;
  Child("Card")->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(game::ItemType::Key, "Card {0} of {1}"));
  auto* chapter = Child("Chapter")->AddComponent<ScriptedQuest>();
  ScriptedStep door;
  door.name = "CellarDoor";
  // A door step needs references that a pick-up step does not. None is set, and both missing names
  // are expected in one message.
  door.kind = ScriptedStep::Kind::DoorKey;
  chapter->_steps.push_back(door);
  // The chapter has no task lines, so index 2 is out of range, and its only step is CellarDoor, so
  // Attic is not found. Each bad reaction is reported separately.
  chapter->_onStarting = {{QuestReaction::Kind::AddTask, 2}, {QuestReaction::Kind::Activate, -1, "Attic"}};

  // The objects come in the order they were created, and the chapter's steps are reported before
  // its reactions.
  EXPECT_EQ(Problems(), (std::vector<std::string>{
                            "Keypad: keypad Keypad takes 6 digits but the code of Code has 4",
                            "Note: NoteCodeFetcher takes digits 3 to 4 of the 4-digit code of Code",
                            "Card: the item's description has 2 placeholders but 0 fillers",
                            "Chapter: step CellarDoor (DoorKey) is missing SceneInvolve, KeyGameObject",
                            "Chapter: onStarting: no task line 2",
                            "Chapter: onStarting: no step Attic to activate",
                        }));
}

}  // namespace
}  // namespace quests_test
