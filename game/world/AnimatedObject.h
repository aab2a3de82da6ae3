#pragma once
// A one-shot prop animation (a plank falling off a door, a picture dropping): fires its trigger,
// plays its sounds, and removes its object 2.5 seconds later. Doors and interactables play it.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/MonoHelper.h"

namespace game {

class AnimatedObject : public engine::Component {
 public:
  using Clip = std::shared_ptr<const engine::AudioClip>;

  void Awake() override;

  // With _playOnce, only the first call plays.
  virtual void Play();

  bool Played() const { return _played; }

  // Scene data.
  std::string _trigger;
  std::vector<Clip> _audioClips;
  bool _playOnce = false;

 protected:
  MonoHelper _monoHelper;
  bool _played = false;
};

}  // namespace game
