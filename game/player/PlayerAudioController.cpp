/*
 * Drives the player's sounds over several sources: voice on `_audioSource`, breath and heartbeat
 * sharing `_audioSource3`, local music on `_audioSourceMusic`, while the level's music goes
 * through AudioController. Because breath and heartbeat share a source, `_breathing` and the
 * delayed routine decide which of them may touch it. `_gameMusic` remembers the level's present
 * track, and the methods that change it end in PlayGameMusic.
 */
#include "game/player/PlayerAudioController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/audio/AudioController.h"

namespace game {

void PlayerAudioController::Awake() {
  if (!_audioSource) _audioSource = engine::Ref<engine::AudioSource>(GetComponent<engine::AudioSource>());
  // A track set in the scene wins; otherwise the level starts on the default one.
  if (!_gameMusic) _gameMusic = _gameDefauldMusic;
}

void PlayerAudioController::Play(AudioVoices& voices) {
  auto* source = _audioSource.get();
  if (!source) return;
  // A line refused here is dropped, not queued for later.
  if ((!voices.InDelay() && !source->isPlaying()) || voices.ResetDelayWhenShot())
    _voiceRoutine = StartRoutine(voices.Play(*source));
}

void PlayerAudioController::PriorityPlay(AudioVoices& voices) {
  auto* source = _audioSource.get();
  if (!source) return;
  source->Stop();
  // Clears the bank's rest, so that a line spoken a moment ago does not hold this one back.
  voices.ResetDelay();
  _voiceRoutine = StartRoutine(voices.Play(*source));
}

void PlayerAudioController::Play(const Clip& clip) {
  auto* source = _audioSource.get();
  // Unlike PlayOneShot, this gives way to whatever the voice source is playing.
  if (!source || !clip || source->isPlaying()) return;
  source->SetClip(clip);
  source->Play();
}

void PlayerAudioController::PlayOneShot(const Clip& clip) {
  if (auto* source = _audioSource.get(); source && clip) source->PlayOneShot(clip);
}

void PlayerAudioController::Stop() {
  if (auto* source = _audioSource.get()) source->Stop();
}

void PlayerAudioController::PlayBreath(float delay) {
  // PlayerController::Update calls this on each sprinting frame; without the test each call would
  // start the delay anew and pile up routines.
  if (_breathing) return;
  _breathing = true;
  breatDelay = StartRoutine(BreathAfter(delay));
}

engine::Routine PlayerAudioController::BreathAfter(float delay) {
  co_await engine::Wait(delay);
  auto* source = _audioSource3.get();
  if (!source || !_breathSound) co_return;
  source->SetClip(_breathSound);
  source->loop = true;
  source->volume = 1.0f;
  source->Play();
}

void PlayerAudioController::StopBreath() {
  // Also called on each frame without sprinting. Once the breath has ended, this return keeps
  // those calls from switching off the loop of a heartbeat on the same source.
  if (!_breathing) return;
  _breathing = false;
  // The breath that is sounding plays out; only the loop ends.
  if (auto* source = _audioSource3.get()) source->loop = false;
  // A sprint shorter than the delay ends here, before any breath has sounded.
  StopRoutine(breatDelay);
}

void PlayerAudioController::PlayHeart() {
  // Cancels a breath still waiting on its delay, which would otherwise replace the heartbeat's
  // clip.
  StopBreath();
  auto* source = _audioSource3.get();
  if (!source || !_heartSound) return;
  source->SetClip(_heartSound);
  source->loop = true;
  source->volume = 3.0f;
  source->Play();
}

void PlayerAudioController::StopHeart() {
  auto* source = _audioSource3.get();
  if (!source) return;
  source->loop = false;
  source->Stop();
}

// The level's music is the audio service's, on its music source.
void PlayerAudioController::PlayGameMusic() {
  // With no track the service is not called, so whatever it is playing goes on; ChangeGameMusic
  // with an empty clip has that effect.
  if (!_gameMusic) return;
  if (auto* audio = AudioController::Instance()) audio->PlayMusic(_gameMusic, true, kGameMusicVolume);
}

void PlayerAudioController::StopGameMusic() {
  if (auto* audio = AudioController::Instance()) audio->StopMusic();
}

void PlayerAudioController::ChangeGameMusic(Clip clip) {
  _gameMusic = std::move(clip);
  PlayGameMusic();
}

void PlayerAudioController::ResetGameMusic() {
  _gameMusic = _gameDefauldMusic;
  PlayGameMusic();
}

void PlayerAudioController::GlobalThemeChange(Clip clip) {
  // Works as a toggle: from the default track the first call switches to `clip`, and the next
  // returns to the default, whichever clip it is given.
  _gameMusic = _gameMusic == _gameDefauldMusic ? std::move(clip) : _gameDefauldMusic;
  PlayGameMusic();
}

void PlayerAudioController::PlayMusicFaded(Clip clip, float speed, float volume) {
  auto* source = _audioSourceMusic.get();
  if (!source) return;
  // The local music is music: the music option and volume govern it, not the sounds'.
  if (auto* audio = AudioController::Instance()) source->outputAudioMixerGroup = audio->MusicGroup();
  // An older fade, perhaps one that stops the source at its end, would work against the new one.
  StopRoutine(_fadeRoutine);
  source->SetClip(std::move(clip));
  source->loop = true;
  source->volume = 0.0f;
  source->Play();
  _fadeRoutine = StartRoutine(Fade(speed, volume, false));
}

// Fades from the present volume, so it can take over from a fade-in that is only half done.
void PlayerAudioController::StopMusicFaded(float speed) {
  StopRoutine(_fadeRoutine);
  _fadeRoutine = StartRoutine(Fade(speed, 0.0f, true));
}

// Sound fades in real time: a paused game does not hold the music at half volume.
engine::Routine PlayerAudioController::Fade(float speed, float volume, bool stopAtEnd) {
  for (;;) {
    // Fetched anew each frame, as the source may be destroyed between frames.
    auto* source = _audioSourceMusic.get();
    if (!source) co_return;
    // At speed 0.5 and 0.02 s a frame the step is 0.01, so a fade from 0 to 1 takes 2 seconds. A
    // negative speed counts as 0.
    const float step = std::max(speed, 0.0f) * engine::Time::unscaledDeltaTime();
    source->volume = engine::Mathf::MoveTowards(source->volume, volume, step);
    // MoveTowards lands exactly on the target, so the comparison does become true. A speed of 0 or
    // less would never get there, and so jumps straight to the end.
    if (source->volume == volume || speed <= 0.0f) {
      source->volume = volume;
      if (stopAtEnd) source->Stop();
      co_return;
    }
    co_await engine::NextFrame();
  }
}

}  // namespace game
