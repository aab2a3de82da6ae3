/*
 * Runs a chapter as a chain of pick-ups and opened locks, each of which swaps the task text and
 * moves the hint to the next object. Init subscribes to the main lock and the code door, and
 * Starting switches the steps on and holds the enemy back. OnPickUp and OnInvolve then offer each
 * event to the steps, whose callbacks move the chapter on. Progress is kept in the scrap count and
 * the key flag. Using the symbol on the main lock finishes the quest after a delay, and EndQuest
 * puts the scene into its finished state.
 */
#include "game/quests/chapters/ChapterOne.h"

#include "engine/core/GameObject.h"
#include "game/enemy/EnemyController.h"
#include "game/progress/Keys.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerFear.h"
#include "game/quests/chapters/ChapterKit.h"
#include "game/ui/InventoryUIController.h"
#include "game/world/CodeLock.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"

namespace game::QuestSystems {

using namespace kit;

// The hint list is created here because Starting appends to it through the pointer. The defaulted
// copy constructor copies that pointer, so a copied chapter shares the same list.
ChapterOne::ChapterOne() : notesList(std::make_shared<std::vector<engine::Ref<engine::GameObject>>>()) { _id = "ChapterOne"; }

std::vector<std::pair<std::string, QuestPart*>> ChapterOne::Steps() {
  std::vector<std::pair<std::string, QuestPart*>> out{{"_officeDoor", &_officeDoor},
                                                      {"_doorPadLockBronze", &_doorPadLockBronze},
                                                      {"_keyBronze", &_keyBronze},
                                                      {"_ToolBox", &_ToolBox},
                                                      {"_FullNote", &_FullNote},
                                                      {"bronzeSimbol", &bronzeSimbol}};
  // Each element gets an indexed name, such as passwordNoteParts[0]. The stored pointers lead into
  // the vectors, so adding or removing elements afterwards would leave them dangling.
  auto list = [&out](std::vector<PickUp>& steps, const std::string& name) {
    for (std::size_t i = 0; i < steps.size(); ++i) out.emplace_back(name + "[" + std::to_string(i) + "]", &steps[i]);
  };
  list(passwordNoteParts, "passwordNoteParts");
  list(pickUpPaswordNote, "pickUpPaswordNote");
  list(pickupsInHoll, "pickupsInHoll");
  return out;
}

void ChapterOne::Init() {
  // The lock component is kept in _chapterLock so that OnDestroy can unsubscribe from the very
  // lock subscribed to here. Passing this as the owner is what lets UnsubscribeOwner find the
  // handler, whose lambda would otherwise outlive the chapter it captures.
  if (engine::GameObject* lock = bronzeMainLock.get()) _chapterLock = engine::Ref<InvolveLock>(lock->GetComponent<InvolveLock>());
  if (InvolveLock* lock = _chapterLock.get()) lock->OnInvolved.Subscribe([this] { OnChapterSymbolUsed(); }, this);
  if (InvolveDoor* door = codeDoor.get()) door->OnInvolved.Subscribe([this] { OnOpeningCodeDoor(); }, this);
  _doorPadLockBronze.Init();
  _officeDoor.Init();
  _keyBronze.Init();
  _ToolBox.Init();
}

void ChapterOne::OnDestroy() {
  if (InvolveLock* lock = _chapterLock.get()) lock->OnInvolved.UnsubscribeOwner(this);
  if (InvolveDoor* door = codeDoor.get()) door->OnInvolved.UnsubscribeOwner(this);
}

void ChapterOne::Starting() {
  for (const PickUp& step : pickupsInHoll) notesList->emplace_back(ObjectOf(step));
  if (auto* enemy = Enemy()) {
    enemy->MuteVoice();
    EnemyRoute(_enemyDefauldPointParent.get());
  }
  bronzeSimbol.Activate();
  Later(*this, 14.0f, [this] { EnemyHome(_enemyDefauldPointParent.get()); });
  // Hearing and the enemy itself stay off until the symbol is used: OnChapterSymbolUsed calls
  // Activate and sets hearing by mode. The voice comes back earlier, when the office door is
  // opened.
  if (auto* enemy = Enemy()) {
    enemy->ChangeNoizeDetecting(false);
    enemy->Deactivate();
  }
  _officeDoor.Activate();
  _doorPadLockBronze.Activate();
  _keyBronze.Activate();
  AddTaskText(Task(1));
  SetFindObject(ObjectOf(_officeDoor.KeyGameObject));
  if (auto* player = Player())
    if (auto* fear = player->GetPlayerFear()) fear->StopCheckFear();
}

void ChapterOne::OnPickUp(PickUpComponent* pickUp) {
  bronzeSimbol.OnPickUp(pickUp, [this] {
    DeleteTaskText(Task(6));
    AddTaskText(Task(7));
    SetFindObject(bronzeMainLock.get());
    bronzeSymbolPickedUp = true;
  });
  _officeDoor.OnPickUp(pickUp, [this] {
    DeleteTaskText(Task(1));
    SetFindObject(LockOf(_officeDoor.SceneInvolve.get()));
  });
  _keyBronze.OnPickUp(pickUp, [this] {
    DeleteTaskText(Task(5));
    AddTaskText(Task(6));
    bronzeKeyPickedUp = true;
    SetFindObject(LockOf(_doorPadLockBronze.SceneInvolve.get()));
  });
  for (PickUp& step : pickupsInHoll)
    step.OnPickUp(pickUp, [this] {
      if (_notesPickedUp > 2) SetFindObject(LockOf(codeDoor.get()));
    });
  for (PickUp& step : passwordNoteParts) step.OnPickUp(pickUp, [this] { NotePartFound(); });
  for (PickUp& step : pickUpPaswordNote) step.OnPickUp(pickUp, [this] { AddTaskText(Task(4)); });
}

// Scraps one and two only raise the count and tell the player. The third also drops task 2, adds
// the full note and takes the hall items out of the inventory. The task is dropped before the
// inventory is looked up, so it goes even when there is no inventory.
void ChapterOne::NotePartFound() {
  ++_notesPickedUp;
  if (auto* player = Player()) player->CodePartFound();
  if (_notesPickedUp < 3) return;
  DeleteTaskText(Task(2));
  InventoryUIController* inventory = uiController.get();
  if (!inventory) return;
  if (ItemPtr note = _FullNote.Item()) inventory->AddToInventory(note);
  for (const PickUp& step : pickupsInHoll)
    if (ItemPtr item = step.Item()) inventory->DeleteFromInventory(item);
}

void ChapterOne::OnInvolve(InvolveComponent* involve) {
  _officeDoor.OnInvolve(involve, [this] {
    DeleteTaskText(Task(1));
    AddTaskText(Task(0));
    AddTaskText(Task(2));
    SetFindObject(notesList);
    if (auto* enemy = Enemy()) enemy->UnMuteVoice();
    Achieve(AchievementID::WhoHere);
  });
  _doorPadLockBronze.OnInvolve(involve, [this] {
    DeleteTaskText(Task(6));
    SetFindObject(ObjectOf(bronzeSimbol));
  });
}

void ChapterOne::OnOpeningCodeDoor() {
  DeleteTaskText(Task(4));
  // The key may be taken before this handler runs. Its pick-up has then already replaced task 5
  // with task 6 and pointed the hint at the padlock, so setting them here would send the player
  // back for a key they hold.
  if (!bronzeKeyPickedUp) {
    SetFindObject(ObjectOf(_keyBronze));
    AddTaskText(Task(5));
  }
  if (CodeLock* keypad = closeCorridorDoorLock.get()) keypad->SetIsOpen(false);
}

void ChapterOne::OnChapterSymbolUsed() {
  PlayParticles(chapterParticles.get());
  // The three seconds leave the effect time to show before the quest is reported done. The enemy
  // is released and its hearing set first, which undoes what Starting switched off.
  Later(*this, 3.0f, [this] {
    Achieve(AchievementID::FirstStep);
    Store(keys::ShownChaperBtn, "");
    Store(keys::ShowRateUs, "True");
    if (auto* enemy = Enemy()) enemy->Activate();
    EnemyHearingByMode();
    QuestDone();
  });
}

void ChapterOne::OnHide(HideComponent* hide) {
  if (hide && hide->HidedSome()) Achieve(AchievementID::DuckAndCover);
}

void ChapterOne::OnEventTriggerEnter(EventTrigger* eventTrigger) {
  // The null test matters: with _leaveOffice unset, a null trigger would compare equal to it and
  // then be dereferenced. Destroying the trigger's object makes this a one-time event.
  if (eventTrigger && eventTrigger == _leaveOffice.get()) kit::Destroy(&eventTrigger->gameObject());
}

// Works from the scene references alone and does not ask which steps were completed, so both doors
// lose their locks and the used objects go however far the player came.
void ChapterOne::EndQuest() {
  PlayParticles(chapterParticles.get(), true);
  SetActive(chapterSymbolFiller, true);
  kit::Destroy(ObjectOf(_keyBronze));
  kit::Destroy(ObjectOf(_ToolBox));
  kit::Destroy(ObjectOf(_officeDoor.KeyGameObject));
  kit::Destroy(ObjectOf(bronzeSimbol));
  kit::Destroy(trigerOpenAndCloseDoor.get());
  for (const PickUp& step : passwordNoteParts) kit::Destroy(ObjectOf(step));
  if (InvolveDoor* door = _doorPadLockBronze.SceneInvolve.get()) door->RemoveLock();
  if (InvolveDoor* door = _officeDoor.SceneInvolve.get()) door->RemoveLock();
  EnemyHome(_enemyDefauldPointParent.get());
}

}  // namespace game::QuestSystems
