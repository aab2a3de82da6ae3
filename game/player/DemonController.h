#pragma once
// The demon of a fear statue: shown in front of a player who dies of fear, with its voice and,
// a moment later, its strike. It lives on the fear zone's object and its sounds play from the
// zone's own sound source, so they are heard where the player died.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/MonoHelper.h"

namespace game {

class DemonController : public engine::Component {
 public:
  static constexpr float kDistance = 2.6f;   // metres in front of the player
  static constexpr float kLowered = 0.9f;    // metres below the player's position
  static constexpr float kLifetime = 2.0f;   // seconds
  static constexpr float kHitDelay = 1.4f;   // seconds after the voice

  void Awake() override { _help.Init(gameObject()); }

  void CreateDemon();

  engine::GameObject* Demon() const { return _demon.get(); }

  // Scene data.
  std::shared_ptr<const engine::AudioClip> _hit;
  std::shared_ptr<const engine::AudioClip> _voice;
  engine::Ref<engine::GameObject> _demonTemplate;

 private:
  MonoHelper _help;
  engine::Ref<engine::GameObject> _demon;
};

}  // namespace game
