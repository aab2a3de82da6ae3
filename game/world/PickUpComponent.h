#pragma once
// A thing lying in the house that the player can take. Taking it plays its sound, switches its
// collider off at once (it cannot be taken twice) and hides it 0.4 seconds later.
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "game/world/Item.h"

namespace game {

class PickUpComponent : public engine::Component {
 public:
  PickUpComponent() : _item(std::make_shared<Item>()) {}
  explicit PickUpComponent(ItemPtr item) : _item(item ? std::move(item) : std::make_shared<Item>()) {}

  void Awake() override;

  void Up();
  void AddItemDescriptionFiller(LocalizatedText filler) { _item->AddDescriptionFiller(std::move(filler)); }

  const ItemPtr& GetItem() const { return _item; }

  engine::Event<> OnPickuped;

 private:
  engine::Routine HideAfterPickUp();

  ItemPtr _item;
  engine::RoutineHandle _hideRoutine;
};

}  // namespace game
