/*
 * Converts between screen pixels and canvas units and lists what a canvas draws. Size and both
 * point conversions go through one scale factor, taken fresh from the current screen, so they
 * agree and nothing needs refreshing after a resize. Enabling and disabling keep the canvas on the
 * event system's list, which later picks the root canvases out of it.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Screen.h"

namespace engine {

float Canvas::ScaleFactorFor(Vector2 screenSize) const {
  // With no usable size on either side the factor is 1, which keeps the logarithms and the
  // division in size() away from zero.
  if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f || screenSize.y <= 0.0f)
    return 1.0f;
  const float match = Mathf::Clamp01(matchWidthOrHeight);
  // Mixing in log space keeps a half-and-half match fair when the two ratios differ a lot.
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  // For a 3840x540 screen, the default reference and a match of 0.5, the logs are 1 and -1, so the
  // factor is 2^0 = 1; averaging the ratios 2 and 0.5 would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

float Canvas::scaleFactor() const { return ScaleFactorFor(Screen::size()); }

Vector2 Canvas::size() const { return Screen::size() / scaleFactor(); }

Vector2 Canvas::ScreenToCanvas(Vector2 screenPoint) const { return screenPoint / scaleFactor(); }

Vector2 Canvas::CanvasToScreen(Vector2 canvasPoint) const { return canvasPoint * scaleFactor(); }

bool Canvas::isRootCanvas() const {
  for (const Transform* t = transform().parent(); t; t = t->parent())
    if (t->gameObject().GetComponent<Canvas>()) return false;
  return true;
}

std::vector<Graphic*> Canvas::GraphicsInDrawOrder() const {
  std::vector<Graphic*> out;
  if (!gameObject().activeInHierarchy()) return out;
  gameObject().Visit(
      [&](GameObject& go) {
        // Graphics under a nested canvas are listed too, since the walk does not stop there.
        go.ForEachComponent<Graphic>([&](Component&, Graphic& g) {
          if (g.enabled()) out.push_back(&g);
          return true;
        });
        return true;
      },
      /*includeInactive=*/false);
  return out;
}

void Canvas::OnEnable() { EventSystem::Current().RegisterCanvas(*this); }

void Canvas::OnDisable() { EventSystem::Current().UnregisterCanvas(*this); }

}  // namespace engine

namespace engine {
Canvas* FindRootCanvas(const GameObject& object) {
  Canvas* top = nullptr;
  // Keeps climbing after a match, so the last canvas found, the outermost, wins.
  for (const Transform* t = &object.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>()) top = c;
  return top;
}
}  // namespace engine
