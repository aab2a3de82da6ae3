// The hint: the button is offered once the task list has been opened and the step has objects to
// find; pressing it points at them; taking or using any one of them removes every pointer.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/player/SecondSight.h"
#include "game/quests/QuestSystem.h"
#include "game/ui/PointersController.h"
#include "game/ui/UIController.h"
#include "game/world/InvolveComponent.h"
#include "tests/game/world/WorldScene.h"

namespace {

using game::SecondSight;
using world_test::GameObject;

// Adds nothing to Quest; it gives the tests a concrete type to attach as a component.
class HintQuest : public game::QuestSystems::Quest {};

class SecondSightTest : public world_test::WorldTest {
 protected:
  void SetUp() override {
    WorldTest::SetUp();
    // Waking is held back until the UI, the pointers, the hint and the quest system all exist and
    // the chapter is in the quest list. Otherwise a component could wake before one it looks for.
    engine().BeginDeferredAwake();
    ui = MakeUi();
    pointers = GameObject::Create("Pointers")->AddComponent<game::PointersController>();
    sight = GameObject::Create("SecondSight")->AddComponent<SecondSight>();
    auto* quests = GameObject::Create("QuestSystem")->AddComponent<game::QuestSystem>();
    chapter = GameObject::Create("Chapter")->AddComponent<HintQuest>();
    chapter->_id = "ChapterOne";
    quests->_quests.emplace_back(chapter);
    engine().EndDeferredAwake();
    Frames(1);
    key = world_test::PickUpAt("Key");
    note = world_test::PickUpAt("Note");
    door = world_test::Prop("Door")->AddComponent<game::InvolveComponent>();
  }
  // Runs a frame on each call, so it also moves the game forward; counting without it would still
  // include pointers marked for deletion.
  std::size_t PointerCount() {
    Frames(1);  // deleted pointers go at the end of the frame
    return pointers->Pointers().size();
  }
  void FindBoth() {
    auto list = std::make_shared<std::vector<engine::Ref<GameObject>>>();
    // The key goes in first, which is why the first pointer is expected to aim at it.
    list->emplace_back(&key->gameObject());
    list->emplace_back(&note->gameObject());
    chapter->SetFindObject(list);
  }

  game::UIController* ui = nullptr;
  game::PointersController* pointers = nullptr;
  SecondSight* sight = nullptr;
  HintQuest* chapter = nullptr;
  game::PickUpComponent* key = nullptr;
  game::PickUpComponent* note = nullptr;
  game::InvolveComponent* door = nullptr;
};

TEST_F(SecondSightTest, TheButtonWaitsForTheTaskListThenPointsAtEveryObject) {
  FindBoth();
  EXPECT_FALSE(ui->SecondSightButtonActive()) << "not before the task list was opened";
  ui->ShownTaskManager();
  EXPECT_TRUE(ui->SecondSightButtonActive());
  EXPECT_TRUE(engine::Log::Contains(engine::LogLevel::Warning, "Reward available"));
  ui->UseSecondSight();
  EXPECT_FALSE(ui->SecondSightButtonActive());
  ASSERT_EQ(PointerCount(), 2u);
  EXPECT_EQ(pointers->Pointers()[0]->Target(), &key->gameObject());
  EXPECT_TRUE(engine::Log::Contains("SS: watched ad"));

  ui->UseSecondSight();
  EXPECT_EQ(PointerCount(), 2u) << "a second press marks nothing new";
  // Asks directly for an object that already has a pointer, bypassing the button.
  sight->SetOutlineObjects(&key->gameObject());
  EXPECT_EQ(PointerCount(), 2u) << "one pointer per object";
}

TEST_F(SecondSightTest, TakingOneHintedObjectRemovesEveryPointer) {
  FindBoth();
  ui->ShownTaskManager();
  ui->UseSecondSight();
  ASSERT_EQ(PointerCount(), 2u);
  // Takes just the note, yet the key's pointer has to go too: one find ends the whole hint.
  note->Up();
  EXPECT_EQ(PointerCount(), 0u);
  EXPECT_TRUE(sight->Marked().empty());

  // Starts a step with a single object. The task list is not opened again, so its earlier opening
  // must still count.
  chapter->SetFindObject(&door->gameObject());
  EXPECT_TRUE(ui->SecondSightButtonActive()) << "a new step makes the hint available again";
  ui->UseSecondSight();
  ASSERT_EQ(PointerCount(), 1u);
  // Raises the event directly, since the hint listens for the use and not for the press that leads
  // to it.
  door->OnInvolved.Invoke();
  EXPECT_EQ(PointerCount(), 0u) << "using a hinted interactable removes its pointer too";
}

TEST_F(SecondSightTest, ADestroyedHintedObjectTakesItsPointerAlong) {
  chapter->SetFindObject(&key->gameObject());
  ui->ShownTaskManager();
  ui->UseSecondSight();
  ASSERT_EQ(PointerCount(), 1u);
  // Nobody took or used the key here, so neither of those events can clear the pointer; it has to
  // go with its target.
  engine::Destroy(&key->gameObject());
  EXPECT_EQ(PointerCount(), 0u);
}

}  // namespace
