/*
 * Runs a panel of tuning sliders whose values reach the player and the enemy and are remembered in
 * Prefs. Awake registers the panel and subscribes to its controls; Start then sends every tuning
 * through OnTuningChanged, the same path a slider event takes: round, show, push to the target,
 * write the label, store. Sliders, labels, values, keys and defaults are parallel arrays indexed
 * by Tuning.
 */
#include "game/core/SettingsTest.h"

#include <charconv>
#include <cmath>

#include "engine/store/SettingsStore.h"
#include "game/core/TuningTargets.h"
#include "game/progress/Keys.h"

namespace game {

using engine::Prefs;

namespace {

// Entry i here and in kDefaults belong to the same Tuning, so all three orders must change
// together: entry 6 is DetectAngle, with default 90. A list that is too short still compiles, its
// tail filled with empty keys or zeros.
constexpr std::array<std::string_view, SettingsTest::kTuningCount> kKeys{
    keys::PlayerSpeed,    keys::PlayerIteractionDistance,     keys::LookAroundTime, keys::PatrollingSpeed,
    keys::SpeedToLastPosition, keys::MoveToPlayerSpeed,       keys::DetectAngle,    keys::DeadDistance,
    keys::DistanceDetectWhenPlayerBack, keys::DistanceDetect, keys::DistanceDetectNoize, keys::DetectDelay,
};

constexpr std::array<float, SettingsTest::kTuningCount> kDefaults{3.0f, 2.1f, 2.5f, 2.0f, 3.0f, 4.0f,
                                                                  90.0f, 2.1f, 6.0f, 15.0f, 20.0f, 1.0f};

}  // namespace

std::string_view SettingsTest::KeyOf(Tuning tuning) { return kKeys[Index(tuning)]; }
float SettingsTest::DefaultOf(Tuning tuning) { return kDefaults[Index(tuning)]; }

float SettingsTest::TruncateToTenths(float value) {
  const double tenths = static_cast<double>(value) * 10.0;
  // A float such as 2.1 is really 2.0999999; without this, cutting toward zero would turn the
  // value the player sees into 2.0. Only representation error is absorbed, nothing a slider
  // could ever set.
  const double nearest = std::round(tenths);
  // 3.78 gives 37.8 tenths, 0.2 away from 38, so it is cut to 37 and returns 3.7. 2.1 gives about
  // 20.999999, within 1e-4 of 21, and stays 2.1. Negative values are cut toward zero as well:
  // -0.57 becomes -0.5.
  const double whole = std::abs(tenths - nearest) < 1e-4 ? nearest : std::trunc(tenths);
  return static_cast<float>(whole / 10.0);
}

float SettingsTest::RoundHalfToEven(float value) {
  const double v = value;
  const double below = std::floor(v);
  const double fraction = v - below;
  if (fraction > 0.5) return static_cast<float>(below + 1.0);
  if (fraction < 0.5) return static_cast<float>(below);
  // An exact half goes to the even neighbour: 90.5 becomes 90 and 91.5 becomes 92. Because floor
  // rounds down, this holds below zero too: -1.5 gives -2.
  return static_cast<float>(std::fmod(below, 2.0) == 0.0 ? below : below + 1.0);
}

std::string SettingsTest::FormatValue(float value) {
  char buffer[32];
  // Shortest text that reads back as the same float: "3.7", "92", "-0.5".
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end of the text comes from result.ptr.
  return std::string(buffer, result.ptr);
}

bool SettingsTest::TestBranchActive() {
  const SettingsTest* panel = Instance();
  // Without a live panel the answer is false, the same as while UseAdd is set.
  return panel && !panel->UseAdd;
}

void SettingsTest::Awake() {
  InitSingelton();
  UseAdd = true;
  for (std::size_t i = 0; i < kTuningCount; ++i) {
    // The index is captured by value because the handler outlives the loop. The trailing `this`
    // names the owner by which OnDestroy removes the subscription.
    if (engine::Slider* slider = _sliders[i].get())
      slider->onValueChanged.Subscribe([this, i](float v) { OnTuningChanged(static_cast<Tuning>(i), v); }, this);
  }
  if (engine::Toggle* toggle = _enemyToggle.get()) toggle->onValueChanged.Subscribe([this](bool on) { OnEnemyToggle(on); }, this);
  if (engine::Toggle* toggle = _adsToggle.get()) toggle->onValueChanged.Subscribe([this](bool on) { OnAdsToggle(on); }, this);
  if (engine::Button* button = _showButton.get()) button->onClick.Subscribe([this] { Show(); }, this);
  if (engine::Button* button = _hideButton.get()) button->onClick.Subscribe([this] { Hide(); }, this);
}

// The handlers capture `this`, so a control that outlives the panel must not keep them.
void SettingsTest::OnDestroy() {
  for (auto& slider : _sliders)
    if (slider) slider->onValueChanged.UnsubscribeOwner(this);
  if (_enemyToggle) _enemyToggle->onValueChanged.UnsubscribeOwner(this);
  if (_adsToggle) _adsToggle->onValueChanged.UnsubscribeOwner(this);
  if (_showButton) _showButton->onClick.UnsubscribeOwner(this);
  if (_hideButton) _hideButton->onClick.UnsubscribeOwner(this);
}

void SettingsTest::Start() {
  // Must be read before the marker is written, or a first run would look like a stored one and
  // load keys that do not exist yet. On a first run the loop below also stores every default.
  const bool stored = Prefs::HasKey(keys::Settings);
  if (!stored) Prefs::SetString(keys::Settings, keys::Yes);
  for (std::size_t i = 0; i < kTuningCount; ++i) {
    const auto tuning = static_cast<Tuning>(i);
    OnTuningChanged(tuning, stored ? Prefs::GetFloat(KeyOf(tuning)) : DefaultOf(tuning));
  }
}

void SettingsTest::OnTuningChanged(Tuning tuning, float value) {
  // The angle is kept whole and the rest to one decimal: 92.5 becomes 92, while 3.78 becomes 3.7.
  const float normalised = tuning == Tuning::DetectAngle ? RoundHalfToEven(value) : TruncateToTenths(value);
  const std::size_t i = Index(tuning);
  _values[i] = normalised;
  // Without notifying: the slider's own change event is what called this handler.
  if (engine::Slider* slider = _sliders[i].get()) slider->SetValueWithoutNotify(normalised);
  Push(tuning, normalised);
  _texts[i] = FormatValue(normalised);
  if (engine::Text* text = _sliderTexts[i].get()) text->text = _texts[i];
  Prefs::SetFloat(KeyOf(tuning), normalised);
}

void SettingsTest::Push(Tuning tuning, float value) {
  // Player tunings are settled first, so that all the others can share one enemy lookup. A missing
  // target is no error: OnTuningChanged still shows and stores the value.
  if (tuning == Tuning::PlayerSpeed || tuning == Tuning::PlayerIteractionDistance) {
    IPlayerTuning* player = TuningTargets::Player();
    if (!player) return;
    if (tuning == Tuning::PlayerSpeed)
      player->ChangeSpeed(value);
    else
      player->ChangeInteractionDistance(value);
    return;
  }
  IEnemyTuning* enemy = TuningTargets::Enemy();
  if (!enemy) return;
  switch (tuning) {
    case Tuning::LookAroundTime: enemy->ChangeLookAroundTime(value); break;
    case Tuning::PatrollingSpeed: enemy->ChangePatrollingSpeed(value); break;
    case Tuning::SpeedToLastPosition: enemy->ChangeSpeedToLastPosition(value); break;
    case Tuning::MoveToPlayerSpeed: enemy->ChangeMoveToPlayerSpeed(value); break;
    case Tuning::DetectAngle: enemy->ChangeDetectAngle(value); break;
    case Tuning::DeadDistance: enemy->ChangeDeadDistance(value); break;
    case Tuning::DistanceDetectWhenPlayerBack: enemy->ChangeDistanceDetectWhenPlayerBack(value); break;
    case Tuning::DistanceDetect: enemy->ChangeDistanceDetect(value); break;
    case Tuning::DistanceDetectNoize: enemy->ChangeDistanceDetectNoize(value); break;
    case Tuning::DetectDelay: enemy->ChangeDetectTime(value); break;
    // Already handled above. They are listed because the switch has no default, which lets a
    // compiler warn about a Tuning without a case.
    case Tuning::PlayerSpeed:
    case Tuning::PlayerIteractionDistance: break;
  }
}

void SettingsTest::OnEnemyToggle(bool on) {
  IEnemyTuning* enemy = TuningTargets::Enemy();
  // With no enemy the change is dropped: unlike a tuning, it is neither stored nor repeated in
  // Start.
  if (!enemy) return;
  if (on)
    enemy->Activate();
  else
    enemy->Deactivate();
}

void SettingsTest::Show() {
  if (_panel) _panel->SetActive(true);
  // The two buttons swap places, so only the one that makes sense is offered; Hide does the
  // reverse.
  if (_showButton) _showButton->gameObject().SetActive(false);
  if (_hideButton) _hideButton->gameObject().SetActive(true);
}

void SettingsTest::Hide() {
  if (_panel) _panel->SetActive(false);
  if (_hideButton) _hideButton->gameObject().SetActive(false);
  if (_showButton) _showButton->gameObject().SetActive(true);
}

}  // namespace game
