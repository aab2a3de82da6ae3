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

AudioVoices::AudioVoices(const AudioVoices& other)
    : _minTimeDelay(other._minTimeDelay),
      _maxTimeDelay(other._maxTimeDelay),
      _resetDelayWhenShot(other._resetDelayWhenShot),
      _voicesEn(other._voicesEn),
      _voicesRu(other._voicesRu),
      _rest(std::make_shared<Rest>(*other._rest)) {}

AudioVoices& AudioVoices::operator=(const AudioVoices& other) {
  if (this != &other) *this = AudioVoices(other);
  return *this;
}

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
  // The bank is only read before the first wait; after it the bank may be gone, so the rest is
  // held on its own.
  const std::shared_ptr<Rest> rest = _rest;
  if (!source.isPlaying() && _resetDelayWhenShot) rest->inDelay = false;
  if (rest->inDelay) co_return;
  const auto& voices = Voices();
  // A bank without lines for this language stays quiet, but still rests like one that spoke.
  if (!voices.empty()) {
    rest->prevRandom = engine::Random::Range(0, static_cast<int>(voices.size()));
    source.SetClip(voices[static_cast<std::size_t>(rest->prevRandom)]);
    source.Play();
    if (const auto& clip = voices[static_cast<std::size_t>(rest->prevRandom)]) OnLineStarted().Invoke(*clip, source);
  }
  rest->inDelay = true;
  // The rest ends however the routine ends: waited out, or stopped with its owner.
  struct EndRest {
    Rest& rest;
    ~EndRest() { rest.inDelay = false; }
  } end{*rest};
  co_await engine::Wait(engine::Random::Range(_minTimeDelay, _maxTimeDelay));
}

}  // namespace game
