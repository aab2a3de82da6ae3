/*
 * Creates, tracks and removes on-screen markers, and places each one over its world target.
 * CreatePointer takes a copy of the prefab or a bare rectangle, makes sure it has a Pointer, calls
 * Init and stores a reference. From then on the marker's own LateUpdate moves it, without the
 * controller. Deleting goes through the controller, so that the object and its entry in the list
 * go together.
 */
#include "game/ui/PointersController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/ui/Screen.h"

namespace game {

void Pointer::Init(engine::GameObject* target, engine::GameObject* camera, engine::Canvas* canvas) {
  _snapGO = engine::Ref<engine::GameObject>(target);
  _camera = engine::Ref<engine::GameObject>(camera);
  _canvas = engine::Ref<engine::Canvas>(canvas);
  _snapImg = engine::Ref<engine::Image>(GetComponent<engine::Image>());
  _snapRect = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
  if (canvas) {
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
  if (auto* camera = _camera.get()) {
    const engine::Vector3 to = target->transform().position() - camera->transform().position();
    // A target behind the camera gives a negative value and one straight ahead gives 1. Returning
    // here skips the placement only; the marker is not hidden.
    if (glm::dot(engine::Normalized(to), camera->transform().forward()) <= 0.01f) return;
  }
  const auto screen = engine::Screen::WorldToScreenPoint(target->transform().position() + engine::Vector3(0.0f, 0.25f, 0.0f));
  if (!screen) return;
  auto* canvas = _canvas.get();
  const float scale = canvas ? canvas->scaleFactor() : 1.0f;
  engine::Vector2 p = *screen / (scale > 0.0f ? scale : 1.0f);
  // Each axis is limited only when its size is known. With a width of 1920, an x of 2000 becomes
  // 1920 and -30 becomes 0, so an off-screen target keeps its marker at the edge.
  if (wight > 0.0f) p.x = std::clamp(p.x, 0.0f, wight);
  if (higth > 0.0f) p.y = std::clamp(p.y, 0.0f, higth);
  rect->SetCanvasPosition(p);
}

Pointer* PointersController::CreatePointer(engine::GameObject* target) {
  engine::GameObject* marker = nullptr;
  if (engine::GameObject* prefab = _pointerPrefab.get()) {
    // The prefab's local placement is read first and written back after parenting, so the marker
    // has the prefab's own layout under this controller.
    const engine::Vector3 position = prefab->transform().localPosition();
    const engine::Vector3 scale = prefab->transform().localScale();
    const engine::Quaternion rotation = prefab->transform().localRotation();
    marker = engine::Instantiate(*prefab, &transform());
    marker->transform().SetLocalPosition(position);
    marker->transform().SetLocalScale(scale);
    marker->transform().SetLocalRotation(rotation);
    marker->SetActive(true);
  } else {
    // A plain marker still needs a rectangle to be placed on the canvas.
    marker = &engine::RectTransform::Create("Pointer", &transform()).gameObject();
  }
  // A Pointer already on the prefab is reused, as a second one would move the same rectangle too.
  auto* pointer = marker->GetComponent<Pointer>();
  if (!pointer) pointer = marker->AddComponent<Pointer>();
  pointer->Init(target, _camera.get(), _canvas.get());
  _pointers.emplace_back(pointer);
  return pointer;
}

void PointersController::DeletePointer(Pointer* pointer) {
  if (!pointer || _pointers.empty()) return;
  engine::Destroy(&pointer->gameObject());
  // The two tests cover a reference that still resolves after Destroy as well as one that already
  // reads as empty.
  std::erase_if(_pointers, [pointer](const engine::Ref<Pointer>& ref) { return !ref || ref.get() == pointer; });
}

void PointersController::DeleteAllPointers() {
  for (const auto& ref : _pointers)
    if (Pointer* pointer = ref.get()) engine::Destroy(&pointer->gameObject());
  _pointers.clear();
}

std::vector<Pointer*> PointersController::Pointers() const {
  std::vector<Pointer*> out;
  // An object marked for destruction can still be reached through its reference, so such markers
  // are filtered out. The result is a fresh list of raw pointers that later deletions do not
  // update.
  for (const auto& ref : _pointers)
    if (Pointer* pointer = ref.get(); pointer && !pointer->gameObject().IsDestroying()) out.push_back(pointer);
  return out;
}

}  // namespace game
