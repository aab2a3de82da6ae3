/*
 * Places active children by rewriting their anchors, pivots and positions, as a column hung from
 * the top or a row centred in the parent. Sizes are read from sizeDelta, and measuring and placing
 * share one walk, so they agree on which children count.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// The active children with a rectangle, in sibling order.
template <class F>
void ForEachRow(const GameObject& go, F&& visit) {
  for (Transform* child : go.transform().children()) {
    GameObject& c = child->gameObject();
    if (!c.activeSelf()) continue;
    if (auto* rt = c.GetComponent<RectTransform>()) visit(*rt);
  }
}
}  // namespace

float VerticalLayoutGroup::contentHeight() const {
  float h = paddingTop + paddingBottom;
  int rows = 0;
  ForEachRow(gameObject(), [&](RectTransform& rt) {
    h += rt.sizeDelta.y;
    ++rows;
  });
  // Spacing lies only between rows, so an empty or single-row stack adds none.
  if (rows > 1) h += spacing * static_cast<float>(rows - 1);
  return h;
}

void VerticalLayoutGroup::Arrange() {
  auto* own = GetComponent<RectTransform>();
  if (!own) return;
  if (fitHeightToContent) own->sizeDelta.y = contentHeight();
  float y = paddingTop;
  ForEachRow(gameObject(), [&](RectTransform& rt) {
    // Rows hang from the top edge; their height stays theirs.
    if (childForceExpandWidth) {
      rt.anchorMin = Vector2(0.0f, 1.0f);
      rt.anchorMax = Vector2(1.0f, 1.0f);
      rt.pivot = Vector2(0.5f, 1.0f);
      // With anchors on both sides, sizeDelta.x is the difference from the parent's width.
      // Paddings of 10 and 30 in a parent 200 wide give -40, a row 160 wide, and the shift of -10
      // below makes it span 10 to 170.
      rt.sizeDelta.x = -(paddingLeft + paddingRight);
      rt.anchoredPosition = Vector2((paddingLeft - paddingRight) * 0.5f, -y);
    } else {
      rt.anchorMin = rt.anchorMax = Vector2(0.0f, 1.0f);
      rt.pivot = Vector2(0.0f, 1.0f);
      rt.anchoredPosition = Vector2(paddingLeft, -y);
    }
    // y grows downward and is negated when applied: top padding 5, a first row 40 tall and spacing
    // 10 put the second row at -55.
    y += rt.sizeDelta.y + spacing;
  });
}

float HorizontalLayoutGroup::contentWidth() const {
  float w = 0.0f;
  int columns = 0;
  ForEachRow(gameObject(), [&](RectTransform& rt) {
    w += rt.sizeDelta.x;
    ++columns;
  });
  if (columns > 1) w += spacing * static_cast<float>(columns - 1);
  return w;
}

void HorizontalLayoutGroup::Arrange() {
  // Three columns 20 wide with spacing 5 make 70, so they start at -35, -10 and 15.
  float x = -contentWidth() * 0.5f;
  ForEachRow(gameObject(), [&](RectTransform& rt) {
    rt.anchorMin = rt.anchorMax = Vector2(0.5f, 0.5f);
    rt.pivot = Vector2(0.0f, 0.5f);
    rt.anchoredPosition = Vector2(x, 0.0f);
    x += rt.sizeDelta.x + spacing;
  });
}

}  // namespace engine
