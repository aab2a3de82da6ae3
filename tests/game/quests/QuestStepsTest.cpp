// The step kinds' matching rules: identity, once only, either order, triggers that call back on
// every entry, identifier matching of the main door, and steps whose scene objects are missing.
#include <gtest/gtest.h>

#include <map>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "game/quests/EventTrigger.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestPart.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveMainDoor.h"
#include "tests/game/world/WorldScene.h"

namespace quests_test {
namespace {

using namespace game::QuestSystems;
using world_test::GameObject;
using world_test::PickUpAt;

// Builds a door that can really swing: a 0.2 second clip turns the child "Hinge" from 0 to 90
// degrees about the second Euler axis. The clip addresses the child by name, so the string in both
// keys must equal the child's name, or the keys would have nothing to move.
game::InvolveDoor* MakeDoor(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  GameObject::Create("Hinge", &go->transform());
  auto clip = std::make_shared<engine::AnimationClip>("Swing", 0.2f);
  clip->AddEulerKey("Hinge", 0.0f, {0.0f, 0.0f, 0.0f});
  clip->AddEulerKey("Hinge", 0.2f, {0.0f, 90.0f, 0.0f});
  go->AddComponent<engine::Animation>(clip);
  return go->AddComponent<game::InvolveDoor>();
}

// GoogleTest builds a new fixture for each test, so the tallies start empty every time and no test
// sees another's callbacks.
class QuestStepsTest : public world_test::WorldTest {
 protected:
  // Returns a callback that adds one to the tally under the given name. The name is copied into
  // the lambda, but the fixture is held by pointer, so a step must not call it after the test has
  // ended.
  Callback Count(const std::string& what) {
    return [this, what] { ++calls[what]; };
  }
  // Reading a name that was never counted inserts it with 0, which is why a test can expect 0
  // without setting it first.
  std::map<std::string, int> calls;
};

TEST_F(QuestStepsTest, APickUpStepMatchesItsOwnItemOnceOnly) {
  game::PickUpComponent* key = PickUpAt("BronzeKey");
  game::PickUpComponent* lookalike = PickUpAt("BronzeKeyCopy");
  PickUp step;
  // The step is given the game object, not the pick-up component, so it has to find the component
  // on that object itself.
  step.SceneObject = engine::Ref<GameObject>(&key->gameObject());
  step.Init();
  EXPECT_FALSE(key->gameObject().activeSelf());
  step.Activate();
  EXPECT_TRUE(key->gameObject().activeSelf());
  // Four calls are made in all: the lookalike, null, and the right key twice. Only the first call
  // with the right key may reach the callback, so the tally goes 0, 0, 1, 1.
  step.OnPickUp(lookalike, Count("pick"));
  EXPECT_EQ(calls["pick"], 0) << "an equal-looking item is another item";
  step.OnPickUp(nullptr, Count("pick"));
  for (int i = 0; i < 2; ++i) step.OnPickUp(key, Count("pick"));
  EXPECT_EQ(calls["pick"], 1);
  EXPECT_TRUE(step.PickUped());
  EXPECT_EQ(engine::Log::Count("Pick up item oject:" + key->GetItem()->Identificator()), 1u) << "logged once";
}

struct DoorKeyCase {
  const char* name;
  bool keyFirst;
};

// A separate fixture type is needed because GoogleTest does not allow TEST_F and TEST_P tests to
// share one suite.
class DoorKeyOrderTest : public QuestStepsTest, public testing::WithParamInterface<DoorKeyCase> {};

TEST_P(DoorKeyOrderTest, KeyAndDoorCompleteSeparatelyInEitherOrder) {
  game::InvolveDoor* door = MakeDoor("OfficeDoor");
  game::InvolveDoor* otherDoor = MakeDoor("Pantry");
  game::PickUpComponent* key = PickUpAt("OfficeKey");
  DoorKey step;
  step.SceneInvolve = engine::Ref<game::InvolveDoor>(door);
  step.KeyGameObject = engine::Ref<GameObject>(&key->gameObject());
  step.Init();
  EXPECT_FALSE(door->HaveInvolvePermission()) << "the door now needs the key";
  EXPECT_EQ(door->RequiredItem(), key->GetItem());
  step.Activate();
  // Each call makes a new callback, but all of them add to the same tally, so a repeat that got
  // through would show up as 2.
  auto take = [&] { step.OnPickUp(key, Count("key")); };
  auto use = [&] {
    // The wrong door is offered first each time, so a step that accepted any door would be marked
    // as done before the right one arrives.
    step.OnInvolve(otherDoor, Count("door"));
    step.OnInvolve(door, Count("door"));
  };
  if (GetParam().keyFirst) {
    take();
    use();
  } else {
    use();
    take();
  }
  // Both actions are repeated after the step is complete. The key has then been offered twice and
  // each door twice, yet the tallies must stay at 1 and 1.
  take();
  use();
  EXPECT_EQ(calls["key"], 1);
  EXPECT_EQ(calls["door"], 1) << "only the very door counts, once";
  EXPECT_TRUE(step.PickUped());
  EXPECT_TRUE(step.Involved());
  EXPECT_EQ(engine::Log::Count("Involve door object:" + door->Identificator()), 1u);
}

INSTANTIATE_TEST_SUITE_P(Order, DoorKeyOrderTest,
                         testing::Values(DoorKeyCase{"key then door", true}, DoorKeyCase{"door then key", false}),
                         testing_support::CaseName{});

TEST_F(QuestStepsTest, ActivatingADoorKeyClosesAnOpenDoor) {
  game::InvolveDoor* door = MakeDoor("Study");
  game::PickUpComponent* key = PickUpAt("StudyKey");
  DoorKey step;
  step.SceneInvolve = engine::Ref<game::InvolveDoor>(door);
  step.KeyGameObject = engine::Ref<GameObject>(&key->gameObject());
  // Init is not called here, so what is checked comes from Activate alone, first with the door
  // shut and then with it open.
  step.Activate();
  EXPECT_FALSE(door->IsOpened()) << "a closed door only shows the key";
  door->OpenCloseDoor();
  // Lets the opening swing play before the second Activate. No frames run after that call, so
  // IsOpened has to turn false at once and not when a closing swing ends.
  Frames(20);
  step.Activate();
  EXPECT_FALSE(door->IsOpened());
  EXPECT_TRUE(key->gameObject().activeSelf());
}

TEST_F(QuestStepsTest, AnInvolveStepLocksItsObjectToTheRequiredItem) {
  GameObject* boards = world_test::Prop("Boards");
  auto* obstacle = boards->AddComponent<game::InvolveComponent>();
  game::PickUpComponent* crowbar = PickUpAt("Crowbar", game::ItemType::Tool);
  Involve step;
  step.SceneInvolve = engine::Ref<game::InvolveComponent>(obstacle);
  step.RequiredGameObject = engine::Ref<GameObject>(&crowbar->gameObject());
  step.Init();
  EXPECT_EQ(obstacle->RequiredItem(), crowbar->GetItem());
  EXPECT_FALSE(crowbar->gameObject().activeSelf());
  // The step is used without Activate, and the first involve still counts; the second must not.
  step.OnInvolve(obstacle, Count("used"));
  step.OnInvolve(obstacle, Count("used"));
  EXPECT_EQ(calls["used"], 1);
}

TEST_F(QuestStepsTest, ATriggerStepCallsBackOnEveryEntryAndExit) {
  auto* zone = GameObject::Create("HideZone")->AddComponent<game::EventTrigger>();
  auto* elsewhere = GameObject::Create("Hall")->AddComponent<game::EventTrigger>();
  EventTriggerPart step;
  step.Trigger = engine::Ref<game::EventTrigger>(zone);
  step.Init();
  EXPECT_FALSE(zone->gameObject().activeSelf());
  step.Activate();
  // Unlike the pick-up and door steps, this one keeps no "done" state: three entries give three
  // callbacks. The fourth call comes from another trigger and must add nothing, so the tally stays
  // at 3.
  for (int i = 0; i < 3; ++i) step.OnEventTriggerEnter(zone, Count("enter"));
  step.OnEventTriggerEnter(elsewhere, Count("enter"));
  step.OnEventTriggerExit(zone, Count("exit"));
  EXPECT_EQ(calls["enter"], 3);
  EXPECT_EQ(calls["exit"], 1);
}

TEST_F(QuestStepsTest, AMainDoorStepMatchesByIdentifier) {
  GameObject* main = GameObject::Create("MainDoor");
  auto* mainDoor = main->AddComponent<game::InvolveMainDoor>();
  game::PickUpComponent* symbol = PickUpAt("SilverSymbol", game::ItemType::Symbol);
  MainDoor step;
  step.PickUp.SceneObject = engine::Ref<GameObject>(&symbol->gameObject());
  step._mainDoor = engine::Ref<game::InvolveMainDoor>(mainDoor);
  step.Init();
  EXPECT_FALSE(symbol->gameObject().activeSelf());
  step.Activate();
  // The gold symbol has the same item type as the silver one, so a match on type alone would make
  // the tally 2.
  step.OnPickUp(PickUpAt("GoldSymbol", game::ItemType::Symbol), Count("pick"));
  step.OnPickUp(symbol, Count("pick"));
  step.OnInvolve(MakeDoor("Side"), Count("door"));
  step.OnInvolve(mainDoor, Count("door"));
  step.OnInvolve(mainDoor, Count("door"));
  EXPECT_EQ(calls["pick"], 1);
  EXPECT_EQ(calls["door"], 1);
  EXPECT_TRUE(engine::Log::Contains("Main door: Involve object:" + mainDoor->Identificator()));
}

TEST_F(QuestStepsTest, AStepWithAMissingObjectIsSkippedWithOneError) {
  game::InvolveDoor* door = MakeDoor("CellarDoor");
  // KeyGameObject is left unset on purpose, while the door is valid. The label is set because the
  // error text names the step by it.
  DoorKey step;
  step._label = "ChapterTwo._cellarDoor";
  step.SceneInvolve = engine::Ref<game::InvolveDoor>(door);
  step.Init();
  step.Activate();
  step.OnPickUp(PickUpAt("Stray"), Count("key"));
  step.OnInvolve(door, Count("door"));
  EXPECT_TRUE(door->HaveInvolvePermission()) << "the door was not locked to a key that does not exist";
  EXPECT_EQ(calls["key"], 0);
  // Four calls on the broken step, from Init to OnInvolve, may produce this error only once.
  EXPECT_EQ(engine::Log::Count("Quest step ChapterTwo._cellarDoor is missing KeyGameObject: the step is skipped"), 1u);

  PickUp noPickUp;
  noPickUp._label = "ChapterTwo._note";
  // Here the object exists but carries no pick-up component, which counts as missing too. Init
  // must leave the box active instead of hiding it.
  noPickUp.SceneObject = engine::Ref<GameObject>(GameObject::Create("JustABox"));
  noPickUp.Init();
  EXPECT_TRUE(noPickUp.SceneObject->activeSelf());
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Error,
                                    "Quest step ChapterTwo._note is missing SceneObject (no pick-up on JustABox): the step is skipped"));
}

