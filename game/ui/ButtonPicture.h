#pragma once
// The picture that says what a button does: its "Icon" child when it has one (round buttons keep
// their face and change the icon on it), else the button's own image.
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace game {

inline engine::Image* ButtonPicture(engine::Button* button) {
  if (!button) return nullptr;
  for (engine::Transform* child : button->transform().children())
    if (child->gameObject().name() == "Icon")
      if (auto* image = child->gameObject().GetComponent<engine::Image>()) return image;
  return button->GetComponent<engine::Image>();
}

}  // namespace game
