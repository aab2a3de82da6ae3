/*
 * Reacts to colliders entering or leaving a volume and ignores everything not tagged as the
 * player. AudioTrigger plays through its own helper, while the two music triggers hand their clip
 * to the player's audio controller.
 */
#include "game/audio/AudioTriggers.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/core/Enums.h"
#include "game/player/PlayerAudioController.h"
#include "game/player/PlayerController.h"

namespace game {

namespace {

bool IsPlayer(const engine::Collider& other) { return other.CompareTag(NameOf(TrackName::Player)); }

PlayerAudioController* PlayerAudio() {
  // Null while there is no player, in which case the music triggers do nothing.
  auto* player = PlayerController::Instance();
  return player ? player->AudioController() : nullptr;
}

}  // namespace

void AudioTrigger::Awake() { _monoHelper.Init(gameObject()); }

void AudioTrigger::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) Play();
}

void AudioTrigger::Play() {
  if (_playOnce && _played) return;
  // Set on every play, so Played also answers true for triggers that may repeat.
  _played = true;
  _monoHelper.PlayAudio(_audioClip);
}

void MusicTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  if (auto* audio = PlayerAudio()) audio->ChangeGameMusic(_music);
}

void MusicTrigger::OnTriggerExit(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  // Needs no clip: the player's audio controller is the one that knows what to return to.
  if (auto* audio = PlayerAudio()) audio->ResetGameMusic();
}

void GlobalMusicTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  if (auto* audio = PlayerAudio()) audio->GlobalThemeChange(_music);
}

}  // namespace game
