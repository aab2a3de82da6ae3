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
    for (const auto& c : t->gameObject().components()) {
      const auto* g = dynamic_cast<const CanvasGroup*>(c.get());
      if (!g || !g->enabled()) continue;
      if (!visit(*g)) return;
      if (g->ignoreParentGroups) return;
    }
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
