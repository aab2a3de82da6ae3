#pragma once
// The level's scripted moments: the three ways of waking up when the level starts (in the office
// with the Butcher held back at his crossing point, in the main hall, or in the guest room), the
// fall from the balcony in chapter five and the ending. A cut-scene hands the player's body to
// its cut-scene clips (PlayerCutScene) and hides the game's panels; the clip's events end it.
// Without clips on the player (a small test level) each scene ends at once: the player is put at
// the scene's wake-up point and gets the controls back.
#include <string>

#include "engine/core/Object.h"
#include "game/core/SceneSingelton.h"

namespace game {

class PlayerCutScene;

class GameActions : public SceneSingelton<GameActions> {
 public:
  void Awake() override { InitSingelton(); }
  void OnDestroy() override;

  void UnsleepPlayerFirstRoom(bool deactivateEnemy);
  void UnsleepMainHole();
  void UnsleepPlayerSecondRoom();
  void FallFromBalkonyGameAction();
  void EndGameAction();

  // "FirstRoom", "MainHole" or "SecondRoom" once the player has woken; empty before.
  const std::string& Awakening() const { return _awakening; }
  // The cut-scene that holds the player's body now ("Unsleep", "Fall", ...); empty when none.
  const std::string& CutScene() const { return _cutScene; }

  // Scene data.
  engine::Ref<engine::GameObject> _enemyEndCrossPoint;
  engine::Ref<engine::GameObject> _enemyStartCrossPoint;
  engine::Ref<engine::GameObject> _enemyStartCrossPointOnSecondUnsleep;
  engine::Ref<engine::GameObject> _enemyEndPoint;
  engine::Ref<engine::GameObject> _playerMainHolePoint;
  engine::Ref<engine::GameObject> _playerFirstRoomPoint;
  engine::Ref<engine::GameObject> _playerSecondRoomPoint;

 private:
  void WakeAt(engine::GameObject* point, float eyeSpeed);
  void Subscribe();
  // Hands the body to the clip `trigger`; false when the player has no such clip.
  bool DisablePlayerControls(const std::string& trigger);
  void EnablePlayerControls();
  void OnHalfWayToTableInOffice();
  void OnPlayerEndWayToTable();
  void OnFallFromBalkonyEnd();
  PlayerCutScene* CutScenePlayer() const;

  bool _deactivateEnemy = true;
  bool _subscribed = false;
  std::string _awakening;
  std::string _cutScene;
};

}  // namespace game
