/*
 * Moves a marker on the canvas so that it follows an object in the world. The controller creates a
 * Pointer, hands it target, camera and canvas through Init, and keeps a reference; LateUpdate then
 * projects the target to the screen and places the rectangle. Until Init has run, LateUpdate does
 * nothing.
 */
#include "game/ui/Pointer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Transform.h"
#include "engine/ui/Screen.h"

namespace game {

void Pointer::Init(engine::GameObject* target, engine::GameObject* camera, engine::Canvas* canvas) {
  _snapGO = engine::Ref<engine::GameObject>(target);
  _camera = engine::Ref<engine::GameObject>(camera);
  _canvas = engine::Ref<engine::Canvas>(canvas);
  _snapImg = engine::Ref<engine::Image>(GetComponent<engine::Image>());
  _snapRect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
  if (canvas) {
    // The size is taken once, and LateUpdate clamps against these stored values.
    const engine::Vector2 size = canvas->size();
    wight = size.x;
    higth = size.y;
  }
  _inited = true;
}

void Pointer::LateUpdate() {
  if (!_inited) return;
  auto* target = _snapGO.get();
  auto* rect = _snapRect.get();
  if (!target || !rect) return;
  // The marker aims 0.25 units above the target's origin, while the facing test below uses the
  // origin itself.
  const engine::Vector3 at = target->transform().position() + engine::Vector3(0.0f, 0.25f, 0.0f);
  if (auto* camera = _camera.get()) {
    const engine::Vector3 to = target->transform().position() - camera->transform().position();
    // The dot product is the cosine of the angle to the view direction, so 0.01 cuts off at about
    // 89.4 degrees. Beyond that the marker stays where it was last placed.
    if (glm::dot(engine::Normalized(to), camera->transform().forward()) <= 0.01f) return;
  }
  const auto screen = engine::Screen::WorldToScreenPoint(at);
  if (!screen) return;
  auto* canvas = _canvas.get();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  // Screen pixels become canvas units: at a scale factor of 2, pixel 960 lands at 480. A scale of
  // 0 or less counts as 1 to avoid dividing by it.
  engine::Vector2 p = *screen / (scale > 0.0f ? scale : 1.0f);
  p.x = std::clamp(p.x, 0.0f, wight > 0.0f ? wight : p.x);
  p.y = std::clamp(p.y, 0.0f, higth > 0.0f ? higth : p.y);
  rect->SetCanvasPosition(p);
}

Pointer* PointersController::CreatePointer(engine::GameObject* target) {
  engine::GameObject* copy = nullptr;
  if (_pointerPrefab) {
    copy = engine::Instantiate(_pointerPrefab, &transform());
  }
  // Covers both an unset prefab and an Instantiate that returned nothing.
  if (!copy) {
    copy = &engine::RectTransform::Create("Pointer", &transform()).gameObject();
  }
  copy->SetActive(true);
  auto* pointer = copy->AddComponent<Pointer>();
  pointer->Init(target, _camera.get(), _canvas.get());
  _pointers.emplace_back(pointer);
  return pointer;
}

void PointersController::DeletePointer(Pointer* pointer) {
  if (_pointers.empty() || !pointer) return;
  // References whose pointer has already gone are swept out in the same pass.
  std::erase_if(_pointers, [pointer](const engine::Ref<Pointer>& p) { return p.get() == pointer || !p; });
  engine::Destroy(&pointer->gameObject());
}

void PointersController::DeleteAllPointers() {
  for (auto& p : _pointers)
    if (auto* pointer = p.get()) engine::Destroy(&pointer->gameObject());
  _pointers.clear();
}

}  // namespace game
