#pragma once
// Trigger volumes of sound: a clip played on the volume's own source when the player walks in
// (once, or on every entry), the game music swapped while the player is inside, and a music
// switch that toggles between the default theme and its own on each entry.
#include <memory>

#include "engine/core/Component.h"
#include "game/core/MonoHelper.h"

namespace game {

class AudioTrigger : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Play();
  bool Played() const { return _played; }

  std::shared_ptr<const engine::AudioClip> _audioClip;
  bool _playOnce = false;

 private:
  MonoHelper _monoHelper;
  bool _played = false;
};

class MusicTrigger : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

  std::shared_ptr<const engine::AudioClip> _music;
};

class GlobalMusicTrigger : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  std::shared_ptr<const engine::AudioClip> _music;
};

}  // namespace game
