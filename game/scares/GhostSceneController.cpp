/*
 * Runs a timed scene: Play starts the sounds and all the figures together, and after `_sceneTime`
 * a delayed step calls Stop, which fades both out. `_played` blocks a second start while that
 * timer is pending. The trigger class only passes the player's entry on to its scene.
 */
#include "game/scares/GhostSceneController.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/store/SettingsStore.h"
#include "game/audio/AudioFade.h"
#include "game/core/Enums.h"
#include "game/scares/Ghost.h"

namespace game {

void GhostSceneController::Awake() {
  AnimatedObject::Awake();
  for (Ghost* ghost : gameObject().GetComponentsInChildren<Ghost>(true)) _ghosts.emplace_back(ghost);
  // Read once here, before a fade has lowered it; Play restores this value.
  if (engine::AudioSource* source = _monoHelper._audioSource.get()) _volume = source->volume;
}

void GhostSceneController::Start() {
  for (const auto& ref : _ghosts)
    if (Ghost* ghost = ref.get()) ghost->Disable();
}

void GhostSceneController::Play() {
  // Only the presence of the key counts, not its value, and "All" skips the check.
  if (_useInChapter != "All" && engine::Prefs::HasKey(_useInChapter)) {
    engine::Destroy(&gameObject());
    return;
  }
  if (_played) return;
  _played = true;
  _running = true;
  // The last scene's sound may still be fading out: it would cut this one's short.
  StopRoutine(_fade);
  if (engine::AudioSource* source = _monoHelper._audioSource.get()) source->volume = _volume;
  for (const Clip& clip : _audioClips) _monoHelper.PlayOneShotAudio(clip);
  for (const auto& ref : _ghosts)
    if (Ghost* ghost = ref.get()) ghost->SetInMotion();
  StartRoutine(MonoHelper::Delay(
      [this] {
        Stop();
        // With `_playOnce` true the scene stays blocked; with false it is free again, even while
        // its figures are still fading out.
        _played = _playOnce;
      },
      _sceneTime));
}

void GhostSceneController::Stop() {
  _running = false;
  if (engine::AudioSource* source = _monoHelper._audioSource.get())
    _fade = StartRoutine(AudioFade::FadeOut(_monoHelper._audioSource, source->volume));
  for (const auto& ref : _ghosts)
    if (Ghost* ghost = ref.get()) ghost->StopMotion();
}

void ActivationGhostTrigger::OnTriggerEnter(engine::Collider& other) {
  if (other.CompareTag(NameOf(TrackName::Player))) Play();
}

void ActivationGhostTrigger::Play() {
  if (GhostSceneController* scene = _ghostSceneController.get()) scene->Play();
}

}  // namespace game
