/*
 * Projects a target's world position to the screen, converts it to canvas units and moves the
 * marker's rectangle there.
 */
#include "engine/ui/WorldMarker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"

namespace engine {

void WorldMarker::Refresh() {
  // Cleared first, so each early return below reports the marker as not visible and leaves its
  // position alone.
  visible_ = false;
  GameObject* t = target.get();
  auto* rt = GetComponent<RectTransform>();
  const Canvas* c = FindRootCanvas(gameObject());
  if (!t || !rt || !c) return;
  const auto screen = Screen::WorldToScreenPoint(t->transform().position() + offset);
  if (!screen) return;
  Vector2 p = c->ScreenToCanvas(*screen);
  if (clampToCanvas) {
    const Vector2 size = c->size();
    p = Vector2(std::clamp(p.x, 0.0f, size.x), std::clamp(p.y, 0.0f, size.y));
  }
  rt->SetCanvasPosition(p);
  visible_ = true;
}

}  // namespace engine
