#pragma once
// A place where something is set (a statue on its plinth): used with its item, it plays its
// animation and sound and shows the placed object.
#include <string>

#include "engine/core/Object.h"
#include "game/world/InvolveComponent.h"

namespace game {

class InvolveTotem : public InvolveComponent {
 public:
  // The placed object stays hidden until the totem is used.
  void Awake() override;
  void Involve(bool makeNoize, Callback callback) override;

  // Scene data.
  engine::Ref<engine::GameObject> _totem;
  std::string _animationTrigger = "Destroy";
  float _destroyDelay = 1.0f;  // seconds; nothing happens after it
};

}  // namespace game
