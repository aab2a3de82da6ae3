#include "game/world/SkinController.h"

#include "engine/core/Instantiate.h"
#include "game/world/ItemDataController.h"

namespace game {

void SkinController::SetSkin() {
  SkinObject* chosen = nullptr;
  for (const auto& ref : _skins) {
    SkinObject* skin = ref.get();
    if (!skin) continue;
    if (!chosen) chosen = skin;
    if (auto info = ItemDataController::GetItemInfo(skin->GetItemId()); info && info->_isUse) chosen = skin;
  }
  if (!chosen) return;
  const engine::Transform& from = chosen->transform();
  const engine::Vector3 position = from.localPosition();
  const engine::Quaternion rotation = from.localRotation();
  const engine::Vector3 scale = from.localScale();
  engine::GameObject* copy = engine::Instantiate(chosen->gameObject(), &transform());
  copy->transform().SetLocalPosition(position);
  copy->transform().SetLocalRotation(rotation);
  copy->transform().SetLocalScale(scale);
  copy->SetActive(true);
  _worn = engine::Ref<SkinObject>(copy->GetComponent<SkinObject>());
}

}  // namespace game
