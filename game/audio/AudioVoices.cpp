#include "game/audio/AudioVoices.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "game/core/EngineGeneration.h"
#include "game/localization/Localization.h"

namespace game {

AudioVoices::AudioVoices(std::vector<Clip> english, std::vector<Clip> russian, float minDelay, float maxDelay,
                         bool resetDelayWhenShot)
    : _minTimeDelay(minDelay),
      _maxTimeDelay(maxDelay),
      _resetDelayWhenShot(resetDelayWhenShot),
      _voicesEn(std::move(english)),
      _voicesRu(std::move(russian)) {}

const std::vector<AudioVoices::Clip>& AudioVoices::Voices() const { return IsEnglish() ? _voicesEn : _voicesRu; }

engine::Event<const engine::AudioClip&, const engine::AudioSource&>& AudioVoices::OnLineStarted() {
  static engine::Event<const engine::AudioClip&, const engine::AudioSource&> event;
  static std::uint64_t generation = 0;
  if (generation != CurrentEngineGeneration()) {
    generation = CurrentEngineGeneration();
    event.Clear();
  }
  return event;
}

engine::Routine AudioVoices::Play(engine::AudioSource& source) {
  if (!source.isPlaying() && _resetDelayWhenShot) _inDelay = false;
  if (_inDelay) co_return;
  const auto& voices = Voices();
  // A bank without lines for this language stays quiet, but still rests like one that spoke.
  if (!voices.empty()) {
    _prevRandom = engine::Random::Range(0, static_cast<int>(voices.size()));
    source.SetClip(voices[static_cast<std::size_t>(_prevRandom)]);
    source.Play();
    if (const auto& clip = voices[static_cast<std::size_t>(_prevRandom)]) OnLineStarted().Invoke(*clip, source);
  }
  _inDelay = true;
  co_await engine::Wait(engine::Random::Range(_minTimeDelay, _maxTimeDelay));
  _inDelay = false;
}

}  // namespace game
