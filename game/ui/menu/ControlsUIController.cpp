/*
 * Shows the current bindings as text and lets the player replace them. A press on a row leads to
 * Listen, which shows a prompt and starts a capture; the captured code goes to PlayerOptions, not
 * straight into the row. The texts are rebuilt by Refresh, which Update calls when the serial of
 * the bindings differs from the one last drawn.
 */
#include "game/ui/menu/ControlsUIController.h"

#include "game/core/PlayerOptions.h"

namespace game {

namespace {

std::string Names(engine::BindableAction action, engine::BindingDevice device) {
  std::string out;
  // Two codes named A and B give "A / B"; an action with no code gives an empty text.
  for (int code : engine::InputBindings::Codes(action, device)) {
    if (!out.empty()) out += " / ";
    out += engine::InputBindings::NameOf(device, code);
  }
  return out;
}

// A fixed key answers only while no action took it.
std::string FixedName(engine::BindingDevice device, int code) {
  if (engine::InputBindings::ActionFor(device, code)) return "\u2014";
  return engine::InputBindings::NameOf(device, code);
}

}  // namespace

void ControlsUIController::Awake() {
  for (std::size_t i = 0; i < _rows.size(); ++i) {
    // The handlers keep the row's index, not a pointer, so rows must not be reordered after Awake.
    if (auto* b = _rows[i].key.get()) b->onClick.Subscribe([this, i] { Listen(i, engine::BindingDevice::Keyboard); }, this);
    if (auto* b = _rows[i].pad.get()) b->onClick.Subscribe([this, i] { Listen(i, engine::BindingDevice::Pad); }, this);
  }
  if (auto* b = _resetBtn.get()) b->onClick.Subscribe([] { PlayerOptions::ResetBindings(); }, this);
}

void ControlsUIController::OnDestroy() {
  for (Row& row : _rows)
    for (engine::Button* b : {row.key.get(), row.pad.get()})
      if (b) b->onClick.UnsubscribeOwner(this);
  if (auto* b = _resetBtn.get()) b->onClick.UnsubscribeOwner(this);
}

void ControlsUIController::OnEnable() { Refresh(); }

// A wait left behind would take the next key pressed anywhere else.
void ControlsUIController::OnDisable() { engine::InputBindings::CancelCapture(); }

void ControlsUIController::Update() {
  // Comparing the serial spares rebuilding the texts on each frame.
  if (engine::InputBindings::serial() != _seen) Refresh();
}

void ControlsUIController::Listen(std::size_t index, engine::BindingDevice device) {
  if (index >= _rows.size()) return;
  // Puts the names back on a row still showing its prompt from an earlier press, so that only one
  // row appears to wait.
  Refresh();
  const engine::BindableAction action = _rows[index].action;
  Row& row = _rows[index];
  engine::Text* text = device == engine::BindingDevice::Keyboard ? row.keyText.get() : row.padText.get();
  if (text) text->text = (device == engine::BindingDevice::Keyboard ? _waitingKey : _waitingButton).ToString();
  // The callback copies the action and device, so it does not depend on the row still being there
  // when the key comes.
  engine::InputBindings::Capture(device, [action, device](int code) { PlayerOptions::Bind(action, device, code); });
}

void ControlsUIController::Refresh() {
  _seen = engine::InputBindings::serial();
  for (Row& row : _rows) {
    if (auto* t = row.keyText.get()) t->text = Names(row.action, engine::BindingDevice::Keyboard);
    // Judged by the default bindings, not the current ones: an action whose pad button was taken
    // away can still be given another.
    const bool padBound = !engine::InputBindings::Defaults(row.action, engine::BindingDevice::Pad).empty();
    if (auto* t = row.padText.get()) t->text = padBound ? Names(row.action, engine::BindingDevice::Pad) : _stick.ToString();
    // The pad walks with its stick: nothing to bind there.
    if (auto* b = row.pad.get()) b->SetInteractable(padBound);
  }
  for (FixedRow& row : _fixedRows) {
    if (auto* t = row.keyText.get()) t->text = FixedName(engine::BindingDevice::Keyboard, row.key);
    if (auto* t = row.padText.get()) t->text = FixedName(engine::BindingDevice::Pad, row.button);
  }
}

}  // namespace game
