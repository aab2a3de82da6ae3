#pragma once
// Takes the items of some pick-ups out of the inventory strip, from an event bound in the scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/world/PickUpComponent.h"

namespace game {

class ItemRemover : public engine::Component {
 public:
  void Remove();

  std::vector<engine::Ref<PickUpComponent>> itemsToRemove;
};

}  // namespace game
