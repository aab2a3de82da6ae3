#include "engine/ui/Button.h"

namespace engine {

void Button::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace engine
