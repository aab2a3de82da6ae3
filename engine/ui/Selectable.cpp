/*
 * Derives a widget's state and tint on demand from its own switch, its canvas groups and two
 * pointer flags. The pointer handlers only set or clear those flags; CurrentTint() turns the
 * resulting state into a colour, and the target graphic is linked back to this widget as its tint
 * source. Press() checks visibility and permission, then hands a click at PressPoint() to the
 * event system instead of calling the widget directly.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

const char* PressResultText(PressResult result) {
  switch (result) {
    case PressResult::Pressed:
      return "pressed";
    case PressResult::Hidden:
      return "hidden";
    case PressResult::NotInteractable:
      return "not interactable";
  }
  return "?";
}

bool Selectable::IsInteractable() const { return interactable_ && CanvasGroup::AllowsInteraction(gameObject()); }

bool Selectable::IsShown() const {
  if (!isActiveAndEnabled()) return false;
  // No root canvas, or an inactive one, counts as hidden even when the widget itself is enabled.
  const Canvas* c = FindRootCanvas(gameObject());
  if (!c || !c->isActiveAndEnabled()) return false;
  return CanvasGroup::EffectiveAlpha(gameObject()) > 0.0f;
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
  // The old graphic is released only while it still points here; if another widget has become its
  // tint source, that link must survive.
  if (Graphic* old = targetGraphic_.get(); old && old->tintSource() == this) old->SetTintSource(nullptr);
  targetGraphic_ = graphic;
  if (graphic) graphic->SetTintSource(this);
}

SelectionState Selectable::currentSelectionState() const {
  // The order sets the priority: a disabled widget shows as disabled even while held, and a press
  // wins over hovering.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pointerDown_) return SelectionState::Pressed;
  if (pointerInside_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

Color Selectable::CurrentTint() const {
  switch (currentSelectionState()) {
    case SelectionState::Normal:
      return colors.normalColor;
    case SelectionState::Highlighted:
      return colors.highlightedColor;
    case SelectionState::Pressed:
      return colors.pressedColor;
    case SelectionState::Disabled:
      return colors.disabledColor;
  }
  return colors.normalColor;
}

PressResult Selectable::Press() {
  if (!IsShown()) return PressResult::Hidden;
  // Hidden was ruled out first, so a widget both hidden and switched off reports Hidden. The
  // raycast check refuses a click in code where the groups block pointers.
  if (!IsInteractable() || !CanvasGroup::AllowsRaycasts(gameObject())) return PressResult::NotInteractable;
  EventSystem::Current().SendClick(gameObject(), PressPoint());
  return PressResult::Pressed;
}

Vector2 Selectable::PressPoint() const {
  const RectTransform* rt = GetComponent<RectTransform>();
  return rt ? rt->GetScreenRect().center() : Vector2(0.0f);
}

void Selectable::Awake() {
  // A graphic assigned before Awake is kept; the one on the same object is only the fallback.
  if (!targetGraphic_) SetTargetGraphic(GetComponent<Graphic>());
}

// Clears both flags so that a widget disabled while held or hovered does not come back looking
// pressed or highlighted.
void Selectable::OnDisable() {
  pointerDown_ = false;
  pointerInside_ = false;
}

void Selectable::OnPointerDown(PointerEventData& data) {
  // The other mouse buttons leave the pressed state alone, both here and on release.
  if (data.button == PointerButton::Left) pointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& data) {
  if (data.button == PointerButton::Left) pointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData& /*data*/) { pointerInside_ = true; }

void Selectable::OnPointerExit(PointerEventData& /*data*/) { pointerInside_ = false; }

}  // namespace engine
