// The five chapters' reactions where their order or their conditions matter: the note scraps and
// the code door of chapter one, the halves, the hiding and the replay of chapter two, the torch of
// chapter three, the bucket, the safe and the difficulty's achievement of chapter four, and the
// trap, the glass and the two last locks of chapter five. Each test builds the player and the HUD
// as the game does and hands the chapter the events the sequencer would.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/anim/AnimationClip.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/core/ComplexityController.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerCutScene.h"
#include "game/player/PlayerAudioController.h"
#include "game/audio/AudioController.h"
#include "game/progress/Keys.h"
#include "game/ui/WinScreenUIController.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "game/tutorial/TutorialController.h"
#include "game/ui/GameScreenUIController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "game/quests/GameActions.h"
#include "game/progress/MidChapterSaveStorage.h"
#include "game/quests/EventTrigger.h"
#include "game/quests/QuestSystem.h"
#include "game/quests/chapters/ChapterFive.h"
#include "game/quests/chapters/ChapterFourth.h"
#include "game/quests/chapters/ChapterOne.h"
#include "game/quests/chapters/ChapterThree.h"
#include "game/quests/chapters/ChapterTwo.h"
#include "game/ui/InventoryUIController.h"
#include "game/world/CodeLock.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"
#include "game/world/InvolveTrap.h"
#include "game/world/Item.h"
#include "game/world/PickUpComponent.h"
#include "tests/game/player/PlayerScene.h"

namespace chapters_test {
namespace {

using namespace game::QuestSystems;
using engine::GameObject;
using game::Achievements::AchievementID;

// Makes a pick-up around a new Item. They all lie at one spot, which does no harm because the
// tests hand the chapter its events directly and the player never has to walk there.
game::PickUpComponent* Item(const std::string& name, game::ItemType type = game::ItemType::Key) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition({30.0f, 0.5f, 30.0f});
  return go->AddComponent<game::PickUpComponent>(std::make_shared<game::Item>(type));
}

game::InvolveDoor* Door(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition({-30.0f, 1.0f, -30.0f});
  return player_test::HingedDoor(go);
}

// For things that need no more than their component, such as triggers, locks and the chapters
// themselves.
template <class T>
T* Thing(const std::string& name) {
  GameObject* go = GameObject::Create(name);
  go->transform().SetPosition({-30.0f, 1.0f, 30.0f});
  return go->AddComponent<T>();
}

// The step refers to the scene object and not to its component. Such a reference tests false once
// the object is destroyed, which several tests use to see that a thing is gone.
PickUp Step(game::PickUpComponent* pickUp) {
  PickUp step;
  step.SceneObject = engine::Ref<GameObject>(&pickUp->gameObject());
  return step;
}

DoorKey KeyStep(game::InvolveDoor* door, game::PickUpComponent* key) {
  DoorKey step;
  step.SceneInvolve = engine::Ref<game::InvolveDoor>(door);
  step.KeyGameObject = engine::Ref<GameObject>(&key->gameObject());
  return step;
}

// Like KeyStep, but for a use that needs a tool, so the target may be any InvolveComponent and not
// just a door.
Involve NeedStep(game::InvolveComponent* involve, game::PickUpComponent* required) {
  Involve step;
  step.SceneInvolve = engine::Ref<game::InvolveComponent>(involve);
  step.RequiredGameObject = engine::Ref<GameObject>(&required->gameObject());
  return step;
}

// Line i reads "T" and its index in both languages, so a test can name a task by its place:
// HasTask("T4") asks for _taskTexts[4].
std::vector<game::LocalizatedText> Lines(int count) {
  std::vector<game::LocalizatedText> out;
  for (int i = 0; i < count; ++i) out.emplace_back("T" + std::to_string(i), "T" + std::to_string(i));
  return out;
}

// Holds the flow the chapter tests share. A Build loads the scene and fills in the chapter's
// references, Begin wires the quest and starts it, and the test then plays the sequencer's part
// through Take, OnInvolve, OnHide or OnEventTriggerEnter. What the chapter did is read from the
// HUD's task lines, the inventory, the hint targets and the count of finished quests.
class ChaptersTest : public player_test::PlayerSceneTest {
 protected:
  void SetUp() override {
    PlayerSceneTest::SetUp();
    // Chapters branch on whether certain keys exist, such as the hiding hint and the one for a
    // detected player, so each test starts with none.
    engine::Prefs::DeleteAll();
  }

  // Task lines and the hint wired as the sequencer would, then the chapter begun.
  void Begin(Quest& quest, int lines) {
    // Texts and subscriptions must be in place before Init and Starting, because a chapter puts up
    // its first lines there: chapter one shows T1 at once. The count has to cover the highest
    // index the chapter uses.
    quest._taskTexts = Lines(lines);
    quest.OnAddTaskText.Subscribe([this](const game::LocalizatedText& t) { rig.ui->AddTaskText(t); }, this);
    quest.OnDeleteTaskText.Subscribe([this](const game::LocalizatedText& t) { rig.ui->DeleteTaskText(t); }, this);
    quest.OnQuestDone.Subscribe([this] { ++done; }, this);
    quest.Init();
    quest.Starting();
    // Take reports to this quest, and the pointer is null until now, so Begin must come before any
    // Take.
    _begun = &quest;
  }
  // The player takes a thing of the chapter begun last.
  void Take(game::PickUpComponent* pickUp) {
    // The item goes into the inventory before the chapter hears of it, because the reaction may
    // take it out again: the third note scrap removes all three scraps.
    rig.controller->AddFound(pickUp->GetItem());
    _begun->OnPickUp(pickUp);
  }

  std::vector<std::string> Tasks() const {
    std::vector<std::string> out;
    for (const auto& line : rig.ui->TaskTexts()) out.push_back(line.EngText());
    return out;
  }
  bool HasTask(const std::string& line) const {
    const auto tasks = Tasks();
    return std::find(tasks.begin(), tasks.end(), line) != tasks.end();
  }
  static bool Achieved(AchievementID id) { return game::AchievementsSystem::Instance()->GetAchiementCompletness(id); }
  // Lists the names of the current hint targets in their order. A quest without a target list
  // gives an empty result, and targets that no longer exist are passed over.
  static std::vector<std::string> Hinted(const Quest& quest) {
    std::vector<std::string> out;
    if (quest.CurrentFindingObjs())
      for (const auto& ref : *quest.CurrentFindingObjs())
        if (ref) out.push_back(ref->name());
    return out;
  }
  bool InInventory(game::PickUpComponent* pickUp) const {
    const auto items = rig.ui->InventoryItems();
    return std::find(items.begin(), items.end(), pickUp->GetItem()) != items.end();
  }
  // A fresh scene and fresh stored settings for one more round of a table.
  void Fresh() {
    engine::Prefs::DeleteAll();
    done = 0;
  }

