#include "engine/ui/Button.h"

#include "engine/ui/InputAxes.h"
#include "engine/ui/ModalScope.h"

namespace engine {

void Button::Update() {
  // A panel shown over the button takes its keys (Esc closes the popup, not the screen under it).
  if (!actionAxis.empty() && InputAxes::Get(actionAxis) != 0.0f && !ModalScope::Blocks(*this)) Press();
}

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
