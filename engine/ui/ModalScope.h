#pragma once
// A panel that covers what is below it (a popup, a reader, the journal). While one is shown the
// action keys press only buttons inside the top-most one (the one shown last), so Esc closes the
// popup instead of reaching the screen under it; and a focus moves between its buttons with the
// arrow keys or the d-pad ("UiUp", "UiDown", "UiLeft", "UiRight"), Enter or the pad's A
// ("Submit") pressing the focused one, so every control is reached without a pointer. Left and
// right move the value of a focused slider.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ModalScope : public Component {
 public:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // The shown scope shown last, or null.
  static ModalScope* Top();
  // True when a scope is shown and `widget` is outside the top one.
  static bool Blocks(const Component& widget);

  Selectable* focused() const { return focused_.get(); }
  void Focus(Selectable* widget);
  // Moves the focus to the nearest widget in `direction` (canvas units, y up); the first widget
  // (top left) when nothing has the focus yet. Answers the new focus.
  Selectable* Move(Vector2 direction);

  // Where the focus starts (when usable); else at the first widget as one reads.
  Ref<Selectable> firstSelected;

  // Drawn around the focused widget while something has the focus (optional).
  Ref<RectTransform> focusRing;
  float ringMargin = 12.0f;

 private:
  void PlaceRing();

  Ref<Selectable> focused_;
  std::uint64_t shownFrame_ = 0;
};

}  // namespace engine
