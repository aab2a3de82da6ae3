#pragma once
// A widget that raises onClick when clicked (pressed and released on it) while interactable.
#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;

  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
