/*
 * Drives the last chapter by handing each pick-up, interaction and trigger entry to its quest
 * parts, whose callbacks change the task lines, move the hint and steer the enemy. Init prepares
 * and hides things, Starting makes the first steps available, and later ones are opened by the
 * callbacks. The trap spot, the window, the red key door and the two final locks have no part: the
 * first two are compared by pointer in OnInvolve, the others are subscribed to. The lock handlers
 * share two flags, and the second lock to open starts the ending.
 */
#include "game/quests/chapters/ChapterFive.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/quests/GameActions.h"
#include "game/quests/chapters/ChapterKit.h"
#include "game/ui/SpriteAnimationController.h"
#include "game/world/AnimatedObject.h"
#include "game/world/InvolveDoor.h"
#include "game/world/InvolveLock.h"
#include "game/world/InvolveMainDoor.h"

namespace game::QuestSystems {

using namespace kit;

namespace {
// Passes null through, so an unset scene reference can be given straight to SetFindObject. The
// const_cast is there because gameObject() is called on a non-const component.
engine::GameObject* ObjectOfInvolve(const InvolveComponent* involve) {
  return involve ? &const_cast<InvolveComponent*>(involve)->gameObject() : nullptr;
}
}  // namespace

// The pointers lead to members of this chapter, so they must not be kept beyond its life.
std::vector<std::pair<std::string, QuestPart*>> ChapterFive::Steps() {
  return {{"_fireExtinguisher", &_fireExtinguisher},
          {"_fire", &_fire},
          {"_statue", &_statue},
          {"_statueLock", &_statueLock},
          {"_trap", &_trap},
          {"_hammer", &_hammer},
          {"_glassObstacle", &_glassObstacle},
          {"_keyCard3Door", &_keyCard3Door},
          {"_removeMainDoorLock", &_removeMainDoorLock},
          {"_trapEvent", &_trapEvent},
          {"_bottleKerosene", &_bottleKerosene},
          {"_goldenSymbol", &_goldenSymbol}};
}

void ChapterFive::Init() {
  engine::Log::Warning("ChapterFive Inited");
  if (InvolveDoor* door = _jamDoor.get()) door->Jam();
  // Both locks are subscribed with this chapter as owner; OnDestroy relies on that to remove them.
  if (InvolveLock* lock = _silverMainLock.get()) lock->OnInvolved.Subscribe([this] { OnSilverLock(); }, this);
  if (InvolveLock* lock = _goldMainLock.get()) lock->OnInvolved.Subscribe([this] { OnGoldLock(); }, this);
  _fireExtinguisher.Init();
  _fire.Init();
  // The fire stays out of sight until Starting shows it and activates its step.
  if (engine::GameObject* fire = ObjectOfInvolve(_fire.SceneInvolve.get())) fire->SetActive(false);
  _statue.Init();
  _statueLock.Init();
  _trap.Init();
  _hammer.Init();
  _goldenSymbol.Init();
  _glassObstacle.Init();
  _trapEvent.Init();
  _bottleKerosene.Init();
  _keyCard3Door.Init();
  // Both places are hidden until they have a use: picking up the golden symbol shows the window,
  // and picking up the trap shows the spot for it.
  if (InvolveComponent* window = _windowFall.get()) window->gameObject().SetActive(false);
  if (InvolveComponent* spot = _trapPoint.get()) spot->gameObject().SetActive(false);
}

void ChapterFive::OnDestroy() {
  if (InvolveLock* lock = _silverMainLock.get()) lock->OnInvolved.UnsubscribeOwner(this);
  if (InvolveLock* lock = _goldMainLock.get()) lock->OnInvolved.UnsubscribeOwner(this);
  if (InvolveDoor* door = _redKeyDoor.get()) door->OnInvolved.UnsubscribeOwner(this);
}

void ChapterFive::Starting() {
  EnemyRoute(_enemyDefauldPointParent.get());
  RestartFearIfActive();
  _removeMainDoorLock.Init();
  if (InvolveDoor* door = _jamDoor.get()) door->Wedge();
  _statue.Activate();
  _statueLock.Activate();
  if (engine::GameObject* fire = ObjectOfInvolve(_fire.SceneInvolve.get())) fire->SetActive(true);
  _fire.Activate();
  _fireExtinguisher.Activate();
  _trap.Activate();
  _hammer.Activate();
  // Init and not Activate: the symbol becomes available only when the trap catches the enemy. The
  // trap's trigger is left inactive here too, until the trap is placed.
  _goldenSymbol.Init();
  _glassObstacle.Activate();
  _bottleKerosene.Activate();
  _keyCard3Door.Activate();
  CloseDoors();
  AddTaskText(Task(0));
  AddTaskText(Task(1));
  AddTaskText(Task(2));
  if (auto* player = Player()) {
    // A burning lamp is switched off before its fuel state changes. The bottle's pick-up reverses
    // that state with LampGassState(false, nullptr).
    if (player->LampActivated()) player->SwitchLampState();
    player->LampGassState(true, _kerosineNecessary.get());
  }
  SetFindObject(ObjectOf(_bottleKerosene));
}

void ChapterFive::ResetUnitPositions() { EnemyHome(_enemyDefauldPointParent.get()); }

// Called after the symbol, the glass and the placing of the trap, because these can come in
// different orders. If the symbol is taken first, the check fails there and succeeds once the
// glass is broken.
void ChapterFive::GlassAndTrapCheck() {
  if (_goldenSymbol.PickUped() && _glassObstacle.Involved()) DeleteTaskText(Task(6));
}

void ChapterFive::GlassAndSymbolCheck() {
  if (_goldenSymbol.PickUped() && _glassObstacle.Involved()) AddTaskText(Task(7));
}

// Each part is offered the pick-up and runs its callback only for its own object. The hints form a
// chain through these callbacks: bottle, statue, statue lock, key card, extinguisher, trap, then
// the trap spot.
void ChapterFive::OnPickUp(PickUpComponent* pickUp) {
  _trap.OnPickUp(pickUp, [this] {
    if (InvolveComponent* spot = _trapPoint.get()) spot->gameObject().SetActive(true);
    EnemyRoute(_enemyPointsWhenGetTrap.get());
    DeleteTaskText(Task(4));
    AddTaskText(Task(6));
    SetFindObject(ObjectOfInvolve(_trapPoint.get()));
  });
  _hammer.OnPickUp(pickUp, [this] { SetFindObject(ObjectOf(_goldenSymbol)); });
  _goldenSymbol.OnPickUp(pickUp, [this] {
    if (InvolveComponent* window = _windowFall.get()) window->gameObject().SetActive(true);
    DeleteTaskText(Task(0));
    // With the glass already broken, the symbol is the last of the two: the trap's line goes now.
    GlassAndTrapCheck();
    GlassAndSymbolCheck();
  });
  _fireExtinguisher.OnPickUp(pickUp, [this] {
    DeleteTaskText(Task(3));
    AddTaskText(Task(4));
    SetFindObject(ObjectOf(_trap));
  });
  _statue.OnPickUp(pickUp, [this] {
    AddTaskText(Task(3));
    SetFindObject(ObjectOfInvolve(_statueLock.SceneInvolve.get()));
  });
  _bottleKerosene.OnPickUp(pickUp, [this] {
    if (auto* player = Player()) {
      // The bottle is used up on the spot, so its item leaves the inventory as soon as it is
      // found.
      player->DellItem(_bottleKerosene.Item());
      player->LampGassState(false, nullptr);
    }
    DeleteTaskText(Task(1));
    SetFindObject(ObjectOf(_statue));
  });
  _keyCard3Door.OnPickUp(pickUp, [this] {
    DeleteTaskText(Task(5));
    SetFindObject(ObjectOf(_fireExtinguisher));
  });
}

void ChapterFive::OnInvolve(InvolveComponent* involve) {
  _fire.OnInvolve(involve, [this] {
    AddTaskText(Task(5));
    SetFindObject(ObjectOf(_hammer));
  });
  _glassObstacle.OnInvolve(involve, [this] {
    GlassAndTrapCheck();
    GlassAndSymbolCheck();
  });
  // The red key door is subscribed to at the first interaction of whatever kind. The flag is set
  // before the door is looked up, so this is tried once and a later interaction cannot add a
  // second subscription.
  if (!_redKeyDoorWatched) {
    _redKeyDoorWatched = true;
    if (InvolveDoor* door = _redKeyDoor.get()) door->OnInvolved.Subscribe([this] { OnRedKeyDoorMoved(); }, this);
  }
  _statueLock.OnInvolve(involve, [this] {
    DeleteTaskText(Task(2));
    SetFindObject(ObjectOf(_keyCard3Door.KeyGameObject));
  });
  // The null test matters: with no trap spot set, a null interactable would otherwise compare
  // equal to it.
  if (involve && involve == _trapPoint.get()) {
    // The trigger is made active before the enemy is moved, so it is ready when the enemy walks
    // from the first point towards the second.
    _trapEvent.Activate();
    if (auto* player = Player()) player->DellItem(_trap.Item());
    if (auto* enemy = Enemy()) {
      if (engine::GameObject* at = _enemyPointWhenTrapPlaced.get()) enemy->ChangePosition(&at->transform());
      if (engine::GameObject* to = _enemyPointToMoveWhenTrapPlaced.get()) enemy->MoveToPoint(&to->transform());
    }
    GlassAndTrapCheck();
    SetFindObject(ObjectOfInvolve(_glassObstacle.SceneInvolve.get()));
  }
  if (involve && involve == _windowFall.get()) {
    if (auto* actions = GameActions::Instance()) actions->FallFromBalkonyGameAction();
    SetFindObject(finalLock.get());
  }
  // Nothing more happens in the chapter when this door is used, but the part must still be told of
  // the interaction.
  _keyCard3Door.OnInvolve(involve, nullptr);
}

void ChapterFive::OnRedKeyDoorMoved() {
  EnemyRoute(_enemyPointsWhenGelleryOpened.get());
  DeleteTaskText(Task(3));
}

void ChapterFive::OnEventTriggerEnter(EventTrigger* eventTrigger) {
  _trapEvent.OnEventTriggerEnter(eventTrigger, [this] {
    // Ignores entries while the enemy is held. With the default time of 8, an entry at 3 changes
    // nothing, and the trap can catch again once the delayed step below has run.
    if (_inTrap) return;
    engine::Log::Info("HitTrap");
    _inTrap = true;
    if (auto* enemy = Enemy()) enemy->HitTrap();
    // The trap can catch the Butcher again later: a symbol already taken must not lie there twice.
    if (!_goldenSymbol.PickUped()) _goldenSymbol.Activate();
    Later(*this, _enemyInTrapTime, [this] {
      // The trigger part is initialised again and the enemy released before the flag is cleared,
      // so a new catch cannot begin halfway through the release.
      _trapEvent.Init();
      if (auto* enemy = Enemy()) enemy->LeaveTrap();
      _inTrap = false;
    });
  });
}

// The locks may be opened in either order. Each handler sets its own flag before testing the
// other: silver first finds the golden flag false and waits, then gold finds both true and ends
// the chapter.
void ChapterFive::OnSilverLock() {
  PlayParticles(silverParticles.get());
  isSilverMainLockOpen = true;
  if (isGoldenMainLockOpen) EndChapter();
}

void ChapterFive::OnGoldLock() {
  PlayParticles(goldParticles.get());
  isGoldenMainLockOpen = true;
  if (isSilverMainLockOpen) EndChapter();
}

void ChapterFive::EndChapter() {
  // Both locks report once each, but the ending must never start twice.
  if (_ending) return;
  // Set now and not inside the delayed step, so a second call during the wait is turned away as
  // well.
  _ending = true;
  Later(*this, 2.0f, [this] {
    SetActive(finalLock, false);
    if (InvolveMainDoor* door = _removeMainDoorLock._mainDoor.get()) door->OpenDoor();
    if (AnimatedObject* animation = mainDoorAnimation.get()) animation->Play();
    if (auto* actions = GameActions::Instance()) actions->EndGameAction();
    // Reported last, after the lock is hidden, the door opened and the end action started.
    QuestDone();
  });
}

}  // namespace game::QuestSystems
