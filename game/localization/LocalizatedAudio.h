#pragma once
// A sound in both languages (voice lines, the story's narration); the current language picks
// the clip each time it is read.
#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace game {

class LocalizatedAudio {
 public:
  LocalizatedAudio() = default;
  LocalizatedAudio(std::shared_ptr<const engine::AudioClip> russian, std::shared_ptr<const engine::AudioClip> english)
      : _en(std::move(english)), _ru(std::move(russian)) {}

  const std::shared_ptr<const engine::AudioClip>& Audio() const;

  std::shared_ptr<const engine::AudioClip> _en;
  std::shared_ptr<const engine::AudioClip> _ru;
};

}  // namespace game
