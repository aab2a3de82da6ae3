/*
 * Writes the text once on enabling and again on each language event, subscribed under `this` so
 * that OnDisable can remove it.
 */
#include "game/localization/TextLocalizationUpdate.h"

#include "game/localization/Localization.h"

namespace game {

void TextLocalizationUpdate::Awake() { _thisText = engine::Ref<engine::Text>(GetComponent<engine::Text>()); }

void TextLocalizationUpdate::OnEnable() {
  // Comes first so that the text is current even when there is no service to subscribe to.
  LocalizationUpdate();
  if (Localization* localization = Localization::Instance())
    localization->OnChangeLocalization.Subscribe([this] { LocalizationUpdate(); }, this);
}

void TextLocalizationUpdate::OnDisable() {
  // While the application quits the service may be gone first.
  if (Localization* localization = Localization::Instance()) localization->OnChangeLocalization.UnsubscribeOwner(this);
}

void TextLocalizationUpdate::LocalizationUpdate() {
  if (engine::Text* text = _thisText.get()) text->text = _text.ToString();
}

}  // namespace game
