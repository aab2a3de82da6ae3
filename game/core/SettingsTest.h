#pragma once
// The hidden tuning panel for play-testing: twelve sliders that override the difficulty values
// of the running level, an enemy on/off toggle and an ads toggle. Values are stored, so they
// come back the next time the panel initialises; the level's own table is untouched.
//
// Slider values are normalised before use: cut to one decimal toward zero, except the sight
// angle, which rounds to a whole degree with halves going to the even neighbour.
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/SceneSingelton.h"

namespace game {

class SettingsTest : public SceneSingelton<SettingsTest> {
 public:
  // The sliders, in the order they initialise.
  enum class Tuning : std::size_t {
    PlayerSpeed,
    PlayerIteractionDistance,
    LookAroundTime,
    PatrollingSpeed,
    SpeedToLastPosition,
    MoveToPlayerSpeed,
    DetectAngle,
    DeadDistance,
    DistanceDetectWhenPlayerBack,
    DistanceDetect,
    DistanceDetectNoize,
    DetectDelay,
  };
  static constexpr std::size_t kTuningCount = 12;

  // Registers the handlers of the sliders, toggles and buttons set in the scene.
  void Awake() override;
  // Restores the stored values, or stores and applies the defaults on the very first run.
  void Start() override;

  // A slider moved (or is being initialised): normalise, show, push into the player or the
  // enemy when they exist, and store.
  void OnTuningChanged(Tuning tuning, float value);
  float Value(Tuning tuning) const { return _values[Index(tuning)]; }
  // The slider's caption, in the default number format ("3.7", "92").
  const std::string& ValueText(Tuning tuning) const { return _texts[Index(tuning)]; }

  // The enemy toggle: on unfreezes the enemy, off freezes it.
  void OnEnemyToggle(bool on);
  // The ads toggle. While a panel is present with UseAdd off, the checkpoint restart and the
  // hint take their test branch.
  void OnAdsToggle(bool on) { UseAdd = on; }
  void Show();
  void Hide();

  static std::string_view KeyOf(Tuning tuning);
  static float DefaultOf(Tuning tuning);
  static float TruncateToTenths(float value);
  static float RoundHalfToEven(float value);
  static std::string FormatValue(float value);
  // True when a tuning panel is loaded and its ads toggle is off.
  static bool TestBranchActive();

  bool UseAdd = true;
  // Scene data: one slider and one caption per tuning value (in Tuning order), the toggles, the
  // panel and its two buttons.
  std::array<engine::Ref<engine::Slider>, kTuningCount> _sliders;
  std::array<engine::Ref<engine::Text>, kTuningCount> _sliderTexts;
  engine::Ref<engine::Toggle> _enemyToggle;
  engine::Ref<engine::Toggle> _adsToggle;
  engine::Ref<engine::GameObject> _panel;
  engine::Ref<engine::Button> _showButton;
  engine::Ref<engine::Button> _hideButton;

 private:
  static std::size_t Index(Tuning tuning) { return static_cast<std::size_t>(tuning); }
  void Push(Tuning tuning, float value);
  void OnDestroy() override;

  std::array<float, kTuningCount> _values{};
  std::array<std::string, kTuningCount> _texts;
};

}  // namespace game
