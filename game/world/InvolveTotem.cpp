/*
 * Hides a placed object in Awake and shows it on a permitted use, then turns off its own collider
 * but stays in the scene.
 */
#include "game/world/InvolveTotem.h"

namespace game {

void InvolveTotem::Awake() {
  if (auto* totem = _totem.get()) totem->SetActive(false);
  InvolveComponent::Awake();
}

void InvolveTotem::Involve(bool /*makeNoize*/, Callback callback) {
  if (!HaveInvolvePermission()) return;
  _monoHelper.PlayAnimation(_animationTrigger);
  _monoHelper.PlayAudio();
  if (auto* totem = _totem.get()) totem->SetActive(true);
  if (callback) callback();
  _monoHelper.ColliderEnable(false);
  OnInvoledEvent();
}

}  // namespace game
