#pragma once
// What the player carries: one per pick-up. Items are compared by identity (the same shared
// object), never by name, wherever an interactable or a quest step looks for its item.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/Enums.h"
#include "game/localization/LocalizatedText.h"
#include "engine/core/GameObject.h"

namespace engine {
class GameObject;
struct Sprite;
}  // namespace engine

namespace game {

class Item {
 public:
  Item() = default;
  Item(ItemType type, std::string descriptionEn = {}, std::string descriptionRu = {})
      : _itemType(type), _descriptionEn(std::move(descriptionEn)), _descriptionRu(std::move(descriptionRu)) {}

  // Stores the identifier; the world object only when one is given.
  void Init(std::string identificator, engine::GameObject* go);

  const std::string& Identificator() const { return _identificator; }
  ItemType GetItemType() const { return _itemType; }
  engine::GameObject* GO() const { return _go.get(); }
  const std::shared_ptr<const engine::Sprite>& Icon() const { return _icon; }
  void SetIcon(std::shared_ptr<const engine::Sprite> icon) { _icon = std::move(icon); }
  // The model the item viewer shows in place of the world object; none for the world object.
  engine::GameObject* ItemObject() const { return _itemObject.get(); }
  void SetItemObject(engine::GameObject* model) { _itemObject = engine::Ref<engine::GameObject>(model); }
  const std::string& DescriptionEn() const { return _descriptionEn; }
  const std::string& DescriptionRu() const { return _descriptionRu; }
  void SetDescriptions(std::string en, std::string ru) {
    _descriptionEn = std::move(en);
    _descriptionRu = std::move(ru);
  }
  void SetItemType(ItemType type) { _itemType = type; }

  // The description of the current language with the fillers put into {0}, {1}, ... A
  // placeholder without a filler stays as it is, and the first such reading logs an error.
  std::string Description() const;
  // The highest placeholder number either description uses, plus one (0 for none).
  int PlaceholderCount() const;
  void AddDescriptionFiller(LocalizatedText text) { descriptionFillers.push_back(std::move(text)); }

  std::vector<LocalizatedText> descriptionFillers;

 private:
  std::string _identificator;
  std::shared_ptr<const engine::Sprite> _icon;
  engine::Ref<engine::GameObject> _itemObject;
  ItemType _itemType = ItemType::Empty;
  engine::Ref<engine::GameObject> _go;
  std::string _descriptionEn;
  std::string _descriptionRu;
  mutable bool _reportedMissingFiller = false;
};

using ItemPtr = std::shared_ptr<Item>;

}  // namespace game
