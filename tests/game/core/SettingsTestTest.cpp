/*
 * Tests the tuning panel, where a value is normalised, shown as text, pushed to the registered
 * player or enemy, and stored in Prefs. FakeTarget receives the pushes and records them, so each
 * test can compare panel, target and store. Targets are registered before the panel is made
 * wherever a test expects the starting values to reach them, since initialisation does the
 * pushing. The last test wires real widgets and drives the same path through their events.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/SettingsTest.h"
#include "game/core/TuningTargets.h"
#include "tests/support/StoredSettingsFixture.h"

using engine::Prefs;
using namespace game;
using Tuning = SettingsTest::Tuning;

namespace {

// Stands in for the player and the enemy: remembers the last value of every setter.
class FakeTarget : public engine::Component, public IPlayerTuning, public IEnemyTuning {
 public:
  // Keyed by setter name, so a test can also tell a setter that was not called (no entry) from one
  // called with 0.
  std::map<std::string, float> last;
  int activations = 0, deactivations = 0;
  void ChangeSpeed(float v) override { last["Speed"] = v; }
  void ChangeInteractionDistance(float v) override { last["InteractionDistance"] = v; }
  void ChangeLookAroundTime(float v) override { last["LookAroundTime"] = v; }
  void ChangePatrollingSpeed(float v) override { last["PatrollingSpeed"] = v; }
  void ChangeSpeedToLastPosition(float v) override { last["SpeedToLastPosition"] = v; }
  void ChangeMoveToPlayerSpeed(float v) override { last["MoveToPlayerSpeed"] = v; }
  void ChangeDetectAngle(float v) override { last["DetectAngle"] = v; }
  void ChangeDeadDistance(float v) override { last["DeadDistance"] = v; }
  void ChangeDistanceDetectWhenPlayerBack(float v) override { last["DistanceDetectWhenPlayerBack"] = v; }
  void ChangeDistanceDetect(float v) override { last["DistanceDetect"] = v; }
  void ChangeDistanceDetectNoize(float v) override { last["DistanceDetectNoize"] = v; }
  void ChangeGetOutChance(float v) override { last["GetOutChance"] = v; }
  void ChangeDetectTime(float v) override { last["DetectTime"] = v; }
  void Activate() override { ++activations; }
  void Deactivate() override { ++deactivations; }
};

class SettingsPanelTest : public testing_support::StoredSettingsTest {
 protected:
  // Returns a panel that is already initialised; Prefs entries that should influence it must be
  // written before this call.
  SettingsTest* MakePanel() {
    auto* panel = engine::GameObject::Create("SettingsTest")->AddComponent<SettingsTest>();
    Frames(1);  // Start initialises
    return panel;
  }
  // One object plays both roles, so player and enemy values end up in the same map.
  FakeTarget* MakeTargets() {
    auto* target = engine::GameObject::Create("Targets")->AddComponent<FakeTarget>();
    TuningTargets::RegisterPlayer(target);
    TuningTargets::RegisterEnemy(target);
    return target;
  }
};

TEST(SettingsPanelNormalising, CutsToTenthsAndRoundsTheAngleHalfToEven) {
  // Cutting goes towards zero and does not round: 3.79 gives 3.7, -3.79 gives -3.7 and 0.05 gives
  // 0. Values already on a tenth, such as 2.1, must come through unchanged.
  const struct {
    float in, out;
  } tenths[] = {{3.79f, 3.7f}, {-3.79f, -3.7f}, {2.1f, 2.1f}, {0.05f, 0.0f}, {15.0f, 15.0f}, {0.99f, 0.9f}};
  for (const auto& c : tenths) EXPECT_FLOAT_EQ(SettingsTest::TruncateToTenths(c.in), c.out) << c.in;
  // Exact halves go to the even neighbour, so 92.5 falls to 92 while 93.5 rises to 94; other
  // values go to the nearest whole number.
  const struct {
    float in, out;
  } angles[] = {{92.5f, 92.0f}, {93.5f, 94.0f}, {92.4f, 92.0f}, {92.6f, 93.0f}, {-0.5f, 0.0f}, {-1.5f, -2.0f}};
  for (const auto& c : angles) EXPECT_FLOAT_EQ(SettingsTest::RoundHalfToEven(c.in), c.out) << c.in;
  // Text carries one decimal only when there is one to show, so a whole angle reads 92 and not
  // 92.0.
  EXPECT_EQ(SettingsTest::FormatValue(3.7f), "3.7");
  EXPECT_EQ(SettingsTest::FormatValue(92.0f), "92");
  EXPECT_EQ(SettingsTest::FormatValue(-3.7f), "-3.7");
}

TEST_F(SettingsPanelTest, FirstInitialisationStoresAndPushesTheDefaults) {
  FakeTarget* target = MakeTargets();
  SettingsTest* panel = MakePanel();
  // This entry marks the store as initialised; the next test sets it beforehand to take the
  // restoring path instead.
  EXPECT_EQ(Prefs::GetString("Settings"), "Yes");
  EXPECT_FLOAT_EQ(Prefs::GetFloat("PlayerSpeed"), 3.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("PlayerIteractionDistance"), 2.1f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("DetectAngle"), 90.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("DistanceDetectWhenPlayerBack"), 6.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("DetectDelay"), 1.0f);
  EXPECT_EQ(panel->ValueText(Tuning::DeadDistance), "2.1");
  EXPECT_FLOAT_EQ(target->last.at("Speed"), 3.0f);
  EXPECT_FLOAT_EQ(target->last.at("InteractionDistance"), 2.1f);
  EXPECT_FLOAT_EQ(target->last.at("MoveToPlayerSpeed"), 4.0f);
  EXPECT_FLOAT_EQ(target->last.at("DistanceDetectNoize"), 20.0f);
  EXPECT_FLOAT_EQ(target->last.at("DetectTime"), 1.0f) << "the delay slider sets the enemy's reaction pause";
  EXPECT_EQ(target->last.count("GetOutChance"), 0u) << "the panel has no pull-out slider";
  // FakeTarget has thirteen setters and GetOutChance stays untouched, so twelve entries mean that
  // every other one was called.
  EXPECT_EQ(target->last.size(), 12u);
}

TEST_F(SettingsPanelTest, LaterInitialisationsRestoreTheStoredValues) {
  // With the marker present the panel reads the stored values and does not write the defaults.
  Prefs::SetString("Settings", "Yes");
  Prefs::SetFloat("LookAroundTime", 7.25f);
  Prefs::SetFloat("DetectAngle", 93.5f);
  FakeTarget* target = MakeTargets();
  SettingsTest* panel = MakePanel();
  // Stored values go through the same normalising as dragged ones: 7.25 is cut to 7.2, and the
  // angle 93.5 rounds to 94.
  EXPECT_FLOAT_EQ(panel->Value(Tuning::LookAroundTime), 7.2f);
  EXPECT_FLOAT_EQ(target->last.at("LookAroundTime"), 7.2f);
  EXPECT_FLOAT_EQ(target->last.at("DetectAngle"), 94.0f);
  // The normalised value is written back, replacing the 93.5 that was stored.
  EXPECT_FLOAT_EQ(Prefs::GetFloat("DetectAngle"), 94.0f);
  // The default of 3 is not used as a fallback once the marker exists.
  EXPECT_FLOAT_EQ(panel->Value(Tuning::PlayerSpeed), 0.0f) << "a key never stored reads 0";
}

TEST_F(SettingsPanelTest, DraggingASliderNormalisesShowsPushesAndStores) {
  FakeTarget* target = MakeTargets();
  SettingsTest* panel = MakePanel();
  panel->OnTuningChanged(Tuning::DistanceDetect, 3.79f);
  EXPECT_FLOAT_EQ(panel->Value(Tuning::DistanceDetect), 3.7f);
  EXPECT_EQ(panel->ValueText(Tuning::DistanceDetect), "3.7");
  EXPECT_FLOAT_EQ(target->last.at("DistanceDetect"), 3.7f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("DistanceDetect"), 3.7f);
  // The angle takes the rounding rule instead of the cut to tenths: 92.5 is shown as 92, where
  // cutting would have kept the half.
  panel->OnTuningChanged(Tuning::DetectAngle, 92.5f);
  EXPECT_EQ(panel->ValueText(Tuning::DetectAngle), "92");
}

TEST_F(SettingsPanelTest, WithoutPlayerOrEnemyOnlyStores) {
  // Made before any target is registered, so initialisation itself also has to cope with their
  // absence.
  SettingsTest* panel = MakePanel();
  panel->OnTuningChanged(Tuning::PlayerSpeed, 5.55f);
  // No enemy is there to receive this; the call only has to return without a crash.
  panel->OnEnemyToggle(false);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("PlayerSpeed"), 5.5f);

  FakeTarget* target = MakeTargets();
  engine::Destroy(target);
  // Gives the engine a frame to carry out the destruction before the registry is asked.
  Frames(1);
  EXPECT_EQ(TuningTargets::Enemy(), nullptr) << "a destroyed target is no longer reached";
  // Pushes a value after the enemy is gone, which would crash if the panel still held on to the
  // old pointer.
  panel->OnTuningChanged(Tuning::DeadDistance, 1.0f);
}

TEST_F(SettingsPanelTest, TogglesAndButtons) {
  FakeTarget* target = MakeTargets();
  SettingsTest* panel = MakePanel();
  EXPECT_EQ(SettingsTest::Instance(), panel);
  EXPECT_TRUE(panel->UseAdd);
  EXPECT_FALSE(SettingsTest::TestBranchActive());
  // The test branch is the inverse of the ads switch: it is inactive while UseAdd is true and
  // active once ads are turned off.
  panel->OnAdsToggle(false);
  EXPECT_TRUE(SettingsTest::TestBranchActive());

  panel->OnEnemyToggle(false);
  panel->OnEnemyToggle(true);
  EXPECT_EQ(target->deactivations, 1);
  EXPECT_EQ(target->activations, 1);

}

// The panel as a scene builds it: widgets set before the panel wakes and registers its handlers.
TEST_F(SettingsPanelTest, WidgetsDriveThePanel) {
  FakeTarget* target = MakeTargets();
  // Holds back Awake until EndDeferredAwake, so the panel wakes with its widget fields filled.
  // Without this it would wake inside AddComponent, before there was any slider to register on.
  engine_->BeginDeferredAwake();
  auto* go = engine::GameObject::Create("SettingsTest");
  auto* panel = go->AddComponent<SettingsTest>();
  // Slider and text share the index of the Tuning value, which is why the checks below convert
  // DetectAngle to an index.
  for (std::size_t i = 0; i < SettingsTest::kTuningCount; ++i) {
    auto* row = engine::GameObject::Create("Row", &go->transform());
    auto* slider = row->AddComponent<engine::Slider>();
    // The range is wide enough to hold the default angle of 90 and the dragged 93.5.
    slider->SetMinValue(-10.0f);
    slider->SetMaxValue(200.0f);
    panel->_sliders[i] = slider;
    panel->_sliderTexts[i] = row->AddComponent<engine::Text>();
  }
  panel->_enemyToggle = engine::GameObject::Create("EnemyToggle")->AddComponent<engine::Toggle>();
  panel->_adsToggle = engine::GameObject::Create("AdsToggle")->AddComponent<engine::Toggle>();
  panel->_panel = engine::GameObject::Create("Panel");
  panel->_showButton = engine::GameObject::Create("Show")->AddComponent<engine::Button>();
  panel->_hideButton = engine::GameObject::Create("Hide")->AddComponent<engine::Button>();
  engine_->EndDeferredAwake();
  Frames(1);

  const auto detectAngle = static_cast<std::size_t>(Tuning::DetectAngle);
  EXPECT_FLOAT_EQ(panel->_sliders[detectAngle]->value(), 90.0f) << "initialised from the defaults";
  EXPECT_EQ(panel->_sliderTexts[detectAngle]->text, "90");

  // Setting the value fires the slider's handler, which normalises 93.5 to 94 and writes that back
  // to the slider as well as to the text, target and store.
  panel->_sliders[detectAngle]->SetValue(93.5f);  // the player drags it
  EXPECT_FLOAT_EQ(panel->_sliders[detectAngle]->value(), 94.0f);
  EXPECT_EQ(panel->_sliderTexts[detectAngle]->text, "94");
  EXPECT_FLOAT_EQ(target->last.at("DetectAngle"), 94.0f);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("DetectAngle"), 94.0f);

  panel->_adsToggle->SetIsOn(true);
  EXPECT_TRUE(panel->UseAdd);
  panel->_adsToggle->SetIsOn(false);
  EXPECT_FALSE(panel->UseAdd);
  // Switched on and then off, so each handler branch runs once and both counters end at 1.
  panel->_enemyToggle->SetIsOn(true);
  panel->_enemyToggle->SetIsOn(false);
  EXPECT_EQ(target->activations, 1);
  EXPECT_EQ(target->deactivations, 1);

  // Invoking onClick takes the place of a click. Hiding swaps the two buttons, so exactly one of
  // them is active at a time, and showing swaps them back.
  panel->_hideButton->onClick.Invoke();
  EXPECT_FALSE(panel->_panel->activeSelf());
  EXPECT_TRUE(panel->_showButton->gameObject().activeSelf());
  EXPECT_FALSE(panel->_hideButton->gameObject().activeSelf());
  panel->_showButton->onClick.Invoke();
  EXPECT_TRUE(panel->_panel->activeSelf());
  EXPECT_FALSE(panel->_showButton->gameObject().activeSelf());
  EXPECT_TRUE(panel->_hideButton->gameObject().activeSelf());
}

}  // namespace
