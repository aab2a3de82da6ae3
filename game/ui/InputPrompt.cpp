/*
 * Looks up the key for an action in a fixed table and keeps the prompt text in step with the
 * device and the language. LateUpdate and SetVerb both end in Redraw, which passes the stored
 * action and verb to the stateless Compose.
 */
#include "game/ui/InputPrompt.h"

#include "engine/ui/InputDevice.h"
#include "game/localization/Localization.h"

namespace game {

namespace {
struct Keys {
  std::string_view action, keyboard, gamepad;
  const char* verbRu;
  const char* verbEn;
};
// The keys of the desktop bindings (README, "Controls").
constexpr Keys kKeys[] = {
    {"Interact", "E", "A", "", ""},
    {"Lamp", "F", "Y", "Лампа", "Lamp"},
    {"Journal", "J", "X", "Дневник", "Journal"},
    {"Options", "Esc", "Start", "Пауза", "Pause"},
    {"FearWard", "Q", "B", "Оберег", "Ward"},
    {"Inventory", "I", "LB", "Предметы", "Items"},
};
}  // namespace

std::string InputPrompt::Compose(std::string_view action, const LocalizatedText& verb, int device) {
  const auto kind = static_cast<engine::InputDeviceKind>(device);
  if (kind == engine::InputDeviceKind::Touch) return {};
  for (const Keys& k : kKeys) {
    if (k.action != action) continue;
    if (kind == engine::InputDeviceKind::Gamepad) return std::string(k.gamepad);
    // The caller's verb wins over the table's. "Interact" has no words of its own, so with an
    // empty verb it gives just "E", while "Lamp" gives "F — Lamp" in English.
    const LocalizatedText fallback(k.verbRu, k.verbEn);
    const std::string& words = verb.ToString().empty() ? fallback.ToString() : verb.ToString();
    return words.empty() ? std::string(k.keyboard) : std::string(k.keyboard) + " — " + words;
  }
  return {};
}

void InputPrompt::SetVerb(const LocalizatedText& verb) {
  _verb = verb;
  Redraw();
}

void InputPrompt::LateUpdate() {
  // Only device and language are compared, so code that writes _action or _verb directly gets no
  // redraw from this check.
  if (_deviceVersion == engine::InputDevice::Version() && _english == IsEnglish()) return;
  Redraw();
}

void InputPrompt::Redraw() {
  _deviceVersion = engine::InputDevice::Version();
  _english = IsEnglish();
  if (auto* t = _text.get()) t->text = Compose(_action, _verb, static_cast<int>(engine::InputDevice::LastUsed()));
}

}  // namespace game
