#pragma once
// The door-slam scare: the player walks in, is turned to face `_target`, the door there flies
// open with a bang and, two seconds later, a ghost scene plays behind it.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/MonoHelper.h"

namespace game {

class GhostSceneController;
class InvolveDoor;

class TriggerHide : public engine::Component {
 public:
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void Play();
  bool Played() const { return _played; }

  // Scene data.
  std::shared_ptr<const engine::AudioClip> _audioClip;
  engine::Ref<InvolveDoor> _door;
  engine::Ref<GhostSceneController> _ghostScene;
  engine::Ref<engine::GameObject> _target;
  bool _playOnce = true;

 private:
  MonoHelper _monoHelper;
  bool _played = false;
};

}  // namespace game
