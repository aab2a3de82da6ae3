// The small pieces the screens are built from: fades in real time, sprite animation chains,
// loading bars, markers kept on the canvas, state buttons.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"
#include "engine/platform/Application.h"
#include "engine/store/SettingsStore.h"
#include "game/ui/FadeImage.h"
#include "game/ui/Popups.h"
#include "game/ui/PointersController.h"
#include "game/ui/ProgressBar.h"
#include "game/ui/SpriteAnimationController.h"
#include "game/ui/StateButton.h"
#include "tests/support/StoredSettingsFixture.h"

namespace {

using engine::GameObject;
using engine::RectTransform;

// Small scenes built by hand, without a level: each test makes the objects it needs, steps frames
// of a sixtieth of a second and checks the widget after a counted number of them. The frame counts
// follow from the speeds set on the widgets, so changing a speed means working out its counts
// again. The screen projection and the URL launcher are shared by the whole program and capture
// locals of the test, which is why the tests that set them clear them before they end.
class WidgetsTest : public testing_support::StoredSettingsTest {
 protected:
  // Every call makes another canvas, so a test that needs the root twice keeps the reference.
  RectTransform& CanvasRoot() {
    auto& root = RectTransform::Create("Canvas");
    root.gameObject().AddComponent<engine::Canvas>();
    return root;
  }
};

TEST_F(WidgetsTest, AFadeRunsInRealTimeUpToTheTextsOwnAlphaThenCallsBack) {
  auto& rect = RectTransform::Create("Message", CanvasRoot());
  auto* text = rect.gameObject().AddComponent<engine::Text>();
  // The alpha of 0.5 is the fade's goal, and the uneven colours would show it if the fade touched
  // more than alpha.
  text->color = engine::Color{1.0f, 0.5f, 0.25f, 0.5f};
  auto* fade = rect.gameObject().AddComponent<game::FadeImage>();
  Frames(1);
  // Game time stands still from here on, so a fade driven by scaled time would never move.
  engine::Time::SetTimeScale(0.0f);
  int called = 0;
  fade->In(1.0f, [&] { ++called; });
  EXPECT_EQ(text->color.a, 0.0f);
  // At speed 1 the alpha grows by 1/60 a frame: 27 frames give 0.45, still short of 0.5.
  Frames(27);
  EXPECT_EQ(called, 0);
  EXPECT_NEAR(text->color.a, 27.0f / 60.0f, 1e-3f) << "real time goes on while the game stands";
  // 31 frames in all would come to about 0.52, past the goal, so the callback has run.
  Frames(4);
  EXPECT_EQ(called, 1) << "about half a second for half an alpha";
  EXPECT_LT(text->color.a, fade->StartColor().a) << "the end value itself is not written";
  EXPECT_EQ(text->color.r, 1.0f);
  fade->Reset();
  EXPECT_NEAR(text->color.a, 0.5f, 1.0f / 255.0f);
  // At speed 2 the way down from 0.5 takes a quarter of a second, 15 frames; the sixteenth is
  // slack.
  fade->Out(2.0f, [&] { ++called; });
  Frames(16);
  EXPECT_EQ(called, 2);
}

TEST_F(WidgetsTest, TwoAnimationsThatDoNotLoopPlayAsAChainAndEndWaiting) {
  auto& rect = RectTransform::Create("Picture", CanvasRoot());
  auto* image = rect.gameObject().AddComponent<engine::Image>();
  // The sprites carry nothing but a name, which is all the test needs to tell which picture is
  // showing.
  auto frame = [](const char* name) {
    auto s = std::make_shared<engine::Sprite>();
    s->name = name;
    return std::shared_ptr<const engine::Sprite>(s);
  };
  auto* anim = rect.gameObject().AddComponent<game::SpriteAnimationController>();
  // Ten pictures a second means 6 frames for each one: a1 is up after frame 1, a2 by frame 7 and
  // b1 by frame 15.
  anim->Animations->push_back({"first", {frame("a1"), frame("a2")}, 10, 0.0f, false});
  anim->Animations->push_back({"second", {frame("b1")}, 10, 0.0f, false});
  Frames(1);
  anim->Play();
  auto shown = [&] { return image->sprite ? image->sprite->name : std::string("(none)"); };
  Frames(1);
  EXPECT_EQ(shown(), "a1");
  Frames(6);
  EXPECT_EQ(shown(), "a2");
  Frames(8);
  EXPECT_EQ(shown(), "b1");
  Frames(12);
  EXPECT_EQ(anim->animationState, game::AnimationState::Wait);
  // The index stays on the last animation; it does not wrap round to the first.
  EXPECT_EQ(anim->nextIndex, 1);
}

TEST_F(WidgetsTest, ALoadingBarReachesAHundredInTwoSecondsAndFinishesOnce) {
  auto& rect = RectTransform::Create("Bar", CanvasRoot());
  auto* fill = rect.gameObject().AddComponent<engine::Image>();
  auto& label = RectTransform::Create("Percent", rect);
  auto* bar = rect.gameObject().AddComponent<game::ProgressBar>();
  bar->loadingBar = fill;
  bar->textPercent = label.gameObject().AddComponent<engine::Text>();
  // Percent per second: 60 frames bring about 50, and 130 frames would bring about 108, past the
  // end.
  bar->speed = 50;
  Frames(60);
  EXPECT_NEAR(fill->fillAmount(), 0.5f, 0.02f);
  // The label drops the fraction, so 49.9 reads "49%".
  EXPECT_EQ(bar->textPercent->text, std::to_string(static_cast<int>(bar->currentPercent)) + "%");
  EXPECT_FALSE(bar->finishedbar);
  Frames(70);
  EXPECT_TRUE(bar->finishedbar);
  // Another second after the end, to show that a full bar does not report itself again.
  Frames(60);
  EXPECT_EQ(engine::Log::Count("finished loading"), 1);
}

TEST_F(WidgetsTest, AMarkerIsKeptOnTheCanvasAndFreezesWhenItsTargetIsBehind) {
  auto& root = CanvasRoot();
  auto* canvas = root.gameObject().GetComponent<engine::Canvas>();
  GameObject* camera = GameObject::Create("Camera");
  GameObject* target = GameObject::Create("Key");
  target->transform().SetPosition({0.0f, 0.0f, 5.0f});
  // A projection that puts the key far off to the right of the screen.
  engine::Vector2 projected{5000.0f, 540.0f};
  // The projection reads the local variable by reference, so the test can move the projected point
  // later by assigning to it.
  engine::Screen::SetWorldToScreen([&](const engine::Vector3&) -> std::optional<engine::Vector2> { return projected; });
  auto& holder = RectTransform::Create("Pointers", root);
  auto* pointers = holder.gameObject().AddComponent<game::PointersController>();
  pointers->_camera = camera;
  pointers->_canvas = canvas;
  Frames(1);
  game::Pointer* marker = pointers->CreatePointer(target);
  Frames(1);
  auto* rect = marker->GetComponent<RectTransform>();
  ASSERT_NE(rect, nullptr);
  const engine::Vector2 edge = rect->GetCanvasRect().center();
  EXPECT_NEAR(edge.x, canvas->size().x, 1.0f) << "clamped to the canvas's right edge";
  target->transform().SetPosition({0.0f, 0.0f, -5.0f});
  // Now a point well inside the canvas: a marker that still followed the projection would jump
  // there, so staying at the edge proves the freeze.
  projected = {100.0f, 100.0f};
  Frames(1);
  EXPECT_EQ(rect->GetCanvasRect().center(), edge) << "a target behind the camera leaves the marker where it was";
  // The hook refers to a local of this test and must be gone before the test returns.
  engine::Screen::SetWorldToScreen({});
  pointers->DeleteAllPointers();
  Frames(1);
  EXPECT_TRUE(pointers->Pointers().empty());
}

TEST_F(WidgetsTest, AStateButtonShowsOneFaceAndEachFaceRaisesItsOwnEvent) {
  auto& root = CanvasRoot();
  auto face = [&](const char* name) {
    auto& r = RectTransform::Create(name, root);
    r.gameObject().AddComponent<engine::Image>();
    return r.gameObject().AddComponent<engine::Button>();
  };
  // References first, then it wakes, as a level builds it.
  GameObject* holder = GameObject::Create("Chapter", &root.transform());
  holder->SetActive(false);
  auto* state = holder->AddComponent<game::StateButton>();
  state->_activeBtn = face("Active");
  // No loading face is given, which the loading state below has to cope with.
  state->_unactiveBtn = face("Unactive");
  holder->SetActive(true);
  int active = 0, unactive = 0;
  state->OnActiveButtonClick.Subscribe([&] { ++active; });
  state->OnUnactiveButtonClick.Subscribe([&] { ++unactive; });
  Frames(1);
  state->ChangeStateToUnactive();
  EXPECT_FALSE(state->_activeBtn->gameObject().activeSelf());
  EXPECT_EQ(state->_unactiveBtn->Press(), engine::PressResult::Pressed);
  // A hidden face refuses the press and raises nothing; the single active click counted at the end
  // comes from the later press.
  EXPECT_EQ(state->_activeBtn->Press(), engine::PressResult::Hidden);
  state->ChangeStateToLoading();
  EXPECT_FALSE(state->_unactiveBtn->gameObject().activeSelf()) << "a missing face is skipped, the others hidden";
  state->ChangeStateToActive();
  EXPECT_EQ(state->_activeBtn->Press(), engine::PressResult::Pressed);
  EXPECT_EQ(active, 1);
  EXPECT_EQ(unactive, 1);
}

}  // namespace

