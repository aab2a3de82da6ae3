/*
 * Hands the item of each listed pick-up that still exists to the inventory UI; without a UI
 * nothing happens.
 */
#include "game/world/ItemRemover.h"

#include "game/ui/UIController.h"
#include "game/world/PickUpComponent.h"

namespace game {

void ItemRemover::Remove() {
  auto* ui = UIController::Instance();
  if (!ui) return;
  for (const auto& ref : itemsToRemove)
    if (PickUpComponent* pickUp = ref.get()) ui->DellInventoryItem(pickUp->GetItem());
}

}  // namespace game
