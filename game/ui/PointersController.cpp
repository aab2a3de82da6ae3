#include "game/ui/PointersController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"

namespace game {

Pointer* PointersController::CreatePointer(engine::GameObject* target) {
  engine::GameObject* marker = nullptr;
  if (engine::GameObject* prefab = _pointerPrefab.get()) {
    const engine::Vector3 position = prefab->transform().localPosition();
    const engine::Vector3 scale = prefab->transform().localScale();
    const engine::Quaternion rotation = prefab->transform().localRotation();
    marker = engine::Instantiate(*prefab, &transform());
    marker->transform().SetLocalPosition(position);
    marker->transform().SetLocalScale(scale);
    marker->transform().SetLocalRotation(rotation);
    marker->SetActive(true);
  } else {
    marker = engine::GameObject::Create("Pointer", &transform());
  }
  auto* pointer = marker->GetComponent<Pointer>();
  if (!pointer) pointer = marker->AddComponent<Pointer>();
  pointer->Init(target);
  _pointers.emplace_back(pointer);
  return pointer;
}

void PointersController::DeletePointer(Pointer* pointer) {
  if (!pointer || _pointers.empty()) return;
  engine::Destroy(&pointer->gameObject());
  std::erase_if(_pointers, [pointer](const engine::Ref<Pointer>& ref) { return !ref || ref.get() == pointer; });
}

void PointersController::DeleteAllPointers() {
  for (const auto& ref : _pointers)
    if (Pointer* pointer = ref.get()) engine::Destroy(&pointer->gameObject());
  _pointers.clear();
}

std::vector<Pointer*> PointersController::Pointers() const {
  std::vector<Pointer*> out;
  for (const auto& ref : _pointers)
    if (Pointer* pointer = ref.get(); pointer && !pointer->gameObject().IsDestroying()) out.push_back(pointer);
  return out;
}

}  // namespace game
