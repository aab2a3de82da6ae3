/*
 * Turns two inputs, the trigger volume and the player's lamp event, into one death countdown. Both
 * lead to StartFear or StopFear, and `_deathTimer` holds the routine that ends in the player's
 * death and the demon. PlayerController must have its instance before Start runs, or lamp changes
 * go unheard here.
 */
#include "game/player/FearZone.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/achievements/AchievementsSystem.h"
#include "game/enemy/EnemyController.h"
#include "game/player/DemonController.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"

namespace game {

void FearZone::Start() {
  _monoHelper.Init(gameObject());
  if (auto* player = PlayerController::Instance())
    _lampToken = player->OnLampStateChanged.Subscribe([this](bool on) { FearStateChange(on); }, this);
}

void FearZone::OnDestroy() {
  if (auto* player = PlayerController::Instance()) player->OnLampStateChanged.UnsubscribeOwner(this);
}

bool FearZone::IsPlayer(const engine::Collider& other) { return other.CompareTag(NameOf(TrackName::Player)); }

void FearZone::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  // Set even when the lamp is on and StartFear refuses, so that a later lamp-off inside still
  // counts.
  _playerInZone = true;
  StartFear();
}

void FearZone::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  _playerInZone = false;
  StopFear();
}

void FearZone::FearStateChange(bool state) {
  // The lamp event arrives wherever the player is; outside the zone it must not start a countdown.
  if (!_playerInZone) return;
  if (state)
    StopFear();
  else
    StartFear();
}

bool FearZone::CountdownRunning() const { return IsRunning(_deathTimer); }

void FearZone::StartFear() {
  auto* player = PlayerController::Instance();
  if (player && player->LampActivated()) return;
  if (auto* ui = UIController::Instance()) ui->StartFearEffect();
  // Without this, two starts in a row would leave the first countdown running with no handle to
  // stop it.
  StopRoutine(_deathTimer);
  _deathTimer = StartRoutine(DeathTimer());
  _monoHelper.PlayAudios();
  if (player) player->MakeVoice(_playerVoices);
  if (auto* achievements = AchievementsSystem::Instance())
    achievements->SetCompleted(Achievements::AchievementID::DarkestDungeon);
}

void FearZone::StopFear() {
  // Harmless to call when no fear was running, as on leaving with the lamp lit.
  StopRoutine(_deathTimer);
  if (auto* ui = UIController::Instance()) ui->StopFearEffect();
  _monoHelper.StopAudios();
}

engine::Routine FearZone::DeathTimer() {
  co_await engine::Wait(_timeToDeath);
  // Looked up after the wait, since the player may have gone during it.
  auto* player = PlayerController::Instance();
  // A player who died meanwhile (by the Butcher) is not killed again.
  if (player && player->IsDead()) co_return;
  // The enemy is put out of action first, so that it does not go on hunting during the statue's
  // death scene.
  if (auto* enemy = EnemyController::Instance()) enemy->Deactivate();
  if (player) player->Death(DeathType::FearStatue);
  if (auto* demon = GetComponent<DemonController>()) demon->CreateDemon();
}

}  // namespace game
