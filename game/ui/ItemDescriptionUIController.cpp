#include "game/ui/ItemDescriptionUIController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Time.h"
#include "engine/graphics/MeshRenderer.h"
#include "game/ui/ShaderAnimation.h"
#include "game/world/Handwriting.h"

namespace game {

// The look of an object without its behaviour: the copy shown in the viewer must not be taken,
// collide or run the item's scripts. Its renderers stay off; the model view draws them.
engine::GameObject* CopyVisuals(const engine::GameObject& original, engine::Transform* parent) {
  // Not the original's name: scripts and the dump find objects by name.
  engine::GameObject* copy = engine::GameObject::Create("ItemLook", parent);
  copy->transform().SetLocalPosition(original.transform().localPosition());
  copy->transform().SetLocalRotation(original.transform().localRotation());
  copy->transform().SetLocalScale(original.transform().localScale());
  if (auto* r = original.GetComponent<engine::MeshRenderer>()) {
    auto* shown = copy->AddComponent<engine::MeshRenderer>(r->mesh(), r->sharedMaterial());
    shown->SetSharedMaterials(r->sharedMaterials());
    shown->SetEnabled(false);
  }
  // Ink on paper is a picture, which the viewer's plain shaded drawing cannot show (it would draw
  // each digit as a blank card); the item's description carries the digits instead.
  if (original.GetComponent<Handwriting>()) return copy;
  for (std::size_t i = 0; i < original.transform().childCount(); ++i)
    CopyVisuals(original.transform().GetChild(i)->gameObject(), &copy->transform());
  return copy;
}

void ItemDescriptionUIController::Awake() {
  if (auto* b = _cancelBtn.get()) b->onClick.Subscribe([this] { Cancel(); }, this);
}

void ItemDescriptionUIController::OnDestroy() {
  if (auto* b = _cancelBtn.get()) b->onClick.UnsubscribeOwner(this);
}

bool ItemDescriptionUIController::IsShown() const {
  auto* screen = _screen.get();
  return screen && screen->activeInHierarchy();
}

void ItemDescriptionUIController::Shown(const ItemPtr& item) {
  // Shown over another item (the next one of the strip): that one's copy goes.
  if (auto* previous = _instantiated.get()) engine::Destroy(previous);
  _instantiated = {};
  if (auto* view = _modelView.get()) view->model = {};
  _item = item;
  if (auto* screen = _screen.get()) screen->SetActive(true);
  if (auto* b = _cancelBtn.get()) b->gameObject().SetActive(true);
  engine::Time::SetTimeScale(0.0f);
  if (auto* t = _descriptionTxt.get()) t->text = item ? item->Description() : std::string();
  // The item's own model for the viewer when it has one, else the thing as it lay in the house.
  engine::GameObject* original = item ? (item->ItemObject() ? item->ItemObject() : item->GO()) : nullptr;
  auto* place = _gameObjectPlace.get();
  if (!original || !place) return;
  engine::GameObject* copy = CopyVisuals(*original, &place->transform());
  copy->transform().SetLocalPosition(engine::Vec3::zero);
  copy->transform().SetLocalRotation(engine::Quat::identity);
  copy->SetActive(true);
  // The glow that marks the item in the house would only flicker in the viewer.
  if (auto* glow = original->GetComponent<ShaderAnimationValue>()) glow->Disable();
  _instantiated = engine::Ref<engine::GameObject>(copy);
  if (auto* view = _modelView.get()) view->model = _instantiated;
}

void ItemDescriptionUIController::Update() {
  // The game is paused while the viewer is open: the object turns in real time.
  if (auto* view = _modelView.get(); view && _instantiated)
    view->yawDegrees += turnSpeed * engine::Time::unscaledDeltaTime();
}

void ItemDescriptionUIController::Cancel() {
  engine::Time::SetTimeScale(1.0f);
  OnCancelBtnClick.Invoke();
  if (auto* shown = _instantiated.get()) engine::Destroy(shown);
  _instantiated = {};
  _item = nullptr;
  if (auto* view = _modelView.get()) view->model = {};
  if (auto* b = _cancelBtn.get()) b->gameObject().SetActive(false);
  if (auto* screen = _screen.get()) screen->SetActive(false);
}

}  // namespace game
