#pragma once
// Dresses a model (the Butcher) in the skin in use: when created it reads the skin records and
// puts a copy of that skin's template under itself; without a record in use the first skin is
// worn. A skin template carries a SkinObject naming its skin; its children are what the skin adds
// (a mask, a hat, horns), and it may tint the model's own materials by name (the coat, the face).
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/graphics/Material.h"
#include "game/progress/ItemId.h"

namespace game {

class SkinObject : public engine::Component {
 public:
  SkinObject() = default;
  explicit SkinObject(ItemId id) : _itemId(id) {}

  ItemId GetItemId() const { return _itemId; }

  ItemId _itemId = ItemId::Main;
  // The object under the controller the copy hangs from (a bone, so that it moves with the body);
  // the controller itself when empty or not found.
  std::string _attachTo;
  // The model's materials recoloured while this skin is worn, by material name.
  std::vector<std::pair<std::string, engine::Vector4>> _tints;
  // The model's parts not drawn while this skin is worn (his cap under a hat), by material name.
  std::vector<std::string> _hide;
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
  void Tint(const SkinObject& skin);
  void Hide(const SkinObject& skin);
  engine::SharedMaterial Tinted(const SkinObject& skin, const engine::SharedMaterial& material);

  engine::Ref<SkinObject> _worn;
  std::map<const engine::Material*, std::shared_ptr<engine::Material>> _tinted;
};

}  // namespace game
