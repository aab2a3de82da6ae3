/*
 * Runs the wake-ups, the balcony fall and the ending by lending the player's body to a clip and
 * taking it back. DisablePlayerControls starts a clip; the player's animation events later call
 * the handlers here that return the controls and panels. Where a wake-up or the fall cannot start
 * its clip, the method calls the same end handler itself, so both routes finish alike.
 */
#include "game/quests/GameActions.h"

#include "engine/core/GameObject.h"
#include "engine/physics/FirstPersonController.h"
#include "game/core/MonoHelper.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerAnimations.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerCutScene.h"
#include "game/player/PlayerRotate.h"
#include "game/ui/UIController.h"

namespace game {

namespace {
PlayerAnimationEvent* Events() {
  auto* player = PlayerController::Instance();
  return player ? player->gameObject().GetComponentInChildren<PlayerAnimationEvent>(true) : nullptr;
}
}  // namespace

PlayerCutScene* GameActions::CutScenePlayer() const {
  auto* player = PlayerController::Instance();
  return player ? player->GetComponent<PlayerCutScene>() : nullptr;
}

// Called before each cut-scene rather than at start, so it tries again until the player's event
// component exists; the flag keeps the handlers from being added twice.
void GameActions::Subscribe() {
  if (_subscribed) return;
  PlayerAnimationEvent* events = Events();
  if (!events) return;
  _subscribed = true;
  events->OnPlayerEndWayToTable.Subscribe([this] { OnPlayerEndWayToTable(); }, this);
  events->OnHalfWayToTableInOffice.Subscribe([this] { OnHalfWayToTableInOffice(); }, this);
  events->OnFallFromBalkonyEnd.Subscribe([this] { OnFallFromBalkonyEnd(); }, this);
}

void GameActions::OnDestroy() {
  if (!_subscribed) return;
  // The player may be destroyed first, in which case there is nothing left to unsubscribe from.
  if (PlayerAnimationEvent* events = Events()) {
    events->OnPlayerEndWayToTable.UnsubscribeOwner(this);
    events->OnHalfWayToTableInOffice.UnsubscribeOwner(this);
    events->OnFallFromBalkonyEnd.UnsubscribeOwner(this);
  }
}

void GameActions::WakeAt(engine::GameObject* point, float eyeSpeed) {
  if (auto* ui = UIController::Instance()) ui->EyeAnimation(false, eyeSpeed, 0.0f);
  if (auto* player = PlayerController::Instance(); player && point) player->TeleportToPoint(point->transform());
}

bool GameActions::DisablePlayerControls(const std::string& trigger) {
  Subscribe();
  PlayerCutScene* clips = CutScenePlayer();
  auto* player = PlayerController::Instance();
  // Missing subscriptions count as failure too: no event would reach the end handlers, and the
  // player would stay without controls.
  if (!clips || !player || !_subscribed) return false;
  // The body belongs to the clip: no gravity, no collision, no looking around.
  player->DisableControls();
  if (auto* rotate = player->Rotate()) rotate->SetEnabled(false);
  // The controls are already off at this point, so a refused clip has to give them back before
  // reporting false.
  if (!clips->Play(trigger)) {
    EnablePlayerControls();
    return false;
  }
  // Recorded only for a clip that really started; EnablePlayerControls empties it again, even when
  // the player is gone.
  _cutScene = trigger;
  return true;
}

void GameActions::EnablePlayerControls() {
  _cutScene.clear();
  auto* player = PlayerController::Instance();
  if (!player) return;
  // The clip is stopped before the position is read, so the mover gets the final pose.
  if (PlayerCutScene* clips = CutScenePlayer()) clips->Stop();
  // The mover takes the body where the clip left it.
  if (auto* movement = player->Movement()) movement->Teleport(player->transform().position(), player->transform().rotation());
  if (auto* rotate = player->Rotate()) rotate->SetEnabled(true);
  player->EnableControls();
}

void GameActions::UnsleepPlayerFirstRoom(bool deactivateEnemy) {
  // Kept in a member because the half-way event, which comes later, reads it to decide whether the
  // enemy walks on.
  _deactivateEnemy = deactivateEnemy;
  _awakening = "FirstRoom";
  auto* ui = UIController::Instance();
  if (ui) ui->EyeAnimation(false, 1.0f, 0.0f);
  if (ui) ui->OnCatSceneStart();
  if (auto* enemy = EnemyController::Instance(); enemy && _deactivateEnemy) {
    // The enemy is placed at the crossing point before being deactivated, so he is already there
    // for the half-way event.
    if (auto* point = _enemyStartCrossPoint.get()) enemy->ChangePosition(&point->transform());
    enemy->Deactivate();
  }
  if (DisablePlayerControls("Unsleep")) return;
  // Reached only without a clip: the player is put at the wake-up point and the end handler, which
  // no event will call, is run by hand.
  WakeAt(_playerFirstRoomPoint.get(), 1.0f);
  OnPlayerEndWayToTable();
}

// Uses no clip, so the controls are never taken and no end handler is needed; the eyes get speed 2
// instead of 1.
void GameActions::UnsleepMainHole() {
  _awakening = "MainHole";
  WakeAt(_playerMainHolePoint.get(), 2.0f);
}

void GameActions::UnsleepPlayerSecondRoom() {
  _awakening = "SecondRoom";
  auto* ui = UIController::Instance();
  if (ui) ui->EyeAnimation(false, 1.0f, 0.0f);
  if (ui) ui->OnCatSceneStart();
  if (auto* enemy = EnemyController::Instance())
    if (auto* point = _enemyStartCrossPointOnSecondUnsleep.get()) enemy->ChangePosition(&point->transform());
  if (DisablePlayerControls("UnsleepSecond")) return;
  WakeAt(_playerSecondRoomPoint.get(), 1.0f);
  OnPlayerEndWayToTable();
}

void GameActions::OnHalfWayToTableInOffice() {
  if (!_deactivateEnemy) return;
  if (auto* enemy = EnemyController::Instance())
    if (auto* point = _enemyEndCrossPoint.get()) enemy->MoveToPoint(&point->transform());
}

// Shared end of both room wake-ups, by event or directly; unlike the end of the fall it also
// starts the game music.
void GameActions::OnPlayerEndWayToTable() {
  EnablePlayerControls();
  if (auto* ui = UIController::Instance()) ui->OnCatSceneEnd();
  if (auto* player = PlayerController::Instance())
    if (auto* audio = player->AudioController()) audio->PlayGameMusic();
}

void GameActions::FallFromBalkonyGameAction() {
  if (auto* ui = UIController::Instance()) ui->OnCatSceneStart();
  if (DisablePlayerControls("Fall")) return;
  OnFallFromBalkonyEnd();
}

void GameActions::OnFallFromBalkonyEnd() {
  EnablePlayerControls();
  if (auto* ui = UIController::Instance()) ui->OnCatSceneEnd();
}

void GameActions::EndGameAction() {
  if (auto* ui = UIController::Instance()) ui->OnCatSceneStart();
  // The result is ignored because the ending goes on with or without a clip, and the win screen
  // follows after the delay.
  DisablePlayerControls("GameOver");
  if (auto* enemy = EnemyController::Instance())
    if (auto* point = _enemyEndPoint.get()) enemy->SetAngry(&point->transform());
  // The UI is looked up when the delay ends, not now, so one that has gone meanwhile is simply
  // skipped.
  StartRoutine(MonoHelper::Delay(
      [] {
        if (auto* ui = UIController::Instance()) ui->ShownGameWin();
      },
      3.0f));
}

}  // namespace game
