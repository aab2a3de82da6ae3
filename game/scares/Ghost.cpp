/*
 * Carries one figure through a cycle: active but invisible, a wait, animation with a fade in, then
 * a fade out and inactive. `_motion` holds the pending delayed step and `_fade` the opacity
 * change. Showing and stopping each cancel both handles before starting their own, so the two
 * directions never compete.
 */
#include "game/scares/Ghost.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/graphics/Material.h"
#include "game/ui/ShaderAnimation.h"

namespace game {

void Ghost::Awake() {
  _monoHelper.Init(gameObject());
  if (!_alphaFadeing) _alphaFadeing = engine::Ref<ShaderAlphaFadeing>(GetComponent<ShaderAlphaFadeing>());
  // A figure fades in and out: one placed without a fader of its own is given one.
  if (!_alphaFadeing) {
    auto* fader = gameObject().AddComponent<ShaderAlphaFadeing>();
    fader->propertyName = engine::Material::kColor;  // the figure's own colour: what it is drawn with
    _alphaFadeing = engine::Ref<ShaderAlphaFadeing>(fader);
  }
}

void Ghost::SetAlpha(float alpha) {
  if (ShaderAlphaFadeing* fader = _alphaFadeing.get()) fader->SetAlpha(alpha);
}

void Ghost::SetInMotion() {
  gameObject().SetActive(true);
  SetAlpha(0.0f);
  StopRoutine(_motion);
  StopRoutine(_fade);
  _motion = StartRoutine(MonoHelper::Delay(
      [this] {
        _monoHelper.PlayAnimation(_animationStateName);
        // The rate is opacity over time: 0.6 over 2 seconds gives 0.3. The 0.01 floor keeps a fade
        // time of zero from dividing by zero.
        if (ShaderAlphaFadeing* fader = _alphaFadeing.get())
          _fade = StartRoutine(fader->FadeIn(_fadeAlpha / std::max(_fadeInTime, 0.01f), 0.0f, _fadeAlpha));
      },
      _motionDelayTime));
}

void Ghost::StopMotion() {
  StopRoutine(_motion);
  StopRoutine(_fade);
  if (ShaderAlphaFadeing* fader = _alphaFadeing.get())
    _fade = StartRoutine(fader->FadeOut(_fadeAlpha / std::max(_fadeOutTime, 0.01f), _fadeAlpha, 0.0f));
  // Kept in `_motion` so that a new SetInMotion cancels it; otherwise the figure shown again would
  // be switched off midway.
  _motion = StartRoutine(MonoHelper::Delay([this] { Disable(); }, _fadeOutTime));
}

void Ghost::Disable() {
  SetAlpha(0.0f);
  gameObject().SetActive(false);
}

}  // namespace game
