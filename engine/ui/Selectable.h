#pragma once
// Base of the widgets a player presses: an interactable switch that parent canvas groups can
// override, a tint per state for the graphic it shows, and Press(), a click made in code that
// goes the same way as a real one (the automation driver presses buttons with it).
#include "engine/core/Component.h"
#include "engine/ui/Color.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

// Tints multiplied into the target graphic's colour.
struct ColorBlock {
  Color normalColor = Color::White();
  Color highlightedColor = Color::Gray(0.96f);
  Color pressedColor = Color::Gray(0.78f);
  Color disabledColor = Color::Gray(0.78f).WithAlpha(0.5f);
};

enum class PressResult {
  Pressed,
  Hidden,           // inactive, disabled, on no live canvas, or faded out by its canvas groups
  NotInteractable,  // switched off itself or by a canvas group, or its group blocks pointers
};
// "pressed", "hidden", "not interactable".
const char* PressResultText(PressResult result);

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
 public:
  ColorBlock colors;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable) { interactable_ = interactable; }
  // Its own switch and every canvas group above it allow input.
  bool IsInteractable() const;
  // Active, on an active canvas, and not faded out to nothing by its canvas groups.
  bool IsShown() const;

  // The graphic tinted by the state; by default a graphic on the same object.
  Graphic* targetGraphic() const { return targetGraphic_.get(); }
  void SetTargetGraphic(Graphic* graphic);

  SelectionState currentSelectionState() const;
  Color CurrentTint() const;

  // A click in code: the press, release and click events go to this object as they would for a
  // finger on it. Refused (and nothing happens) when the widget is hidden or not interactable.
  PressResult Press();

  void Awake() override;
  void OnDisable() override;
  void OnPointerDown(PointerEventData& data) override;
  void OnPointerUp(PointerEventData& data) override;
  void OnPointerEnter(PointerEventData& data) override;
  void OnPointerExit(PointerEventData& data) override;

 protected:
  // Where Press() puts its pointer, screen pixels: the centre of the rectangle.
  virtual Vector2 PressPoint() const;
  bool isPointerDown() const { return pointerDown_; }

 private:
  bool interactable_ = true;
  bool pointerDown_ = false;
  bool pointerInside_ = false;
  Ref<Graphic> targetGraphic_;
};

}  // namespace engine
