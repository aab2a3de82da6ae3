// press, set, tap, interact and the dump's ui fallback, on real widgets.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "app/automation/EngineInputDriver.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateDump.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "tests/engine/ui/UiFixture.h"

namespace automation {
namespace {

// Lays out a shown GameScreen with one usable button, one hidden, one locked, a slider and a
// toggle, beside a closed OptionsPanel. Run makes a new runner for each script but hands it the
// same scene and input driver, so widget states and the click count carry over from one Run to the
// next within a test.
class UiCommandsTest : public ui_test::UiTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Providers are cleared before and after each test, so one registered elsewhere cannot take
    // the place of the ui fallback that the dump test expects.
    StateProviders::Reset();
    auto& canvasRect = engine::RectTransform::Create("HUD");
    canvas = canvasRect.gameObject().AddComponent<engine::Canvas>();
    panel = &Box("GameScreen", *canvas, {960.0f, 540.0f}, {1920.0f, 1080.0f});
    interact = &Widget<engine::Button>("InteractButton", *panel, {1700.0f, 300.0f});
    hiddenButton = &Widget<engine::Button>("LampButton", *panel, {1500.0f, 300.0f});
    // The button itself is inactive while its panel stays shown; the next one is shown but locked,
    // so the two give different refusals.
    hiddenButton->gameObject().SetActive(false);
    lockedButton = &Widget<engine::Button>("JournalButton", *panel, {1300.0f, 300.0f});
    lockedButton->SetInteractable(false);
    volume = &Widget<engine::Slider>("Volume", *panel, {500.0f, 800.0f}, {400.0f, 40.0f});
    // The maximum leaves room above 6.6, so when that value is set only the rounding to whole
    // numbers can change it.
    volume->SetMaxValue(10.0f);
    volume->SetWholeNumbers(true);
    vibration = &Widget<engine::Toggle>("Vibration", *panel, {500.0f, 700.0f});
    auto& closed = Box("OptionsPanel", *canvas, {960.0f, 540.0f}, {800.0f, 600.0f});
    closed.gameObject().SetActive(false);
    // Counting in the button's own event shows that press, interact and tap reach its subscribers.
    interact->onClick.Subscribe([this] { ++interactions; });
    Frames(1);
  }
  void TearDown() override {
    StateProviders::Reset();
    EngineTest::TearDown();
  }

  ScriptResult Run(std::string_view text) {
    ScriptOptions options;
    options.out = &out;
    ScriptRunner runner(engine(), input, options);
    return runner.Run(text);
  }

  engine::Canvas* canvas = nullptr;
  engine::RectTransform* panel = nullptr;
  engine::Button* interact = nullptr;
  engine::Button* hiddenButton = nullptr;
  engine::Button* lockedButton = nullptr;
  engine::Slider* volume = nullptr;
  engine::Toggle* vibration = nullptr;
  int interactions = 0;
  EngineInputDriver input;
  std::ostringstream out;
};

TEST_F(UiCommandsTest, PressAndInteractGoThroughTheButtons) {
  // The first line names the button and the second finds it unaided; one click from each makes the
  // 2 below.
  EXPECT_EQ(Run("press InteractButton\ninteract\n").status, ScriptStatus::Ok);
  EXPECT_EQ(interactions, 2);
}

TEST_F(UiCommandsTest, RefusedPressesAreStatusTwoAndSayWhy) {
  // Each line is run by itself, so its status and message belong to that line alone. GameScreen
  // exists, which sets its refusal apart from that of a missing name.
  const std::pair<const char*, const char*> cases[] = {
      {"press LampButton", "\"LampButton\" is hidden"},
      {"press JournalButton", "\"JournalButton\" is not interactable"},
      {"press Nothing", "no object named \"Nothing\""},
      {"press GameScreen", "is not a button, toggle or slider"},
      {"set Volume loud", "a slider takes a number"},
      {"set Vibration maybe", "a toggle takes true or false"},
      {"set InteractButton 1", "is not a slider or toggle"},
  };
  for (const auto& [line, why] : cases) {
    const auto result = Run(line);
    EXPECT_EQ(result.status, ScriptStatus::LineFailed) << line;
    EXPECT_NE(result.message.find(why), std::string::npos) << result.message;
  }
  interact->gameObject().SetActive(false);
  const auto result = Run("interact");
  EXPECT_EQ(result.status, ScriptStatus::LineFailed);
  EXPECT_NE(result.message.find("cannot interact: \"InteractButton\" is hidden"), std::string::npos) << result.message;
}

TEST_F(UiCommandsTest, SetMovesSlidersAndTogglesAsAPlayerWould) {
  // The slider is never set to -1 here, so that value left in place would mean the event did not
  // fire.
  float heard = -1.0f;
  volume->onValueChanged.Subscribe([&](float v) { heard = v; });
  ASSERT_EQ(Run("set Volume 6.6\nset Vibration true\n").status, ScriptStatus::Ok);
  EXPECT_EQ(volume->value(), 7.0f);  // whole numbers round
  EXPECT_EQ(heard, 7.0f);
  EXPECT_TRUE(vibration->isOn());
  // A toggle takes 0 as false, besides the words.
  ASSERT_EQ(Run("set Vibration 0\n").status, ScriptStatus::Ok);
  EXPECT_FALSE(vibration->isOn());
}

TEST_F(UiCommandsTest, TapHitsWhatIsUnderThePoint) {
  // The first point is the centre of InteractButton; the second is far from every widget, and such
  // a tap still counts as a script that went well.
  ASSERT_EQ(Run("tap 1700 300\ntap 10 10\n").status, ScriptStatus::Ok);
  EXPECT_EQ(interactions, 1);
}

TEST_F(UiCommandsTest, DumpListsTheShownPanels) {
  // OptionsPanel is inactive and so must be absent. Ordered JSON compares its keys in order too,
  // so "visible" has to come before "message".
  EXPECT_EQ(BuildStateDump()["ui"], nlohmann::ordered_json::parse(R"({"visible": ["GameScreen"], "message": ""})"));
  EXPECT_EQ(Run("expect ui.visible contains GameScreen\n").status, ScriptStatus::Ok);
  // The line itself is valid and only its condition is false, hence a status other than
  // LineFailed.
  const auto closed = Run("expect ui.visible contains OptionsPanel\n");
  EXPECT_EQ(closed.status, ScriptStatus::ExpectFailed);
}

TEST_F(UiCommandsTest, LookIsHeldOnTheLookPadsAxesForItsFrames) {
  // Takes one sample of the axis per frame, so the length of the list tells how many frames the
  // script ran.
  struct Reader : engine::Component {
    std::vector<float> h;
    void Update() override { h.push_back(engine::InputAxes::Get("H")); }
  };
  auto* reader = engine::GameObject::Create("Reader")->AddComponent<Reader>();
  ASSERT_EQ(Run("look 0.5 0 0.05\nframes 1\n").status, ScriptStatus::Ok);
  EXPECT_EQ(reader->h, (std::vector<float>{0.5f, 0.5f, 0.5f, 0.0f}));  // three frames, then released
}

}  // namespace
}  // namespace automation