// Adds nothing to Quest, so the test exercises only what the base class does.
class EmptyQuest : public Quest {};

TEST_F(QuestStepsTest, ClosingDoorsAndEnemyPointsHandleTheEasyCases) {
  auto* quest = GameObject::Create("Chapter")->AddComponent<EmptyQuest>();
  game::InvolveDoor* shut = MakeDoor("Shut");
  game::InvolveDoor* open = MakeDoor("Open");
  open->OpenCloseDoor();
  quest->_closingDoors = {engine::Ref<game::InvolveDoor>(shut), engine::Ref<game::InvolveDoor>(open)};
  Frames(20);
  quest->CloseDoors();
  EXPECT_FALSE(shut->IsOpened()) << "a shut door stays shut";
  EXPECT_FALSE(open->IsOpened());

  GameObject* points = GameObject::Create("Points");
  GameObject* hidden = GameObject::Create("Hidden", &points->transform());
  hidden->SetActive(false);
  // The only child is inactive, so the result is empty; this also shows that the parent itself is
  // not returned as a point.
  EXPECT_TRUE(Quest::_getEnemyPoints(&points->transform()).empty());
  GameObject* a = GameObject::Create("A", &points->transform());
  GameObject::Create("A1", &a->transform());
  const auto route = Quest::_getEnemyPoints(&points->transform());
  // Three objects now lie under the parent, but the hidden one is left out, giving 2. ASSERT stops
  // the test on a wrong size, before the indexing below could read past the end.
  ASSERT_EQ(route.size(), 2u);
  EXPECT_EQ(route[0]->gameObject().name(), "A");
  EXPECT_EQ(route[1]->gameObject().name(), "A1") << "depth first";
}

}  // namespace
}  // namespace quests_test
