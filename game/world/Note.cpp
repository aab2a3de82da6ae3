/*
 * Opens the reader on use and sends each new text to the surface widget and the listeners by way
 * of TextChanged.
 */
#include "game/world/Note.h"

#include "game/ui/UIController.h"

namespace game {

void Note::Awake() {
  if (!_surface) _surface = engine::Ref<engine::Text>(GetComponentInChildren<engine::Text>(true));
  TextChanged();
  InvolveComponent::Awake();
}

void Note::Involve(bool /*makeNoize*/, Callback /*callback*/) {
  // Raised before the text is read, so a listener that changes it is in time.
  onUse.Invoke();
  if (auto* ui = UIController::Instance()) ui->ShowNote(text.ToString());
}

void Note::SetText(LocalizatedText value) {
  text = std::move(value);
  TextChanged();
}

void Note::TextChanged() {
  const std::string& current = text.ToString();
  if (auto* surface = _surface.get()) surface->text = current;
  onTextChanged.Invoke(current);
}

}  // namespace game
