#pragma once
// The skin shop of the main menu: the Butcher's seven skins, each shown on a figure of its own,
// each with a button to wear it; exactly one is worn. Choosing one marks it in use (its record
// stored) and takes every other out of use.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/progress/ItemInfo.h"

namespace game {

class ShopItem : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  void Use();
  void UnUse();
  void UpdateState();
  bool InUse() const { return _info && _info->_isUse; }

  engine::Ref<engine::GameObject> _model;     // the skin's 3D figure
  engine::Ref<engine::GameObject> _modelImg;  // a flat picture of it (phones)
  engine::Ref<engine::Button> _selectBtn;
  engine::Ref<engine::Button> _usedBtn;
  std::shared_ptr<ItemInfo> _info = std::make_shared<ItemInfo>();
  // Shown as worn although no record says so: the default skin while none was ever chosen.
  bool _wornByDefault = false;

 private:
  void OnChangeUsed(ItemId id);
};

class ShopMenuUIController : public engine::Component {
 public:
  void Awake() override;
  void OnDestroy() override;

  void Show();
  void Hide();
  bool IsShown() const { return gameObject().activeSelf(); }

  engine::Ref<engine::Button> _exitButton;
  std::vector<engine::Ref<ShopItem>> _items;
  // Shown with the shop: the stage its figures stand on (its camera and lights).
  engine::Ref<engine::GameObject> _stage;
  // Hidden while the shop is shown (the menu behind it).
  std::vector<engine::Ref<engine::GameObject>> _coverWhileShown;

 private:
  void MarkDefault();
};

}  // namespace game
