#pragma once
// A bank of interchangeable voice lines in English and Russian. After each line the bank rests
// for a random pause, so the same kind of remark is not repeated back to back. The owner (the
// player's or the enemy's audio controller) starts the routine that Play answers.
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

class AudioVoices {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  AudioVoices() = default;
  AudioVoices(std::vector<Clip> english, std::vector<Clip> russian, float minDelay = 2.0f, float maxDelay = 5.0f,
              bool resetDelayWhenShot = false);

  // A copy has its own rest, starting from the original's.
  AudioVoices(const AudioVoices& other);
  AudioVoices& operator=(const AudioVoices& other);
  AudioVoices(AudioVoices&&) noexcept = default;
  AudioVoices& operator=(AudioVoices&&) noexcept = default;

  // The routine that puts one line on `source` and then rests; it ends without playing while the
  // bank is resting (unless the source fell silent and the bank resets its pause on every shot).
  // The routine may outlive the bank (a fear zone destroyed while its line rests on the player's
  // controller): it shares the bank's rest, not the bank. The source belongs to the routine's
  // owner. A rest cut short by stopping the routine is over.
  engine::Routine Play(engine::AudioSource& source);
  void ResetDelay() { _rest->inDelay = false; }

  bool InDelay() const { return _rest->inDelay; }
  bool ResetDelayWhenShot() const { return _resetDelayWhenShot; }
  // The lines of the current language.
  const std::vector<Clip>& Voices() const;
  int PrevRandom() const { return _rest->prevRandom; }

  // Raised whenever a bank puts a line on a source (the subtitles listen). Subscribers belong
  // to one engine run.
  static engine::Event<const engine::AudioClip&, const engine::AudioSource&>& OnLineStarted();

  // Pause after a line, seconds.
  float _minTimeDelay = 2.0f;
  float _maxTimeDelay = 5.0f;
  bool _resetDelayWhenShot = false;
  std::vector<Clip> _voicesEn;
  std::vector<Clip> _voicesRu;

 private:
  struct Rest {
    int prevRandom = -1;
    bool inDelay = false;
  };
  std::shared_ptr<Rest> _rest = std::make_shared<Rest>();
};

}  // namespace game
