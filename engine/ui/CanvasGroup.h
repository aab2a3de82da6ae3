#pragma once
// Shared alpha and input switches for a whole subtree. Values combine down the hierarchy: alphas
// multiply, and any group that says no to interaction or to pointer hits says no for everything
// under it, up to a group that ignores its parents.
#include "engine/core/Component.h"

namespace engine {

class CanvasGroup : public Component {
 public:
  float alpha = 1.0f;           // 0..1, multiplies every graphic below
  bool interactable = true;     // widgets below accept input
  bool blocksRaycasts = true;   // graphics below can be hit by pointers at all
  bool ignoreParentGroups = false;

  // The combined values for an object, from its own group (if any) up through its parents.
  static float EffectiveAlpha(const GameObject& object);
  static bool AllowsInteraction(const GameObject& object);
  static bool AllowsRaycasts(const GameObject& object);
};

}  // namespace engine
