#pragma once
// Drives a language-dependent animation (a sign that reads differently per language) through
// the animator's bool "En". It is set each time the object is shown; the object does not
// follow a language change while it is on screen.
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace game {

class LocalizationSpriteAnimation : public engine::Component {
 public:
  void Awake() override;
  void OnEnable() override;

  engine::Ref<engine::Animator> anim;
  // The language last applied.
  bool en = true;
};

}  // namespace game
