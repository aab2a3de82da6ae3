#pragma once
// Dresses a model (the Butcher) in the skin in use: when created it reads the skin records and
// puts a copy of that skin's template under itself; without a record in use the first skin is
// worn. A skin template carries a SkinObject naming its skin.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/progress/ItemId.h"

namespace game {

class SkinObject : public engine::Component {
 public:
  SkinObject() = default;
  explicit SkinObject(ItemId id) : _itemId(id) {}

  ItemId GetItemId() const { return _itemId; }

  ItemId _itemId = ItemId::Main;
};

class SkinController : public engine::Component {
 public:
  void Awake() override { SetSkin(); }
  void SetSkin();

  // The skin now worn, null before SetSkin or without skins.
  SkinObject* Worn() const { return _worn.get(); }

  // Scene data: the skin templates, the default first.
  std::vector<engine::Ref<SkinObject>> _skins;

 private:
  engine::Ref<SkinObject> _worn;
};

}  // namespace game
