#pragma once
// A dark place guarded by a fear statue. A player inside it without light dies of fear after
// `_timeToDeath` seconds; the lamp keeps it harmless, and every time the lamp goes off inside,
// the countdown starts again from zero.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/audio/AudioVoices.h"
#include "game/core/MonoHelper.h"

namespace game {

class FearZone : public engine::Component {
 public:
  void Start() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  // `state`: the lamp is now on.
  void FearStateChange(bool state);
  void StartFear();
  void StopFear();

  bool PlayerInZone() const { return _playerInZone; }
  bool CountdownRunning() const;

  float _timeToDeath = 3.0f;  // seconds
  AudioVoices _playerVoices;

 private:
  engine::Routine DeathTimer();
  static bool IsPlayer(const engine::Collider& other);

  engine::RoutineHandle _deathTimer;
  bool _playerInZone = false;
  engine::EventToken _lampToken;
  MonoHelper _monoHelper;
};

}  // namespace game
