#pragma once
// A widget that raises onClick when clicked (pressed and released on it) while interactable.
// It may also name a one-frame input axis (an action key or pad button, see InputAxes.h): a frame
// in which that axis is not 0 presses the button, as a finger on it would, so the press is refused
// while the button is hidden or not interactable, or while a panel outside it covers the screen
// (ModalScope.h).
#include <string>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
 public:
  Event<> onClick;
  // "Interact", "Lamp", …; empty: only pointers press it.
  std::string actionAxis;

  void Update() override;
  void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine
