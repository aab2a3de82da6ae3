/*
 * Runs a chapter that joins a search for two code-key halves with a scripted enemy hunt. Starting
 * opens the first doors with the enemy deaf, and the hunt begins either when the player hides in
 * the set place or, on a replay, after a timer. The first green door leads to the halves, which
 * are exchanged for the full key; the code door then leads to the symbol, and the main lock ends
 * the quest. Which doors were opened is noted in the mid-chapter storage, which OnCodeDoorOpened
 * and EndQuest read back. The stored hiding mark tells a replay from a first run.
 */
#include "game/quests/chapters/ChapterTwo.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/enemy/EnemyController.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerController.h"
#include "game/progress/Keys.h"
#include "game/progress/MidChapterSaveStorage.h"
#include "game/quests/QuestSystem.h"
#include "game/quests/chapters/ChapterKit.h"
#include "game/ui/UIController.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"
#include "game/world/PickUpComponent.h"

namespace game::QuestSystems {

using namespace kit;

std::vector<std::pair<std::string, QuestPart*>> ChapterTwo::Steps() {
  return {{"_keyMapGreenDoor", &_keyMapGreenDoor}, {"_keyMapGreenDoor2", &_keyMapGreenDoor2},
          {"_keyCode1", &_keyCode1},               {"_keyCode2", &_keyCode2},
          {"_fullKeyCodeDoor", &_fullKeyCodeDoor}, {"_removeMainDoorLock", &_removeMainDoorLock},
          {"chapterSimbol", &chapterSimbol}};
}

// Gives null when there is no quest system, so callers test the result. It uses no instance state,
// which lets the captureless callback in OnInvolve call it.
MidChapterSaveStorage* ChapterTwo::SaveStorage() {
  auto* quests = QuestSystem::Instance();
  return quests ? quests->SaveStorage() : nullptr;
}

void ChapterTwo::Init() {
  engine::Log::Warning("ChapterTwo Inited");
  if (InvolveDoor* door = _doorWithCode.get()) door->OnInvolved.Subscribe([this] { OnCodeDoorOpened(); }, this);
  if (InvolveLock* lock = chapterMainLock.get()) lock->OnInvolved.Subscribe([this] { OnOpenChapterLock(); }, this);
  if (InvolveDoor* door = _jamDoor.get()) door->Jam();
  _keyMapGreenDoor.Init();
  _keyMapGreenDoor2.Init();
  _keyCode1.Init();
  _keyCode2.Init();
  _fullKeyCodeDoor.Init();
  _removeMainDoorLock.Init();
}

void ChapterTwo::OnDestroy() {
  if (InvolveDoor* door = _doorWithCode.get()) door->OnInvolved.UnsubscribeOwner(this);
  if (InvolveLock* lock = chapterMainLock.get()) lock->OnInvolved.UnsubscribeOwner(this);
}

void ChapterTwo::Starting() {
  RestartFearIfActive();
  if (auto* enemy = Enemy()) {
    enemy->Activate();
    EnemyHome(_enemyDefauldPointParent.get());
    EnemyRoute(_enemyDefauldPointParent.get());
    // The enemy walks its route without hearing until StartEnemySearch sets detection by mode.
    enemy->ChangeNoizeDetecting(false);
  }
  // The mark is written when the player first enters the hide zone, so finding it here means the
  // tutorial was already shown. The search then starts by timer, without waiting for the player to
  // hide.
  if (Stored(HiddingMessageKey)) {
    engine::Log::Warning("Secondary launch of second chapter!");
    Later(*this, initializeInEnemyTime, [this] { StartEnemySearch(); });
    if (auto* ui = UIController::Instance()) ui->EnableHelp(true, 5.0f, 4.0f, _monsterSearchText.ToString());
  }
  for (const auto& ref : firestSceneDoor)
    if (InvolveDoor* door = ref.get()) door->OpenDoor();
  if (InvolveDoor* door = _jamDoor.get()) {
    door->Wedge();
    door->OpenDoor();
  }
  // This door stays jammed until StartEnemySearch wedges it, so it changes together with the
  // enemy's new route.
  if (InvolveDoor* door = _jamSecondDoor.get()) door->Jam();
  _keyMapGreenDoor.Activate();
  _keyMapGreenDoor2.Activate();
  _keyCode1.Activate();
  _keyCode2.Activate();
  _fullKeyCodeDoor.Activate();
  _keyMapGreenDoor.Activate();
  AddTaskText(Task(0));
  AddTaskText(Task(1));
  SetFindObject(ObjectOf(_keyMapGreenDoor.KeyGameObject));
  // The trigger handlers ignore the hide zone until this is set, so a player standing in it before
  // the chapter starts does not use up the tutorial.
  chapterIsStarted = true;
}

void ChapterTwo::StartEnemySearch() {
  if (InvolveDoor* door = _jamSecondDoor.get()) door->Wedge();
  EnemyRoute(_enemyPointsWhenPlayerHide.get());
  EnemyHearingByMode();
  // A replay's timed search and a later hide both come here: the zone goes once.
  if (EventTrigger* zone = _hideZone.get()) kit::Destroy(&zone->gameObject());
}

void ChapterTwo::OnPickUp(PickUpComponent* pickUp) {
  chapterSimbol.OnPickUp(pickUp, [this] {
    SetFindObject(chapterMainLock ? &chapterMainLock->gameObject() : nullptr);
    DeleteTaskText(Task(4));
    EnemyRoute(_enemyPointsWhenGoldKeyPickUp.get());
  });
  _keyMapGreenDoor.OnPickUp(pickUp, [this] {
    SetFindObject(LockOf(_keyMapGreenDoor.SceneInvolve.get()));
    DeleteTaskText(Task(1));
  });
  _keyCode1.OnPickUp(pickUp, [this] { KeyCodeFound(_keyCode2); });
  _keyCode2.OnPickUp(pickUp, [this] { KeyCodeFound(_keyCode1); });
}

// Called with the half that was not just taken. Taking _keyCode2 first gives a count of 1 and a
// hint at _keyCode1, and the method returns. Taking _keyCode1 next gives 2: both halves are
// exchanged for the full key, and the hint set a moment before is replaced by the code-key door.
// Without a player the exchange is skipped but the tasks still move on.
void ChapterTwo::KeyCodeFound(PickUp& other) {
  ++_foundKeyCode;
  SetFindObject(ObjectOf(other));
  if (_foundKeyCode <= 1) return;
  auto* player = Player();
  if (player) {
    player->DellItem(_keyCode1.Item());
    player->DellItem(_keyCode2.Item());
    if (PickUpComponent* full = _fullKeyCode.get()) player->AddFound(full->GetItem());
  }
  DeleteTaskText(Task(2));
  AddTaskText(Task(3));
  SetFindObject(_fullKeyCodeDoor.SceneInvolve ? &_fullKeyCodeDoor.SceneInvolve->gameObject() : nullptr);
}

void ChapterTwo::OnInvolve(InvolveComponent* involve) {
  _fullKeyCodeDoor.OnInvolve(involve, nullptr);
  _keyMapGreenDoor.OnInvolve(involve, [this] {
    DeleteTaskText(Task(1));
    AddTaskText(Task(2));
    EnemyRoute(_enemyPointsWhenGreenDoorUnLocked.get());
    SetFindObject(Targets({ObjectOf(_keyCode1), ObjectOf(_keyCode2)}));
    // The door took the card; the far corridor's reader needs it too.
    if (auto* ui = UIController::Instance())
      if (ItemPtr card = _keyMapGreenDoor.Key()) ui->AddInventoryItem(card);
  });
  _keyMapGreenDoor2.OnInvolve(involve, [] {
    // EndQuest reads this to decide between removing that door's lock and handing the card to the
    // player.
    if (auto* storage = SaveStorage()) storage->HasOpenedFarCorridor = true;
  });
}

void ChapterTwo::OnCodeDoorOpened() {
  auto* storage = SaveStorage();
  // Only the first opening moves the tasks. A later one would take the key again and bring back
  // task 4 after the symbol pick-up had removed it. Without storage there is nothing to remember
  // the opening, so the whole handler runs each time.
  if (storage && storage->HasOpenedSecondCodeDoor) return;
  engine::Log::Info("first opening of second code door");
  if (auto* player = Player())
    if (PickUpComponent* full = _fullKeyCode.get()) player->DellItem(full->GetItem());
  DeleteTaskText(Task(3));
  AddTaskText(Task(4));
  // The hint follows the object of the step's item, and is cleared to null when the step has no
  // item.
  ItemPtr symbol = chapterSimbol.Item();
  SetFindObject(symbol ? symbol->ItemObject() : nullptr);
  if (storage) storage->HasOpenedSecondCodeDoor = true;
}

void ChapterTwo::OnOpenChapterLock() {
  PlayParticles(chapterParticles.get());
  // The mark is tested when the delay runs out, so being detected during these three seconds still
  // counts against the achievement.
  Later(*this, 3.0f, [this] {
    if (!Stored(keys::DetectPlayer)) Achieve(AchievementID::Shade);
    QuestDone();
  });
}

void ChapterTwo::OnHide(HideComponent* hide) {
  // Only the one hiding place counts, and only once. The null test comes first because an unset
  // _hideZoneBad would otherwise match a null hide.
  if (!hide || hide != _hideZoneBad.get() || _hideInBad) return;
  StartEnemySearch();
  _hideInBad = true;
  if (auto* ui = UIController::Instance()) ui->EnableHelp(false, 0.0f, -1.0f, "");
}

void ChapterTwo::OnEventTriggerEnter(EventTrigger* eventTrigger) {
  // Once the mark is stored the message is not shown again, in this run or in a replay.
  if (!chapterIsStarted || !eventTrigger || eventTrigger != _hideZone.get() || Stored(HiddingMessageKey)) return;
  if (auto* ui = UIController::Instance()) ui->EnableHelp(true, 0.0f, -1.0f, _hideTutorialText.ToString());
  Store(HiddingMessageKey, "");
}

void ChapterTwo::OnEventTriggerExit(EventTrigger* eventTrigger) {
  // The stored mark is deliberately no condition here: entering the zone has just written it, so
  // testing it would leave the message on screen.
  if (!chapterIsStarted || !eventTrigger || eventTrigger != _hideZone.get()) return;
  if (auto* ui = UIController::Instance()) ui->EnableHelp(false, 0.0f, -1.0f, "");
}

void ChapterTwo::EndQuest() {
  PlayParticles(chapterParticles.get(), true);
  SetActive(chapterSymbolFiller, true);
  kit::Destroy(ObjectOf(_keyCode1));
  kit::Destroy(ObjectOf(_keyCode2));
  if (PickUpComponent* full = _fullKeyCode.get()) kit::Destroy(&full->gameObject());
  if (InvolveDoor* door = _fullKeyCodeDoor.SceneInvolve.get()) {
    door->RemoveLock();
    door->OpenDoor();
  }
  if (InvolveDoor* door = _jamDoor.get()) door->Wedge();
  auto* storage = SaveStorage();
  // Exactly one route stays open for the far corridor: either its door was opened and the lock
  // goes, or the player is given the card to open it later. Missing storage counts as not opened.
  if (storage && storage->HasOpenedFarCorridor) {
    if (InvolveDoor* door = _keyMapGreenDoor2.SceneInvolve.get()) door->RemoveLock();
  } else if (auto* player = Player()) {
    player->AddFound(_keyMapGreenDoor.Key());
  }
  // Hidden and not destroyed like the code halves, since the card may just have been given to the
  // player.
  SetActive(_keyMapGreenDoor.KeyGameObject, false);
  kit::Destroy(ObjectOf(_removeMainDoorLock.PickUp));
  EnemyHome(_enemyDefauldPointParent.get());
}

}  // namespace game::QuestSystems