  int done = 0;

 private:
  Quest* _begun = nullptr;
};

// Chapter one ----------------------------------------------------------------------------------

class ChapterOneTest : public ChaptersTest {
 protected:
  void Build() {
    Load([this] {
      // The ghost test switches this controller, so it has to be part of the scene.
      GameObject::Create("Mode")->AddComponent<game::EnemyBehaviourController>();
      chapter = Thing<ChapterOne>("ChapterOne");
      officeKey = Item("OfficeKey");
      bronzeKey = Item("BronzeKey");
      symbol = Item("BronzeSymbol", game::ItemType::Symbol);
      fullNote = Item("FullCodeNote", game::ItemType::FullKeyNote);
      for (int i = 1; i <= 3; ++i) scraps.push_back(Item("CodeNotePart" + std::to_string(i), game::ItemType::PartKeyNote));
      officeDoor = Door("OfficeDoor");
      padlockDoor = Door("BronzePadlockDoor");
      codeDoor = Door("CodeDoor");
      keypad = Thing<game::CodeLock>("CodeDoorKeypad");
      bronzeLock = Thing<game::InvolveLock>("BronzeLock");
      leaveOffice = Thing<game::EventTrigger>("LeaveOfficeTrigger");
      chapter->_officeDoor = KeyStep(officeDoor, officeKey);
      chapter->_doorPadLockBronze = KeyStep(padlockDoor, bronzeKey);
      chapter->_keyBronze = Step(bronzeKey);
      chapter->_FullNote = Step(fullNote);
      chapter->bronzeSimbol = Step(symbol);
      for (auto* scrap : scraps) {
        chapter->passwordNoteParts.push_back(Step(scrap));
        chapter->pickUpPaswordNote.push_back(Step(scrap));
        chapter->pickupsInHoll.push_back(Step(scrap));
      }
      chapter->codeDoor = engine::Ref<game::InvolveDoor>(codeDoor);
      chapter->closeCorridorDoorLock = engine::Ref<game::CodeLock>(keypad);
      chapter->bronzeMainLock = engine::Ref<GameObject>(&bronzeLock->gameObject());
      chapter->_leaveOffice = engine::Ref<game::EventTrigger>(leaveOffice);
    });
    chapter->uiController = engine::Ref<game::InventoryUIController>(rig.ui->_inventoryUIController.get());
    // Eight lines, T0 to T7; the last is the one the bronze symbol puts up.
    Begin(*chapter, 8);
  }