namespace {

TEST_F(WidgetsTest, TheRateInvitationShowsOncePerRunAndNeverAfterRating) {
  engine::Prefs::SetString("ShowRateUs", "");
  GameObject* go = GameObject::Create("RateUs");
  auto* rate = go->AddComponent<game::RateUsPopup>();
  go->SetActive(false);
  std::string opened;
  // Stands in for the system browser: it records the address and reports success. It holds a
  // reference to a local, so it is cleared at the end.
  engine::Application::SetUrlLauncher([&](const std::string& url) {
    opened = url;
    return true;
  });
  rate->_iosUrl = "https://example.org/five-locks";
  rate->Show();
  EXPECT_TRUE(go->activeSelf());
  EXPECT_EQ(engine::Prefs::GetString("RateShown"), "True");
  rate->Hide();
  rate->Show();
  EXPECT_FALSE(go->activeSelf()) << "once per run";
  // Removing the key stands for a new run, since this key is what blocks the second showing.
  engine::Prefs::DeleteKey("RateShown");
  rate->Show();
  rate->Rate();
  EXPECT_EQ(opened, "https://example.org/five-locks");
  // With the run's key removed again, only the rating itself can still keep the popup closed.
  engine::Prefs::DeleteKey("RateShown");
  rate->Show();
  EXPECT_FALSE(go->activeSelf()) << "never again once rated";
  engine::Application::SetUrlLauncher({});
}

TEST_F(WidgetsTest, TheResumeQuestionsRestartWipesTheChaptersAndContinueKeepsThem) {
  for (const char* key : {"ChapterOne", "ChapterTwo", "ShownChaperBtn"}) engine::Prefs::SetString(key, "Done");
  int loads = 0;
  GameObject* go = GameObject::Create("Resume");
  auto* resume = go->AddComponent<game::ResumePopup>();
  // Loading is replaced by a counter, so the test sees when and how often it is asked for.
  resume->_loadGameLevel = [&] { ++loads; };
  resume->RestartCheckPoint();
  EXPECT_EQ(loads, 0) << "continue waits a tenth of a second";
  // A tenth of a second is 6 frames; two more leave room for rounding.
  Frames(8);
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(engine::Prefs::HasKey("ChapterTwo"));
  resume->RestartGame();
  // No frame passes between the call and this check: a restart loads at once, unlike continuing.
  EXPECT_EQ(loads, 2);
  for (const char* key : {"ChapterOne", "ChapterTwo", "ShownChaperBtn"}) EXPECT_FALSE(engine::Prefs::HasKey(key)) << key;
}

TEST_F(WidgetsTest, AConfirmationWithoutACallbackOnlyCloses) {
  GameObject* go = GameObject::Create("Exit");
  auto* exit = go->AddComponent<game::ExitPopup>();
  exit->Show({});
  exit->YesClick();
  EXPECT_TRUE(go->activeSelf()) << "yes does nothing without a callback";
  exit->Hide();
  EXPECT_FALSE(go->activeSelf());
  // Starts as true, so the false below can only have come from the callback.
  bool answer = true;
  exit->Show([&](bool yes) { answer = yes; });
  // Closing without a choice counts as a no and still reaches the callback.
  exit->Hide();
  EXPECT_FALSE(answer) << "no answers false";
}

}  // namespace
