/*
 * Sets the active children that have a rectangle side by side, centred as a row. It measures them
 * first and places them second, through one shared walk, so both passes skip the same children.
 */
#include "engine/ui/HorizontalLayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
template <class F>
void ForEachColumn(const GameObject& go, F&& visit) {
  for (Transform* child : go.transform().children()) {
    GameObject& c = child->gameObject();
    if (!c.activeSelf()) continue;
    if (auto* rt = c.GetComponent<RectTransform>()) visit(*rt);
  }
}
}  // namespace

float HorizontalLayoutGroup::contentWidth() const {
  float w = 0.0f;
  int columns = 0;
  ForEachColumn(gameObject(), [&](RectTransform& rt) {
    w += rt.sizeDelta.x;
    ++columns;
  });
  if (columns > 1) w += spacing * static_cast<float>(columns - 1);
  return w;
}

void HorizontalLayoutGroup::Arrange() {
  // Widths 100 and 50 with spacing 10 make 160, so the children's left edges land at -80 and 30.
  float x = -contentWidth() * 0.5f;
  ForEachColumn(gameObject(), [&](RectTransform& rt) {
    rt.anchorMin = rt.anchorMax = Vector2(0.5f, 0.5f);
    rt.pivot = Vector2(0.0f, 0.5f);
    rt.anchoredPosition = Vector2(x, 0.0f);
    x += rt.sizeDelta.x + spacing;
  });
}

}  // namespace engine
