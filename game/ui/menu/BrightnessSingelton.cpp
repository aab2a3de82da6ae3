/*
 * Keeps a brightness value in the preferences and copies it to the main camera's overlay. Awake
 * and Apply both read the stored value and send it through SetBrightness, which writes it back
 * unchanged before touching the camera.
 */
#include "game/ui/menu/BrightnessSingelton.h"

#include "engine/graphics/Camera.h"
#include "engine/graphics/ScreenEffects.h"
#include "engine/store/SettingsStore.h"
#include "game/progress/Keys.h"

namespace game {

void BrightnessSingelton::Awake() { SetBrightness(BrightnessVolume()); }

float BrightnessSingelton::BrightnessVolume() {
  if (!engine::Prefs::HasKey(keys::BrightnessVolume)) engine::Prefs::SetFloat(keys::BrightnessVolume, kDefaultBrightness);
  return engine::Prefs::GetFloat(keys::BrightnessVolume, kDefaultBrightness);
}

void BrightnessSingelton::SetBrightnessVolume(float value) { engine::Prefs::SetFloat(keys::BrightnessVolume, value); }

void BrightnessSingelton::SetBrightness(float value) {
  // Stored before the camera is looked up, so the value is kept even without a camera and Apply
  // can use it later.
  SetBrightnessVolume(value);
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  if (auto* effects = camera->GetComponent<engine::ScreenEffects>()) effects->overlayIntensity = value;
}

void BrightnessSingelton::Apply() { SetBrightness(BrightnessVolume()); }

}  // namespace game