  ChapterOne* chapter = nullptr;
  game::PickUpComponent *officeKey = nullptr, *bronzeKey = nullptr, *symbol = nullptr, *fullNote = nullptr;
  std::vector<game::PickUpComponent*> scraps;
  game::InvolveDoor *officeDoor = nullptr, *padlockDoor = nullptr, *codeDoor = nullptr;
  game::CodeLock* keypad = nullptr;
  game::InvolveLock* bronzeLock = nullptr;
  game::EventTrigger* leaveOffice = nullptr;
};

TEST_F(ChapterOneTest, TheOfficeKeyOpensTheWayToTheNoteScraps) {
  Build();
  EXPECT_EQ(Tasks(), std::vector<std::string>{"T1"});
  EXPECT_EQ(Hinted(*chapter), std::vector<std::string>{"OfficeKey"});
  EXPECT_TRUE(symbol->gameObject().activeSelf()) << "the symbol lies out from the start";
  Take(officeKey);
  EXPECT_TRUE(Tasks().empty());
  EXPECT_EQ(Hinted(*chapter), std::vector<std::string>{"OfficeDoor"}) << "a door without a hung lock is its own target";
  chapter->OnInvolve(officeDoor);
  EXPECT_EQ(Tasks(), (std::vector<std::string>{"T0", "T2"}));
  EXPECT_EQ(Hinted(*chapter), (std::vector<std::string>{"CodeNotePart1", "CodeNotePart2", "CodeNotePart3"}));
  EXPECT_TRUE(Achieved(AchievementID::WhoHere));
  chapter->OnEventTriggerEnter(leaveOffice);
  // The volume is destroyed as the frame runs, so the reference is read only after one.
  Frames(1);
  EXPECT_FALSE(chapter->_leaveOffice) << "the office exit's volume goes on first entry";
}

TEST_F(ChapterOneTest, OnlyTheThirdScrapMakesTheFullNote) {
  Build();
  // Taken in the order second, first, third: the number of scraps decides, not which of them was
  // found first.
  Take(scraps[1]);
  EXPECT_TRUE(HasTask("T4")) << "the first scrap names the coded door";
  Take(scraps[0]);
  EXPECT_EQ(chapter->NotesPickedUp(), 2);
  EXPECT_TRUE(chapter->HasNotesToPickUp());
  EXPECT_FALSE(InInventory(fullNote));
  EXPECT_TRUE(InInventory(scraps[0]));
  // T2 comes with the office door, which is not used in this test, so it is put up by hand for the
  // third scrap to clear.
  rig.ui->AddTaskText(chapter->_taskTexts[2]);
  Take(scraps[2]);
  EXPECT_FALSE(chapter->HasNotesToPickUp());
  EXPECT_TRUE(InInventory(fullNote));
  for (auto* scrap : scraps) EXPECT_FALSE(InInventory(scrap)) << scrap->gameObject().name();
  EXPECT_FALSE(HasTask("T2"));
  // The scraps' own step runs before the count, so the hint stays on the scraps' list.
  EXPECT_EQ(Hinted(*chapter).size(), 1u) << "the office key was the last target";
}

TEST_F(ChapterOneTest, TheCodeDoorPointsAtTheBronzeKeyOnlyWhileItLies) {
  Build();
  // Put up by hand, because no scrap was taken here to bring it.
  rig.ui->AddTaskText(chapter->_taskTexts[4]);
  keypad->SetIsOpen(true);
  // The test does not report this to the chapter as it does with OnInvolve elsewhere: the chapter
  // hears of it from the door itself.
  codeDoor->Involve(false, nullptr);
  EXPECT_FALSE(HasTask("T4"));
  EXPECT_TRUE(HasTask("T5"));
  EXPECT_EQ(Hinted(*chapter), std::vector<std::string>{"BronzeKey"});
  EXPECT_FALSE(keypad->IsOpen()) << "the keypad is armed again";
  Take(bronzeKey);
  EXPECT_FALSE(HasTask("T5"));
  EXPECT_TRUE(HasTask("T6"));
  EXPECT_EQ(Hinted(*chapter), std::vector<std::string>{"BronzePadlockDoor"});
  rig.ui->DeleteTaskText(chapter->_taskTexts[6]);
  // Leaves a third of a second between the two uses of the door, time for the first swing to run.
  Frames(20);
  codeDoor->Involve(false, nullptr);
  EXPECT_FALSE(HasTask("T5")) << "with the key taken the door only re-arms the keypad";
  EXPECT_EQ(Hinted(*chapter), std::vector<std::string>{"BronzePadlockDoor"});
}

TEST_F(ChapterOneTest, TheBronzeLockEndsTheChapterAsTheModeSays) {
  Build();
  auto* mode = game::EnemyBehaviourController::instance();
  ASSERT_NE(mode, nullptr);
  mode->SetCurrentState(game::ButcherBehaviourEnum::Ghost);
  Take(symbol);
  EXPECT_TRUE(HasTask("T7"));
  EXPECT_EQ(Hinted(*chapter), std::vector<std::string>{"BronzeLock"});
  // Raises the lock's own event, as if the symbol had been set into it.
  bronzeLock->OnInvolved.Invoke();
  // The chapter ends a while after the lock: not yet at 2.5 s, but by 3.5 s.
  Seconds(2.5f);
  EXPECT_EQ(done, 0);
  Seconds(1.0f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(Achieved(AchievementID::FirstStep)) << "a ghost run earns no achievements";
  EXPECT_TRUE(engine::Prefs::HasKey(game::keys::ShownChaperBtn));
  EXPECT_EQ(engine::Prefs::GetString(game::keys::ShowRateUs), "True");
  EXPECT_FALSE(rig.enemy->NoizeDetecting()) << "in ghost mode he is let loose deaf";
  mode->SetCurrentState(game::ButcherBehaviourEnum::Normal);
}

TEST_F(ChapterOneTest, ADoneChapterLeavesItsWingOpen) {
  // Built without Begin, as for a chapter that was done in an earlier run: EndQuest has to do its
  // work with no task lines and no subscribers.
  Load([this] {
    chapter = Thing<ChapterOne>("ChapterOne");
    officeKey = Item("OfficeKey");
    bronzeKey = Item("BronzeKey");
    officeDoor = Door("OfficeDoor");
    padlockDoor = Door("BronzePadlockDoor");
    chapter->_officeDoor = KeyStep(officeDoor, officeKey);
    chapter->_doorPadLockBronze = KeyStep(padlockDoor, bronzeKey);
    chapter->_keyBronze = Step(bronzeKey);
    chapter->chapterSymbolFiller = engine::Ref<GameObject>(GameObject::Create("BronzeSymbolFiller"));
    // Hidden beforehand, so that its being shown can be put down to EndQuest.
    chapter->chapterSymbolFiller->SetActive(false);
  });
  chapter->EndQuest();
  Frames(1);
  EXPECT_FALSE(chapter->_officeDoor.KeyGameObject) << "the office key is gone";
  EXPECT_FALSE(chapter->_keyBronze.SceneObject);
  EXPECT_TRUE(chapter->chapterSymbolFiller->activeSelf());
  EXPECT_TRUE(officeDoor->HaveInvolvePermission());
  EXPECT_TRUE(padlockDoor->HaveInvolvePermission());
}

// Chapter two ----------------------------------------------------------------------------------

class ChapterTwoTest : public ChaptersTest {
 protected:
  void Build(bool replay = false) {
    // The presence of this key is what makes a start a replay, so an empty value is enough. It is
    // stored before the scene is loaded and the chapter begun, so that the chapter finds it when
    // it starts.
    if (replay) engine::Prefs::SetString(ChapterTwo::HiddingMessageKey, "");
    Load([this] {
      GameObject* holder = GameObject::Create("QuestSystem");
      holder->AddComponent<game::MidChapterSaveStorage>();
      sequencer = holder->AddComponent<game::QuestSystem>();
      sequencer->_playerController = engine::Ref<game::PlayerController>(rig.controller);
      chapter = Thing<ChapterTwo>("ChapterTwo");
      card = Item("GreenKeyCard");
      halfA = Item("CodeCardHalfA", game::ItemType::PartKeyNote);
      halfB = Item("CodeCardHalfB", game::ItemType::PartKeyNote);
      fullCard = Item("FullCodeCard", game::ItemType::FullKeyNote);
      greenDoor = Door("GreenDoor");
      codeDoor = Door("SecondCodeDoor");
      dressing = Door("DressingDoor");
      zone = Thing<game::EventTrigger>("HideZone");
      GameObject* bed = GameObject::Create("MasterBed");
      // Both beds are of the same kind, so only the reference in _hideZoneBad tells the marked one
      // from the other.
      marked = bed->AddComponent<game::HideComponent>(game::HidenObjectName::Bad);
      other = GameObject::Create("NurseryBed")->AddComponent<game::HideComponent>(game::HidenObjectName::Bad);
      chapter->_keyMapGreenDoor = KeyStep(greenDoor, card);
      chapter->_keyCode1 = Step(halfA);
      chapter->_keyCode2 = Step(halfB);
      chapter->_fullKeyCodeDoor = KeyStep(codeDoor, fullCard);
      chapter->_doorWithCode = engine::Ref<game::InvolveDoor>(codeDoor);
      chapter->_fullKeyCode = engine::Ref<game::PickUpComponent>(fullCard);
      chapter->_hideZone = engine::Ref<game::EventTrigger>(zone);
      chapter->_hideZoneBad = engine::Ref<game::HideComponent>(marked);
      chapter->_jamSecondDoor = engine::Ref<game::InvolveDoor>(dressing);
      chapter->_hideTutorialText = game::LocalizatedText("Под кровать!", "Get under the bed!");
      chapter->_monsterSearchText = game::LocalizatedText("Он ищет.", "He is searching.");
      // The time after which a replay starts its search by itself; the replay test waits 2.5 s to
      // be past it.
      chapter->initializeInEnemyTime = 2.0f;
    });
    Begin(*chapter, 5);
  }

  game::QuestSystem* sequencer = nullptr;
  ChapterTwo* chapter = nullptr;
  game::PickUpComponent *card = nullptr, *halfA = nullptr, *halfB = nullptr, *fullCard = nullptr;
  game::InvolveDoor *greenDoor = nullptr, *codeDoor = nullptr, *dressing = nullptr;
  game::EventTrigger* zone = nullptr;
  game::HideComponent *marked = nullptr, *other = nullptr;
};

TEST_F(ChapterTwoTest, TheHalvesMakeTheFullCardOnceInEitherOrder) {
  Build();
  EXPECT_EQ(Tasks(), (std::vector<std::string>{"T0", "T1"}));
  // The card was never taken in this test, so finding it in the inventory below shows that the
  // chapter puts it there when the door is used.
  chapter->OnInvolve(greenDoor);
  EXPECT_EQ(Hinted(*chapter), (std::vector<std::string>{"CodeCardHalfA", "CodeCardHalfB"}));
  EXPECT_TRUE(InInventory(card)) << "the far corridor's reader needs the card again";
  Take(halfB);
  EXPECT_EQ(Hinted(*chapter), std::vector<std::string>{"CodeCardHalfA"}) << "the missing half";
  EXPECT_FALSE(InInventory(fullCard));
  Take(halfA);
  EXPECT_TRUE(InInventory(fullCard));
  EXPECT_FALSE(InInventory(halfA));
  EXPECT_FALSE(InInventory(halfB));
  EXPECT_TRUE(HasTask("T3"));
  EXPECT_EQ(Hinted(*chapter), std::vector<std::string>{"SecondCodeDoor"});
  // Taking the same half again must not raise the count, which stays at 2.
  Take(halfA);
  EXPECT_EQ(chapter->FoundKeyCode(), 2);
}

TEST_F(ChapterTwoTest, TheCodeDoorAdvancesTheChapterOnItsFirstMoveOnly) {
  Build();
  // The full card plays the symbol here, and its item is given the green card as its object. The
  // hint after the door then reads GreenKeyCard and not FullCodeCard, which shows that the chapter
  // follows the item's object.
  fullCard->GetItem()->SetItemObject(&card->gameObject());
  chapter->chapterSimbol = Step(fullCard);
  // Added straight to the inventory, so no pick-up reaction runs; the code door must take it out
  // again.
  rig.controller->AddFound(fullCard->GetItem());
  codeDoor->OnInvolved.Invoke();
  EXPECT_TRUE(HasTask("T4"));
  EXPECT_FALSE(InInventory(fullCard));
  EXPECT_EQ(Hinted(*chapter), std::vector<std::string>{"GreenKeyCard"}) << "the symbol's item model";
  EXPECT_EQ(engine::Log::Count("first opening of second code door"), 1u);
  // Taken down by hand, so that a repeated reaction would show by putting it back.
  rig.ui->DeleteTaskText(chapter->_taskTexts[4]);
  codeDoor->OnInvolved.Invoke();
  codeDoor->OnInvolved.Invoke();
  EXPECT_FALSE(HasTask("T4")) << "swinging shut and open again repeats nothing";
  EXPECT_EQ(engine::Log::Count("first opening of second code door"), 1u);
}

TEST_F(ChapterTwoTest, OnlyTheMarkedBedStartsTheSearch) {
  Build();
  // The dressing room stays jammed until the search starts, so its door serves below as the sign
  // of whether one has.
  EXPECT_TRUE(dressing->IsJammed());
  chapter->OnEventTriggerEnter(zone);
  EXPECT_EQ(rig.ui->ShownMessage(), "");  // the help line is not the title line
  EXPECT_TRUE(engine::Prefs::HasKey(ChapterTwo::HiddingMessageKey)) << "the hint is given once per installation";
  chapter->OnHide(other);
  // A null component reports that the player left a hiding place.
  chapter->OnHide(nullptr);
  EXPECT_TRUE(dressing->IsJammed()) << "another bed, or leaving, starts nothing";
  EXPECT_FALSE(chapter->SearchStartedByHiding());
  chapter->OnHide(marked);
  EXPECT_FALSE(dressing->IsJammed());
  EXPECT_TRUE(chapter->SearchStartedByHiding());
  EXPECT_TRUE(rig.enemy->NoizeDetecting()) << "the search listens in the normal mode";
  Frames(1);
  EXPECT_FALSE(chapter->_hideZone) << "the zone is gone with the search";
}

TEST_F(ChapterTwoTest, AReplaySearchesByItselfAndAHideLaterChangesNothing) {
  Build(/*replay=*/true);
  EXPECT_EQ(engine::Log::Count("Secondary launch of second chapter!"), 1u);
  EXPECT_TRUE(dressing->IsJammed());
  // Half a second past the 2 s set in Build, and nothing has been hidden in: only the timer can
  // have started the search.
  Seconds(2.5f);
  EXPECT_FALSE(dressing->IsJammed()) << "the timed search unjams the dressing room";
  Frames(1);
  chapter->OnHide(marked);  // the zone went with the timed search: no second removal fails
  EXPECT_FALSE(dressing->IsJammed());
}

// Chapter three --------------------------------------------------------------------------------

class ChapterThreeTest : public ChaptersTest {
 protected:
  void Build() {
    Load([this] {
      chapter = Thing<ChapterThree>("ChapterThree");
      crowbar = Item("Crowbar", game::ItemType::Tool);
      torch = Item("Blowtorch", game::ItemType::Tool);
      fuel = Item("FuelCanister", game::ItemType::Tool);
      full = Item("BlowtorchFull", game::ItemType::Tool);
      hand = Item("CarvedHand");
      boards = Door("StoreroomBoards");
      chapter->_cowbar = Step(crowbar);
      chapter->_blowtorch = Step(torch);
      chapter->_canister = Step(fuel);
      chapter->_blowtorchFull = engine::Ref<game::PickUpComponent>(full);
      // The boards are an ordinary door here; what makes them an obstacle is the step that names
      // the crowbar as the tool they need.
      chapter->_cowbarObstacle = NeedStep(boards, crowbar);
      chapter->_handLockDoor = KeyStep(Door("ChapelDoor"), hand);
    });
    Begin(*chapter, 5);
  }

  ChapterThree* chapter = nullptr;
  game::PickUpComponent *crowbar = nullptr, *torch = nullptr, *fuel = nullptr, *full = nullptr, *hand = nullptr;
  game::InvolveDoor* boards = nullptr;
};

TEST_F(ChapterThreeTest, TheTorchIsMadeWhenTheSecondPartIsTaken) {
  Build();
  Take(crowbar);
  EXPECT_EQ(Hinted(*chapter), (std::vector<std::string>{"FuelCanister", "Blowtorch"}));
  Take(torch);
  // One part alone makes nothing, so the line asking for the parts stays.
  EXPECT_FALSE(chapter->BlowtorchCombined());
  EXPECT_TRUE(HasTask("T1"));
  Take(fuel);
  EXPECT_TRUE(chapter->BlowtorchCombined());
  // The full torch is never picked up in this test: the chapter itself adds it and takes both
  // parts away.
  EXPECT_TRUE(InInventory(full));
  EXPECT_FALSE(InInventory(torch));
  EXPECT_FALSE(InInventory(fuel));
  EXPECT_EQ(Tasks(), (std::vector<std::string>{"T0", "T2"}));
  EXPECT_EQ(Hinted(*chapter), std::vector<std::string>{"CarvedHand"});
}

TEST_F(ChapterThreeTest, ClearingTheBoardsUnseenGivesBothAchievementsAndTheCrowbarBack) {
  Build();
  Take(crowbar);
  // Removed first, so that finding the crowbar afterwards shows that the chapter gave it back and
  // not merely that it was never used up.
  rig.controller->DellItem(crowbar->GetItem());
  chapter->OnInvolve(boards);
  EXPECT_TRUE(InInventory(crowbar));
  EXPECT_TRUE(Achieved(AchievementID::MrFreeman));
  EXPECT_TRUE(Achieved(AchievementID::Ghost));
}

TEST_F(ChapterThreeTest, ClearingTheBoardsAfterBeingSeenIsNoGhostsWork) {
  Build();
  // Only the presence of the key counts, so an empty value will do. It must be stored before the
  // boards are cleared, because the chapter decides on the achievement then.
  engine::Prefs::SetString(game::keys::DetectPlayer, "");
  chapter->OnInvolve(boards);
  EXPECT_TRUE(Achieved(AchievementID::MrFreeman));
  EXPECT_FALSE(Achieved(AchievementID::Ghost));
}

// Chapter four ---------------------------------------------------------------------------------

class ChapterFourthTest : public ChaptersTest {
 protected:
  void Build() {
    // Tests that loop over cases call Build once per round. Without this, the count of finished
    // quests would read 2 in the second round of the final trigger's test.
    Fresh();
    Load([this] {
      chapter = Thing<ChapterFourth>("ChapterFourth");
      bucket = Item("Bucket", game::ItemType::Tool);
      nippers = Item("Nippers", game::ItemType::Tool);
      silver = Item("SilverSymbol", game::ItemType::Symbol);
      safe = Door("SafeBox");
      gate = Door("CellarGate");
      board = Door("Switchboard");
      safeTrigger = Thing<game::EventTrigger>("SafeTrigger");
      finalTrigger = Thing<game::EventTrigger>("Ch4FinalTrigger");
      chapter->_bucket = Step(bucket);
      chapter->_nippers = Step(nippers);
      chapter->_silverSymbol = Step(silver);
      chapter->_safeBox = engine::Ref<game::InvolveDoor>(safe);
      chapter->_doorLockWhenCutWires = engine::Ref<game::InvolveDoor>(gate);
      chapter->_electricSwitchboard = NeedStep(board, nippers);
      chapter->_safeboxTrigger.Trigger = engine::Ref<game::EventTrigger>(safeTrigger);
      chapter->_lockedDoorTrigger.Trigger = engine::Ref<game::EventTrigger>(finalTrigger);
    });
    // Twelve lines, T0 to T11; the silver symbol puts up the last.
    Begin(*chapter, 12);
  }

  ChapterFourth* chapter = nullptr;
  game::PickUpComponent *bucket = nullptr, *nippers = nullptr, *silver = nullptr;
  game::InvolveDoor *safe = nullptr, *gate = nullptr, *board = nullptr;
  game::EventTrigger *safeTrigger = nullptr, *finalTrigger = nullptr;
};

TEST_F(ChapterFourthTest, TheBucketAndTheNippersClearTheirLineWhicheverComesLast) {
  for (bool nippersFirst : {true, false}) {
    SCOPED_TRACE(nippersFirst ? "nippers first" : "bucket first");
    Build();
    // Put up by hand. It must stay after the first of the two tools and go with the second, in
    // both orders.
    rig.ui->AddTaskText(chapter->_taskTexts[4]);
    Take(nippersFirst ? nippers : bucket);
    EXPECT_TRUE(HasTask("T4"));
    Take(nippersFirst ? bucket : nippers);
    EXPECT_FALSE(HasTask("T4"));
    EXPECT_TRUE(HasTask("T5")) << "the bucket always names the acid";
  }
}

TEST_F(ChapterFourthTest, TheSafeTriggerExplainsTheSafeOnlyUntilTheWiresAreCut) {
  Build();
  EXPECT_TRUE(safe->IsJammed());
  // Using the switchboard cuts the wires, and two doors change in opposite ways: the safe comes
  // free and opens without being used, while the gate jams.
  chapter->OnInvolve(board);
  EXPECT_FALSE(safe->IsJammed());
  // Either state will do, because the swing may still be running when this is read.
  EXPECT_TRUE(safe->IsOpened() || safe->IsSwinging());
  EXPECT_TRUE(gate->IsJammed()) << "the cellar gate seals behind the player";
  chapter->OnEventTriggerEnter(safeTrigger);
  // With the power already cut the trigger still logs the entry but no longer asks for it; the
  // next test shows the same trigger before the cut.
  EXPECT_FALSE(HasTask("T9"));
  EXPECT_EQ(engine::Log::Count("Entered safebox trigger!"), 1u);
  EXPECT_TRUE(HasTask("T10"));
}

TEST_F(ChapterFourthTest, TheSafeTriggerBeforeTheCutNamesThePower) {
  Build();
  chapter->OnEventTriggerEnter(safeTrigger);
  EXPECT_TRUE(HasTask("T9"));
}

TEST_F(ChapterFourthTest, TheFinalTriggerWakesWithTheSymbolAndRewardsTheDifficulty) {
  struct Case {
    game::GameQuality level;
    AchievementID expected;
  };
  for (const Case& c : {Case{game::GameQuality::Normal, AchievementID::FirstStep}, Case{game::GameQuality::Hard, AchievementID::Vanquisher},
                        Case{game::GameQuality::Insane, AchievementID::Hero}}) {
    SCOPED_TRACE(std::string(game::NameOf(c.level)));
    Build();
    game::ComplexityController::SetComplexity(c.level);
    EXPECT_FALSE(finalTrigger->gameObject().activeSelf()) << "asleep until the symbol is taken";
    Take(silver);
    EXPECT_TRUE(finalTrigger->gameObject().activeSelf());
    EXPECT_TRUE(HasTask("T11"));
    // The order matters: this trigger is inactive until the symbol is taken, and entering it ends
    // the chapter and hands out the achievements.
    chapter->OnEventTriggerEnter(finalTrigger);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(Achieved(c.expected));
    EXPECT_TRUE(Achieved(AchievementID::Blackout));
    EXPECT_TRUE(Achieved(AchievementID::Spectre)) << "never seen in this run";
  }
}

// Chapter five ---------------------------------------------------------------------------------

class ChapterFiveTest : public ChaptersTest {
 protected:
  void Build() {
    Fresh();
    Load([this] {
      chapter = Thing<ChapterFive>("ChapterFive");
      golden = Item("GoldenSymbol", game::ItemType::Symbol);
      hammer = Item("Hammer", game::ItemType::Tool);
      trap = Item("BearTrap", game::ItemType::Tool);
      glass = Door("BalconyGlass");
      gallery = Door("GalleryDoor");
      trapVolume = Thing<game::EventTrigger>("TrapVolume");
      spot = Thing<game::InvolveTrap>("TrapSpot");
      silverLock = Thing<game::InvolveLock>("SilverLock");
      goldLock = Thing<game::InvolveLock>("GoldLock");
      lockBar = GameObject::Create("LockBar");
      chapter->_goldenSymbol = Step(golden);
      chapter->_hammer = Step(hammer);
      chapter->_trap = Step(trap);
      chapter->_glassObstacle = NeedStep(glass, hammer);
      chapter->_redKeyDoor = engine::Ref<game::InvolveDoor>(gallery);
      chapter->_trapEvent.Trigger = engine::Ref<game::EventTrigger>(trapVolume);
      chapter->_trapPoint = engine::Ref<game::InvolveComponent>(spot);
      chapter->_silverMainLock = engine::Ref<game::InvolveLock>(silverLock);
      chapter->_goldMainLock = engine::Ref<game::InvolveLock>(goldLock);
      chapter->finalLock = engine::Ref<GameObject>(lockBar);
      // How long a catch lasts. The tests step 1.2 s to be past it.
      chapter->_enemyInTrapTime = 1.0f;
    });
    Begin(*chapter, 8);
  }

  ChapterFive* chapter = nullptr;
  game::PickUpComponent *golden = nullptr, *hammer = nullptr, *trap = nullptr;
  game::InvolveDoor *glass = nullptr, *gallery = nullptr;
  game::EventTrigger* trapVolume = nullptr;
  game::InvolveTrap* spot = nullptr;
  game::InvolveLock *silverLock = nullptr, *goldLock = nullptr;
  GameObject* lockBar = nullptr;
};

TEST_F(ChapterFiveTest, TheTrapCatchesOnceAtATimeAndShowsTheGoldenSymbol) {
  Build();
  EXPECT_EQ(Tasks(), (std::vector<std::string>{"T0", "T1", "T2"}));
  EXPECT_FALSE(golden->gameObject().activeSelf());
  EXPECT_FALSE(spot->gameObject().activeSelf());
  Take(trap);
  EXPECT_TRUE(spot->gameObject().activeSelf());
  EXPECT_TRUE(HasTask("T6"));
  // Using the spot sets the trap: it leaves the inventory and the volume that catches the enemy
  // wakes.
  chapter->OnInvolve(spot);
  EXPECT_TRUE(trapVolume->gameObject().activeSelf());
  EXPECT_FALSE(InInventory(trap));
  EXPECT_EQ(Hinted(*chapter), std::vector<std::string>{"BalconyGlass"});
  chapter->OnEventTriggerEnter(trapVolume);
  // Entered again at once, while the first catch still lasts, so that only one hit may be logged.
  chapter->OnEventTriggerEnter(trapVolume);
  EXPECT_TRUE(chapter->InTrap());
  EXPECT_EQ(engine::Log::Count("HitTrap"), 1u) << "a second entry while caught is ignored";
  EXPECT_TRUE(golden->gameObject().activeSelf());
  Seconds(1.2f);
  EXPECT_FALSE(chapter->InTrap());
  EXPECT_FALSE(trapVolume->gameObject().activeSelf()) << "the trap sleeps until it is set again";
}

TEST_F(ChapterFiveTest, ASecondCatchDoesNotShowTheTakenSymbolAgain) {
  Build();
  Take(trap);
  chapter->OnInvolve(spot);
  chapter->OnEventTriggerEnter(trapVolume);
  Take(golden);
  golden->gameObject().SetActive(false);  // as the pick-up hides itself
  Seconds(1.2f);
  // Once the first catch has run out the trap can be set again at the same spot, without a second
  // pick-up.
  chapter->OnInvolve(spot);
  chapter->OnEventTriggerEnter(trapVolume);
  EXPECT_TRUE(chapter->InTrap());
  EXPECT_FALSE(golden->gameObject().activeSelf());
}

TEST_F(ChapterFiveTest, TheGlassAndTheSymbolNameTheWindowOnlyTogether) {
  for (bool glassFirst : {true, false}) {
    SCOPED_TRACE(glassFirst ? "glass first" : "symbol first");
    Build();
    // T6 comes with picking up the trap, which this test leaves out, so it is put up by hand to
    // see when it is cleared.
    rig.ui->AddTaskText(chapter->_taskTexts[6]);
    Take(hammer);
    if (glassFirst) {
      chapter->OnInvolve(glass);
      EXPECT_TRUE(HasTask("T6")) << "glass broken before the symbol: the checks wait";
      EXPECT_FALSE(HasTask("T7"));
      Take(golden);
    } else {
      Take(golden);
      // The hammer and the symbol are in hand but the glass is whole, so the window is not named
      // yet.
      EXPECT_FALSE(HasTask("T7"));
      chapter->OnInvolve(glass);
    }
    EXPECT_FALSE(HasTask("T6")) << "the trap is done with once both are";
    EXPECT_TRUE(HasTask("T7"));
    EXPECT_FALSE(HasTask("T0"));
  }
}

TEST_F(ChapterFiveTest, TheGalleryDoorTurnsThePatrolOnceTheChapterWatchesIt) {
  Build();
  rig.ui->AddTaskText(chapter->_taskTexts[3]);
  gallery->Involve(false, nullptr);
  EXPECT_TRUE(HasTask("T3")) << "not watched before the player's first use of anything";
  // A reported use, here of the glass, is what makes the chapter begin to watch the gallery door.
  chapter->OnInvolve(glass);
  // Leaves time for the swing begun by the first use, so that the second one is a use of its own.
  Frames(20);
  gallery->Involve(false, nullptr);  // the Butcher or the player, it is the same
  EXPECT_FALSE(HasTask("T3"));
}

TEST_F(ChapterFiveTest, TheSecondLockStartsTheEndingTwoSecondsLaterAndOnlyOnce) {
  Build();
  goldLock->OnInvolved.Invoke();
  // Longer than the two-second wait before the ending, which shows that one lock alone does not
  // start it.
  Seconds(3.0f);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(chapter->GoldenLockOpen());
  silverLock->OnInvolved.Invoke();
  silverLock->OnInvolved.Invoke();
  // 1.8 s is short of the two-second wait, and the 0.4 s stepped below brings it to 2.2 s. The
  // lock bar stays in place until the wait is over.
  Seconds(1.8f);
  EXPECT_EQ(done, 0);
  EXPECT_TRUE(lockBar->activeSelf());
  Seconds(0.4f);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(lockBar->activeSelf());
  // Long enough for a second ending to show, had the silver lock's doubled report started another
  // wait.
  Seconds(4.0f);
  EXPECT_EQ(done, 1) << "a lock reporting twice never ends the game twice";
}

TEST_F(ChapterFiveTest, ALitLampIsPutOutForWantOfFuel) {
  // Loads the chapter alone and leaves its references empty, so Begin has to cope with a scene
  // that has no trap, glass or locks.
  Load([this] { chapter = Thing<ChapterFive>("ChapterFive"); });
  rig.controller->FindLamp();
  rig.controller->SwitchLampState();
  Frames(2);
  // Makes sure that the lamp really burns, so that its going out below can be put down to the
  // chapter's start.
  ASSERT_TRUE(rig.controller->LampActivated());
  Begin(*chapter, 8);
  Frames(2);
  EXPECT_FALSE(rig.controller->LampActivated());
}

}  // namespace
}  // namespace chapters_test

