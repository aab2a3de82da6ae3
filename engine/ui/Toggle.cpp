/*
 * Switches toggles on and off, shows or hides their graphic to match, and lets a group turn the
 * other members off when one goes on. Toggle::Set changes its own state first, then the group
 * calls back into Set on the others, and the toggle's own event comes last. Enabled toggles
 * register with their group and leave it when disabled.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

#include "engine/ui/Graphic.h"

namespace engine {

void Toggle::SetGraphic(Graphic* graphic) {
  // The old graphic may be hidden because this toggle is off; it is shown again before being let
  // go.
  if (Graphic* old = graphic_.get()) old->SetShownByOwner(true);
  graphic_ = graphic;
  UpdateGraphic();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  group_ = group;
  if (group && isActiveAndEnabled()) group->RegisterToggle(*this);
  // Joining a group that already has one on: this one yields.
  if (group && isOn_ && group->AnyOtherOn(*this)) group->NotifyToggleOn(*this, /*notify=*/false);
}

void Toggle::OnEnable() {
  if (ToggleGroup* g = group_.get()) g->RegisterToggle(*this);
  UpdateGraphic();
}

void Toggle::OnDisable() {
  Selectable::OnDisable();
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

void Toggle::OnPointerClick(PointerEventData& data) {
  if (data.button != PointerButton::Left) return;
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.get();
  const bool grouped = g && g->isActiveAndEnabled() && isActiveAndEnabled();
  if (grouped && !on && !g->allowSwitchOff && !g->AnyOtherOn(*this)) return;
  // Must be set before NotifyToggleOn: the others then find this one on through AnyOtherOn, so the
  // check above lets them go off even when allowSwitchOff is false.
  isOn_ = on;
  UpdateGraphic();
  // The others go off first, so listeners see at most one toggle on at any time.
  if (grouped && on) g->NotifyToggleOn(*this, notify);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::UpdateGraphic() {
  if (Graphic* g = graphic_.get()) g->SetShownByOwner(isOn_);
}

bool ToggleGroup::AnyTogglesOn() const {
  return std::any_of(toggles_.begin(), toggles_.end(), [](const Ref<Toggle>& t) { return t && t->isOn(); });
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_)
    if (t && t->isOn()) out.push_back(t.get());
  return out;
}

bool ToggleGroup::AnyOtherOn(const Toggle& toggle) const {
  return std::any_of(toggles_.begin(), toggles_.end(),
                     [&](const Ref<Toggle>& t) { return t && t.get() != &toggle && t->isOn(); });
}

void ToggleGroup::NotifyToggleOn(Toggle& toggle, bool notify) {
  const std::vector<Ref<Toggle>> members = toggles_;  // turning one off may change the list
  for (const auto& t : members) {
    // Checked at each member's turn, because a listener called earlier in the loop may have
    // changed a later one.
    if (!t || t.get() == &toggle || !t->isOn()) continue;
    if (notify)
      t->SetIsOn(false);
    else
      t->SetIsOnWithoutNotify(false);
  }
}

void ToggleGroup::RegisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [](const Ref<Toggle>& t) { return !t; });
  // SetGroup and OnEnable can both register the same toggle, so a second entry is refused.
  if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.get() == &toggle; }))
    toggles_.emplace_back(&toggle);
}

void ToggleGroup::UnregisterToggle(Toggle& toggle) {
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return !t || t.get() == &toggle; });
}

}  // namespace engine
