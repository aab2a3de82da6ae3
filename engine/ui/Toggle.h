#pragma once
// An on/off widget. Every change of isOn raises onValueChanged (setting the value it already has
// raises nothing); in a ToggleGroup turning one on turns the others off, and the last one on
// cannot be turned off unless the group allows it.
#include <vector>

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
 public:
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, /*notify=*/true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, /*notify=*/false); }

  // The checkmark: shown while on, hidden while off.
  Graphic* graphic() const { return graphic_.get(); }
  void SetGraphic(Graphic* graphic);

  ToggleGroup* group() const { return group_.get(); }
  void SetGroup(ToggleGroup* group);

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick(PointerEventData& data) override;

 private:
  void Set(bool on, bool notify);
  void UpdateGraphic();

  bool isOn_ = false;
  Ref<Graphic> graphic_;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;

  // Called by a toggle of the group that was turned on: the others go off.
  void NotifyToggleOn(Toggle& toggle, bool notify);
  void RegisterToggle(Toggle& toggle);
  void UnregisterToggle(Toggle& toggle);
  bool AnyOtherOn(const Toggle& toggle) const;

 private:
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