// The awakenings and the fall ----------------------------------------------------------------------

namespace chapters_test {
namespace {

// Sets up four short clips and the points they need, so that a whole cut-scene runs within a
// second or two. A clip moves the player's body through its keys and raises the named events, and
// GameActions answers them: the half-way event sends the enemy across the hall, and the end event
// closes the cut-scene and gives the controls back.
class CutSceneTest : public ChaptersTest {
 protected:
  void Build() {
    Load([this] {
      actions = GameObject::Create("GameActions")->AddComponent<game::GameActions>();
      cross = GameObject::Create("EnemyCrossEnd");
      cross->transform().SetPosition({5.0f, 0.0f, 5.0f});
      actions->_enemyEndCrossPoint = engine::Ref<GameObject>(cross);
      auto* clips = rig.player->AddComponent<game::PlayerCutScene>();
      clips->_camera = engine::Ref<engine::Transform>(&rig.camera->transform());
      game::CutSceneClip unsleep;
      unsleep.trigger = "Unsleep";
      // A key holds a time in seconds, a position, the turn about the vertical axis in degrees, a
      // further angle and the name of an event, empty for none.
      unsleep.keys = {{0.0f, {1.0f, 1.45f, 1.0f}, 0.0f, 0.0f, ""},
                      {0.5f, {2.0f, 1.0f, 1.0f}, 90.0f, 0.0f, "HalfWayToTableInOffice"},
                      {1.0f, {4.0f, 1.0f, 1.0f}, 90.0f, 10.0f, "PlayerEndWayToTable"}};
      game::CutSceneClip fall;
      fall.trigger = "Fall";
      // The first key lies at 0.5 s and not at 0; until then the body blends towards it from
      // wherever it stands.
      fall.fromCurrentPose = true;
      fall.keys = {{0.5f, {0.0f, 1.0f, 3.0f}, 180.0f, 0.0f, ""}, {1.0f, {0.0f, 1.0f, 6.0f}, 180.0f, 0.0f, "FallFromBalkonyEnd"}};
      game::CutSceneClip second;
      second.trigger = "UnsleepSecond";
      // Ends on the same event name as the first clip, so one event closes both awakenings, but
      // has no half-way event to send the enemy off.
      second.keys = {{0.0f, {-4.0f, 1.45f, 0.0f}, 0.0f, 0.0f, ""}, {1.0f, {-4.0f, 1.0f, 2.0f}, 0.0f, 0.0f, "PlayerEndWayToTable"}};
      game::CutSceneClip ending;
      ending.trigger = "GameOver";
      ending.fromCurrentPose = true;
      // This clip names no event, so nothing gives the controls back when it runs out; the win
      // screen's test relies on that.
      ending.keys = {{2.0f, {0.0f, 1.0f, 1.0f}, 0.0f, 0.0f, ""}};
      clips->_clips = {unsleep, fall, second, ending};
      auto point = [](const char* name, const engine::Vector3& at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        return engine::Ref<GameObject>(go);
      };
      actions->_enemyStartCrossPoint = point("EnemyCrossStart", {-5.0f, 0.0f, 5.0f});
      actions->_enemyStartCrossPointOnSecondUnsleep = point("EnemySecondRoom", {8.0f, 0.0f, -8.0f});
      actions->_enemyEndPoint = point("EnemyEnd", {0.0f, 0.0f, 9.0f});
      actions->_playerMainHolePoint = point("MainHall", {12.0f, 1.0f, -3.0f});
      // Turned half round, so that the main hall's test can see that the point's rotation is taken
      // over as well as its position.
      actions->_playerMainHolePoint->transform().SetRotation(engine::Quat::Euler({0.0f, 180.0f, 0.0f}));
      GameObject::Create("Tutorial")->AddComponent<game::TutorialController>();
    });
    game::PlayerAudioController* audio = rig.audio;
    // Thirty seconds outlast every test here, so a silent source means that the music has not
    // started and not that it has run out.
    audio->_gameDefauldMusic = audio->_gameMusic = engine::AudioClip::Silent("house", 30.0f);
    // Silenced after the scene is loaded, so that music heard later comes from the end of a
    // cut-scene.
    game::AudioController::Instance()->StopMusic();
  }
  bool MusicPlaying() const {
    engine::AudioSource* music = game::AudioController::Instance()->musicSource();
    return music && music->isPlaying();
  }
  engine::Vector3 EnemyAt() const { return rig.enemy->transform().position(); }
  game::GameActions* actions = nullptr;
  GameObject* cross = nullptr;
};

struct AwakeningCase {
  const char* name;
  // When true, the enemy is moved to the start of his walk and frozen until the half-way event;
  // when false, he is left alone for the whole cut-scene.
  bool deactivateEnemy;
};

class FirstAwakeningTest : public CutSceneTest, public testing::WithParamInterface<AwakeningCase> {};

TEST_P(FirstAwakeningTest, TheOfficeAwakeningHidesTheScreenSendsTheButcherAcrossAndEndsWithMusicAndHints) {
  const AwakeningCase c = GetParam();
  Build();
  const engine::Vector3 enemyBefore = EnemyAt();
  actions->UnsleepPlayerFirstRoom(c.deactivateEnemy);
  EXPECT_FALSE(rig.screen->IsShown()) << "a cut-scene";
  if (c.deactivateEnemy) {
    EXPECT_NEAR(engine::Distance(EnemyAt(), actions->_enemyStartCrossPoint->transform().position()), 0.0f, 0.05f);
    EXPECT_TRUE(rig.enemy->IsFreezed());
  } else {
    EXPECT_NEAR(engine::Distance(EnemyAt(), enemyBefore), 0.0f, 0.05f) << "left where he is";
  }
  // The clip's events lie at 0.5 s and 1.0 s. The checks at 0.25, 0.75 and 1.25 s therefore fall
  // before the half-way event, between the two, and after the end.
  Seconds(0.25f);
  EXPECT_NE(rig.enemy->CurrentWayPoint(), &cross->transform()) << "not before the half-way event";
  Seconds(0.5f);
  // Compared with the flag and not just expected to be true: an enemy who was left alone must not
  // be sent off by the half-way event either.
  EXPECT_EQ(rig.enemy->CurrentWayPoint() == &cross->transform(), c.deactivateEnemy) << "the walk across the hall";
  EXPECT_FALSE(MusicPlaying());
  EXPECT_FALSE(engine::Prefs::HasKey(game::keys::WatchTutorial));
  Seconds(0.5f);
  EXPECT_TRUE(rig.screen->IsShown());
  EXPECT_TRUE(MusicPlaying()) << "the game music starts as the player gets up";
  EXPECT_TRUE(engine::Prefs::HasKey(game::keys::WatchTutorial)) << "the tutorial starts with the first cut-scene's end";
}

INSTANTIATE_TEST_SUITE_P(Chapters, FirstAwakeningTest,
                         testing::Values(AwakeningCase{"butcher walks across", true}, AwakeningCase{"butcher stays", false}),
                         testing_support::CaseName());

TEST_F(CutSceneTest, TheMainHallAwakeningIsNoCutScene) {
  Build();
  actions->UnsleepMainHole();
  // No clip runs here, so a single frame is enough to find the player standing at the point with
  // the controls on.
  Frames(1);
  EXPECT_EQ(actions->CutScene(), "");
  EXPECT_TRUE(rig.screen->IsShown()) << "the game screen at once";
  EXPECT_TRUE(rig.mover->enabled());
  EXPECT_NEAR(engine::Distance(rig.player->transform().position(), {12.0f, 1.0f, -3.0f}), 0.0f, 0.05f);
  EXPECT_NEAR(rig.player->transform().eulerAngles().y, 180.0f, 0.5f);
}

TEST_F(CutSceneTest, TheSecondRoomAwakeningPutsTheButcherInPlaceAndEndsOnItsEvent) {
  Build();
  actions->UnsleepPlayerSecondRoom();
  EXPECT_EQ(actions->CutScene(), "UnsleepSecond");
  EXPECT_FALSE(rig.screen->IsShown());
  EXPECT_NEAR(engine::Distance(EnemyAt(), {8.0f, 0.0f, -8.0f}), 0.0f, 0.05f);
  EXPECT_FALSE(rig.mover->enabled());
  // Just past the clip's last key at 1.0 s, whose z of 2 is where the player must end up.
  Seconds(1.1f);
  EXPECT_EQ(actions->CutScene(), "");
  EXPECT_TRUE(rig.screen->IsShown());
  EXPECT_TRUE(rig.mover->enabled());
  EXPECT_NEAR(rig.player->transform().position().z, 2.0f, 0.05f);
  EXPECT_TRUE(MusicPlaying());
}

TEST_F(CutSceneTest, TheEndingAngersTheButcherAtTheDoorAndShowsTheWinScreenThreeSecondsLater) {
  Build();
  actions->EndGameAction();
  EXPECT_EQ(actions->CutScene(), "GameOver");
  EXPECT_FALSE(rig.screen->IsShown());
  EXPECT_TRUE(rig.enemy->IsAngry());
  EXPECT_NEAR(engine::Distance(EnemyAt(), {0.0f, 0.0f, 9.0f}), 0.0f, 0.05f);
  // The clip itself lasts only 2 s, so the win screen follows a wait of its own: it is still
  // hidden at 2.9 s and shown at 3.1 s.
  Seconds(2.9f);
  EXPECT_FALSE(rig.ui->_winScreenUIController->IsShown());
  EXPECT_FALSE(rig.mover->enabled()) << "the player keeps no controls";
  Seconds(0.2f);
  EXPECT_TRUE(rig.ui->_winScreenUIController->IsShown());
}

TEST_F(CutSceneTest, TheBodyFollowsTheClipWithTheMoverOffAndComesBackAtItsEndEvent) {
  Build();
  actions->UnsleepPlayerFirstRoom(true);
  EXPECT_EQ(actions->CutScene(), "Unsleep");
  EXPECT_FALSE(rig.mover->enabled()) << "no gravity or collision while the clip owns the body";
  EXPECT_FALSE(rig.rotate->enabled());
  // Halfway between the keys at 0.5 s, where x is 2, and at 1.0 s, where x is 4, so x must lie
  // strictly between the two.
  Seconds(0.75f);
  const auto mid = rig.player->transform().position();
  EXPECT_GT(mid.x, 2.0f);
  EXPECT_LT(mid.x, 4.0f);
  Seconds(0.5f);
  EXPECT_EQ(actions->CutScene(), "");
  EXPECT_TRUE(rig.mover->enabled());
  EXPECT_TRUE(rig.rotate->enabled());
  // The body stays at the clip's last key when the controls return; it is not put back to where it
  // stood before.
  EXPECT_NEAR(rig.player->transform().position().x, 4.0f, 0.05f);
  EXPECT_NEAR(rig.player->transform().eulerAngles().y, 90.0f, 0.5f);
}

TEST_F(CutSceneTest, TheFallBlendsFromWhereThePlayerStands) {
  Build();
  // Away from the clip's first key, which has x at 0, so that a blend can be told from a jump.
  rig.player->transform().SetPosition({-2.0f, 1.0f, 0.0f});
  actions->FallFromBalkonyGameAction();
  EXPECT_EQ(actions->CutScene(), "Fall");
  // Half of the 0.5 s blend from x = -2 to x = 0. A jump to the first key would already give 0 and
  // miss the bound of -0.5.
  Seconds(0.25f);
  EXPECT_LT(rig.player->transform().position().x, -0.5f) << "on the way from the standing pose";
  // Brings the total to 1.25 s, past the last key at 1.0 s, whose z is 6 and whose event ends the
  // cut-scene.
  Seconds(1.0f);
  EXPECT_EQ(actions->CutScene(), "");
  EXPECT_NEAR(rig.player->transform().position().z, 6.0f, 0.05f);
  EXPECT_TRUE(rig.mover->enabled());
}

}  // namespace
}  // namespace chapters_test
