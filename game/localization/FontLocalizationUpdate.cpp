/*
 * Sets a text's font from the language flag on enable and again at each language change, through a
 * subscription held from OnEnable to OnDisable.
 */
#include "game/localization/FontLocalizationUpdate.h"

#include "game/localization/Localization.h"

namespace game {

void FontLocalizationUpdate::Awake() { _thisText = engine::Ref<engine::Text>(GetComponent<engine::Text>()); }

void FontLocalizationUpdate::OnEnable() {
  // Applied at once, since a change made while this was disabled raised no call here.
  LocalizationUpdate();
  if (Localization* localization = Localization::Instance())
    localization->OnChangeLocalization.Subscribe([this] { LocalizationUpdate(); }, this);
}

void FontLocalizationUpdate::OnDisable() {
  // Matches the owner given at subscription, so the handler, which captures this, is gone while
  // disabled.
  if (Localization* localization = Localization::Instance()) localization->OnChangeLocalization.UnsubscribeOwner(this);
}

void FontLocalizationUpdate::LocalizationUpdate() {
  if (engine::Text* text = _thisText.get()) text->font = IsEnglish() ? _fontEn : _fontRu;
}

}  // namespace game
