#pragma once
// A scare: the player walks in, a door swings by itself with a sound and the screen flashes
// dark for 2 seconds.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/MonoHelper.h"
#include "game/world/InvolveComponent.h"

namespace game {

class LightOffDorClose : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;

  // With _playOnce, only the first entry plays.
  void Play();
  bool Played() const { return _played; }

  // Scene data.
  std::shared_ptr<const engine::AudioClip> _audioClip;
  engine::Ref<engine::GameObject> _light;  // the on-screen image shown during the flash
  engine::Ref<InvolveComponent> _door;
  bool _playOnce = false;

 private:
  MonoHelper _monoHelper;
  bool _played = false;
};

}  // namespace game
