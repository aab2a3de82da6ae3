/*
 * Reads and writes the player's options straight through Prefs: nothing is cached here, and each
 * getter supplies a default when its key is missing. The setters store first and then inform the
 * engine, except for field of view and head-bob, which are only stored. Bindings run the other
 * way: the engine changes first, then StoreBindings copies its choices to the store. Apply must
 * therefore run before Bind or ResetBindings, or the stored bindings would be overwritten by
 * choices the engine had not yet been given.
 */
#include "game/core/PlayerOptions.h"

#include <algorithm>

#include "engine/platform/DisplaySettings.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"

namespace game {

using engine::Prefs;

namespace {

bool On(std::string_view key, bool fallback) {
  // The fallback counts only for an absent key. Any stored text other than OptionOn reads as off,
  // even for HeadBob, whose fallback is true.
  if (!Prefs::HasKey(key)) return fallback;
  return Prefs::GetString(key) == keys::OptionOn;
}

void SetOn(std::string_view key, bool on) { Prefs::SetString(key, on ? keys::OptionOn : keys::OptionOff); }

}  // namespace

bool PlayerOptions::SprintToggle() { return On(keys::SprintToggle, false); }
void PlayerOptions::SetSprintToggle(bool toggle) {
  SetOn(keys::SprintToggle, toggle);
  engine::InputPreferences::SetSprintToggles(toggle);
}

bool PlayerOptions::InvertLook() { return On(keys::InvertLook, false); }
void PlayerOptions::SetInvertLook(bool invert) {
  SetOn(keys::InvertLook, invert);
  engine::InputPreferences::SetInvertLook(invert);
}

float PlayerOptions::FieldOfView() {
  // Clamped on reading as well as on writing, so a stored 120 comes back as 100.
  return std::clamp(Prefs::GetFloat(keys::FieldOfView, kDefaultFieldOfView), kMinFieldOfView, kMaxFieldOfView);
}
void PlayerOptions::SetFieldOfView(float degrees) {
  Prefs::SetFloat(keys::FieldOfView, std::clamp(degrees, kMinFieldOfView, kMaxFieldOfView));
}

bool PlayerOptions::HeadBob() { return On(keys::HeadBob, true); }
void PlayerOptions::SetHeadBob(bool on) { SetOn(keys::HeadBob, on); }

bool PlayerOptions::FullScreen() { return On(keys::FullScreen, false); }
void PlayerOptions::SetFullScreen(bool on) {
  SetOn(keys::FullScreen, on);
  engine::DisplaySettings::SetFullscreen(on);
}

std::optional<float> PlayerOptions::RenderScale() {
  // Absence is a setting in its own right here, so it has to be told apart before GetFloat's
  // fallback could turn it into 1.0.
  if (!Prefs::HasKey(keys::RenderScale)) return std::nullopt;
  return std::clamp(Prefs::GetFloat(keys::RenderScale, 1.0f), 0.5f, 1.0f);
}
void PlayerOptions::SetRenderScale(std::optional<float> scale) {
  if (scale) {
    Prefs::SetFloat(keys::RenderScale, std::clamp(*scale, 0.5f, 1.0f));
  } else {
    Prefs::DeleteKey(keys::RenderScale);
  }
  // Reads the stored value back instead of passing the argument on, so the engine gets the clamped
  // number: 0.3 arrives as 0.5.
  engine::DisplaySettings::SetRenderScale(RenderScale());
}

namespace {

std::string BindingKey(engine::BindableAction action, engine::BindingDevice device) {
  return device == engine::BindingDevice::Keyboard ? keys::KeyBinding(engine::NameOf(action))
                                                   : keys::PadBinding(engine::NameOf(action));
}

// Goes through all actions on both devices, since binding one may have changed another. An action
// without a choice loses its key, so nothing stale is left for Apply to restore.
void StoreBindings() {
  for (engine::BindableAction action : engine::kBindableActions)
    for (engine::BindingDevice device : {engine::BindingDevice::Keyboard, engine::BindingDevice::Pad}) {
      const std::string key = BindingKey(action, device);
      if (auto code = engine::InputBindings::Choice(action, device)) {
        Prefs::SetInt(key, *code);
      } else if (Prefs::HasKey(key)) {
        Prefs::DeleteKey(key);
      }
    }
}

}  // namespace

void PlayerOptions::Bind(engine::BindableAction action, engine::BindingDevice device, int code) {
  engine::InputBindings::Bind(action, device, code);
  StoreBindings();
}

void PlayerOptions::ResetBindings() {
  engine::InputBindings::Reset();
  StoreBindings();
}

void PlayerOptions::Apply() {
  for (engine::BindableAction action : engine::kBindableActions)
    for (engine::BindingDevice device : {engine::BindingDevice::Keyboard, engine::BindingDevice::Pad}) {
      const std::string key = BindingKey(action, device);
      std::optional<int> code;
      if (Prefs::HasKey(key)) code = Prefs::GetInt(key, 0);
      // Called for unstored pairs too, with an empty code, so the engine is told about each action
      // and not only the customised ones.
      engine::InputBindings::SetChoice(action, device, code);
    }
  engine::InputPreferences::SetSprintToggles(SprintToggle());
  engine::InputPreferences::SetInvertLook(InvertLook());
  engine::DisplaySettings::SetFullscreen(FullScreen());
  engine::DisplaySettings::SetRenderScale(RenderScale());
}

}  // namespace game
