#pragma once
// A volume that works a door (or another interactable) the first time the player walks into it.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/core/Enums.h"
#include "game/world/InvolveComponent.h"

namespace game {

class TriggerOpenDoor : public engine::Component {
 public:
  void OnTriggerEnter(engine::Collider& other) override;

  bool Used() const { return _used; }

  // Scene data.
  TrackName _trackName = TrackName::Player;
  engine::Ref<InvolveComponent> _involveComponent;

 private:
  bool _used = false;
};

}  // namespace game
