#pragma once
// A fire to put out, a pool of acid to neutralise: used with its item it starts its effect (the
// hiss of the extinguisher, a cloud of steam), plays its sound, stops blocking the way and,
// `_destroyDelay` seconds later, removes the effect (and itself when `_destroySelf`). Quiet: it
// never makes the player's noise.
#include <memory>

#include "engine/core/Object.h"
#include "game/world/AnimatedObject.h"
#include "game/world/InvolveComponent.h"

namespace game {

class InvolveParticle : public InvolveComponent {
 public:
  void Awake() override;
  void Involve(bool makeNoize, Callback callback) override;

  // Scene data.
  engine::Ref<engine::GameObject> _particleSystem;
  float _destroyDelay = 1.0f;  // seconds
  bool _destroySelf = false;
  std::shared_ptr<const engine::AudioClip> _audio;
  engine::Ref<AnimatedObject> _animatedObject;

 private:
  engine::Routine DestroyLater();
};

}  // namespace game
