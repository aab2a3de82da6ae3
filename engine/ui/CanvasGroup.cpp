#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

namespace {
// Calls `visit` for every enabled group from the object up, stopping after one that ignores its
// parents or when `visit` answers false.
template <class F>
void ForEachGroup(const GameObject& object, F&& visit) {
  for (const Transform* t = &object.transform(); t; t = t->parent()) {
    bool stop = false;
    t->gameObject().ForEachComponent<CanvasGroup>([&](Component&, const CanvasGroup& g) {
      if (!g.enabled()) return true;
      stop = !visit(g) || g.ignoreParentGroups;
      return !stop;
    });
    if (stop) return;
  }
}
}  // namespace

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
  float a = 1.0f;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    a *= std::clamp(g.alpha, 0.0f, 1.0f);
    return true;
  });
  return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    allowed = g.interactable;
    return allowed;
  });
  return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
  bool allowed = true;
  ForEachGroup(object, [&](const CanvasGroup& g) {
    allowed = g.blocksRaycasts;
    return allowed;
  });
  return allowed;
}

}  // namespace engine
