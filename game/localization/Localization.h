#pragma once
// The language choice: English or Russian, one flag read by every localized value when it is
// used. Changing the language stores the choice and raises OnChangeLocalization, on which open
// screens re-apply their texts.
#include "engine/core/Event.h"
#include "game/core/CrossSceneSingelton.h"

namespace game {

class Localization : public CrossSceneSingelton<Localization> {
 public:
  void Awake() override { IdentifySystemLenguage(); }

  bool English() const { return _english; }
  // Sets the flag only: nothing is stored and nobody is told.
  void SetEnglish(bool english) { _english = english; }

  // Stores the choice ("EnglishLocalization" = "Yes" or "No"), sets the flag, then raises
  // OnChangeLocalization, so that handlers read the new language.
  void ChangeLanguage(bool english);

  // The first choice: the stored one when there is one, else English unless the device speaks
  // Russian, Ukrainian or Belarusian. Nothing is stored until the player picks a language.
  void IdentifySystemLenguage();

  // True when the player has not picked a language and the device asks for Russian.
  static bool DeviceWantsRussian();

  engine::Event<> OnChangeLocalization;

 private:
  bool _english = true;
};

// The current language, for values read anywhere: English once the service is gone (while the
// application quits), instead of failing.
bool IsEnglish();

}  // namespace game
