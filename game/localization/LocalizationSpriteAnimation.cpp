/*
 * Keeps the object's animator from Awake and, on each OnEnable, passes it the language just read;
 * `en` is updated even when there is no animator.
 */
#include "game/localization/LocalizationSpriteAnimation.h"

#include "game/localization/Localization.h"

namespace game {

void LocalizationSpriteAnimation::Awake() { anim = engine::Ref<engine::Animator>(GetComponent<engine::Animator>()); }

void LocalizationSpriteAnimation::OnEnable() {
  en = IsEnglish();
  if (engine::Animator* animator = anim.get()) animator->SetBool("En", en);
}

}  // namespace game
