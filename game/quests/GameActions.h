#pragma once
// The level's scripted moments. For now, the three ways of waking up when the level starts: in
// the office (the enemy held back at its crossing point), in the main hall, or in the second
// room. The wake-up animations of the player's body come with the house; until then the eyes
// open and the player is put where the scene wakes them.
#include <string>

#include "engine/core/Object.h"
#include "game/core/SceneSingelton.h"

namespace game {

class GameActions : public SceneSingelton<GameActions> {
 public:
  void Awake() override { InitSingelton(); }

  void UnsleepPlayerFirstRoom(bool deactivateEnemy);
  void UnsleepMainHole();
  void UnsleepPlayerSecondRoom();

  // "FirstRoom", "MainHole" or "SecondRoom" once the player has woken; empty before.
  const std::string& Awakening() const { return _awakening; }

  // Scene data.
  engine::Ref<engine::GameObject> _enemyStartCrossPoint;
  engine::Ref<engine::GameObject> _enemyStartCrossPointOnSecondUnsleep;
  engine::Ref<engine::GameObject> _playerMainHolePoint;
  engine::Ref<engine::GameObject> _playerFirstRoomPoint;
  engine::Ref<engine::GameObject> _playerSecondRoomPoint;

 private:
  void WakeAt(engine::GameObject* point, float eyeSpeed);

  bool _deactivateEnemy = true;
  std::string _awakening;
};

}  // namespace game
