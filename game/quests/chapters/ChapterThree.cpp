/*
 * Runs a chapter in which one tool leads to the next. Init prepares the steps and subscribes to
 * the main lock, Starting activates them, and the pick-up and involve callbacks move tasks, hints
 * and the enemy's route forward. The canister and the blowtorch may be found in either order, and
 * the second of them triggers their exchange for the full torch. Using the symbol on the main lock
 * ends the quest after three seconds, while EndQuest clears the scene and sees that the crowbar is
 * carried on.
 */
#include "game/quests/chapters/ChapterThree.h"

#include "engine/core/GameObject.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/progress/Keys.h"
#include "game/quests/chapters/ChapterKit.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"
#include "game/world/PickUpComponent.h"

namespace game::QuestSystems {

using namespace kit;

namespace {
engine::GameObject* ObjectOfComponent(const engine::Ref<PickUpComponent>& pickUp) {
  return pickUp ? &pickUp->gameObject() : nullptr;
}
}  // namespace

// The pointers lead to members of this object, so the list must not be used after the chapter is
// gone.
std::vector<std::pair<std::string, QuestPart*>> ChapterThree::Steps() {
  return {{"_cowbar", &_cowbar},
          {"_cowbarObstacle", &_cowbarObstacle},
          {"_blowtorch", &_blowtorch},
          {"_canister", &_canister},
          {"_bigMetalLockDoor", &_bigMetalLockDoor},
          {"_keyMapGreenDoor", &_keyMapGreenDoor},
          {"_handLockDoor", &_handLockDoor},
          {"_chapterSymbol", &_chapterSymbol}};
}

void ChapterThree::Init() {
  if (InvolveLock* lock = mainLockPart.get()) lock->OnInvolved.Subscribe([this] { OnChapterSymbolUsed(); }, this);
  if (InvolveDoor* door = _jamDoor.get()) door->Jam();
  _cowbar.Init();
  _blowtorch.Init();
  // The full torch is a bare component and not a step, so it has no Init or Activate of its own.
  // Its object is switched off here and on again in Starting.
  if (engine::GameObject* full = ObjectOfComponent(_blowtorchFull)) full->SetActive(false);
  _handLockDoor.Init();
  _canister.Init();
  _cowbarObstacle.Init();
  _bigMetalLockDoor.Init();
}

void ChapterThree::OnDestroy() {
  if (InvolveLock* lock = mainLockPart.get()) lock->OnInvolved.UnsubscribeOwner(this);
}

void ChapterThree::Starting() {
  EnemyRoute(_enemyDefauldPointParent.get());
  RestartFearIfActive();
  if (InvolveDoor* door = _jamDoor.get()) door->Wedge();
  _cowbar.Activate();
  _blowtorch.Activate();
  _canister.Activate();
  _handLockDoor.Activate();
  if (engine::GameObject* full = ObjectOfComponent(_blowtorchFull)) full->SetActive(true);
  _cowbarObstacle.Activate();
  _bigMetalLockDoor.Activate();
  AddTaskText(Task(0));
  AddTaskText(Task(1));
  SetFindObject(ObjectOf(_cowbar));
}

void ChapterThree::ChangeBlowtorchToFull() {
  // Both pick-ups call this, and the first one stops here. With the canister taken first, the
  // torch is still missing and nothing happens; taking the torch then passes the test. This relies
  // on PickUped() already being true when a step's callback runs. _combined keeps the exchange
  // from happening twice.
  if (_combined || !_canister.PickUped() || !_blowtorch.PickUped()) return;
  _combined = true;
  if (auto* player = Player()) {
    player->DellItem(_canister.Item());
    player->DellItem(_blowtorch.Item());
    if (PickUpComponent* full = _blowtorchFull.get()) player->AddFound(full->GetItem());
  }
  DeleteTaskText(Task(1));
  AddTaskText(Task(2));
  SetFindObject(ObjectOf(_handLockDoor.KeyGameObject));
}

void ChapterThree::OnPickUp(PickUpComponent* pickUp) {
  _cowbar.OnPickUp(pickUp, [this] { SetFindObject(Targets({ObjectOf(_canister), ObjectOf(_blowtorch)})); });
  _canister.OnPickUp(pickUp, [this] {
    // The order matters. If the torch is already held, the call below completes the pair and moves
    // the hint on to the hand; setting this hint afterwards would point back at a torch the player
    // has given up.
    SetFindObject(ObjectOf(_blowtorch));
    ChangeBlowtorchToFull();
  });
  _blowtorch.OnPickUp(pickUp, [this] { ChangeBlowtorchToFull(); });
  _handLockDoor.OnPickUp(pickUp, [this] {
    DeleteTaskText(Task(2));
    AddTaskText(Task(3));
    SetFindObject(LockOf(_handLockDoor.SceneInvolve.get()));
    Achieve(AchievementID::MissingPart);
    EnemyRoute(_enemyPointsHandTake.get());
  });
  _chapterSymbol.OnPickUp(pickUp, [this] {
    DeleteTaskText(Task(3));
    AddTaskText(Task(4));
    SetFindObject(mainLockPart ? &mainLockPart->gameObject() : nullptr);
  });
  // A null callback still offers the event to the step, with nothing for the chapter to add.
  _keyMapGreenDoor.OnPickUp(pickUp, nullptr);
}

void ChapterThree::OnInvolve(InvolveComponent* involve) {
  _cowbarObstacle.OnInvolve(involve, [this] {
    // Prising the boards used the crowbar up; chapter four needs it again.
    if (auto* player = Player()) player->AddFound(_cowbar.Item());
    Achieve(AchievementID::MrFreeman);
    // Granted only while no DetectPlayer mark is stored at the moment the boards are cleared.
    if (!Stored(keys::DetectPlayer)) Achieve(AchievementID::Ghost);
  });
  _bigMetalLockDoor.OnInvolve(involve, nullptr);
  _handLockDoor.OnInvolve(involve, nullptr);
  _keyMapGreenDoor.OnInvolve(involve, [this] {
    if (auto* player = Player()) player->DellItem(_keyMapGreenDoor.Key());
  });
}

void ChapterThree::OnChapterSymbolUsed() {
  PlayParticles(chapterParticles.get());
  Later(*this, 3.0f, [this] {
    Store(keys::ShownChaperBtn, "");
    Store(keys::ShowRateUs, "True");
    if (auto* enemy = Enemy()) enemy->Activate();
    EnemyHearingByMode();
    QuestDone();
  });
}

void ChapterThree::EndQuest() {
  PlayParticles(chapterParticles.get(), true);
  SetActive(chapterSymbolFiller, true);
  kit::Destroy(ObjectOf(_blowtorch));
  kit::Destroy(ObjectOf(_canister));
  kit::Destroy(ObjectOfComponent(_blowtorchFull));
  kit::Destroy(ObjectOf(_handLockDoor.KeyGameObject));
  // The key is taken from the player before its scene object is destroyed on the next line.
  if (auto* player = Player()) player->DellItem(_keyMapGreenDoor.Key());
  kit::Destroy(ObjectOf(_keyMapGreenDoor.KeyGameObject));
  if (InvolveComponent* obstacle = _cowbarObstacle.SceneInvolve.get()) kit::Destroy(&obstacle->gameObject());
  if (InvolveDoor* door = _bigMetalLockDoor.SceneInvolve.get()) door->RemoveLock();
  if (InvolveDoor* door = _handLockDoor.SceneInvolve.get()) door->RemoveLock();
  if (InvolveDoor* door = _jamDoor.get()) door->Wedge();
  // The crowbar is handed over here as well, so that the player has it whether or not the boards
  // were prised in this run. Its object is then hidden, where the torch parts are destroyed.
  if (auto* player = Player()) player->AddFound(_cowbar.Item());
  SetActive(_cowbar.SceneObject, false);
  EnemyHome(_enemyDefauldPointParent.get());
}

}  // namespace game::QuestSystems
