#include "engine/ui/Button.h"

#include "engine/ui/InputAxes.h"

namespace engine {

void Button::Update() {
  if (!actionAxis.empty() && InputAxes::Get(actionAxis) != 0.0f) Press();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
