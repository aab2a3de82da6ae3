// The story before the first new game, on the video player's 2-second test clip standing in for
// both languages' videos: what shows, when the menu comes back, and what skipping or a clip that
// cannot be played does.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/RectTransform.h"
#include "engine/video/VideoPlayer.h"
#include "game/localization/Localization.h"
#include "game/progress/Keys.h"
#include "game/quests/StoryController.h"
#include "tests/support/GameSceneFixture.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

// The clip's path is relative to the source tree. Without the variable the test has to be started
// from that tree's root.
fs::path SourceDir() {
  const char* dir = std::getenv("FIVELOCKS_SOURCE_DIR");
  return dir ? fs::path(dir) : fs::current_path();
}

// Counts only warnings with this opening, so unrelated log lines cannot upset a check for exactly
// one. Earlier warnings stay in the list until ClearRecent is called.
std::size_t VideoWarnings() {
  std::size_t n = 0;
  for (const engine::LogLine& line : engine::Log::Recent())
    if (line.level == engine::LogLevel::Warning && line.text.starts_with("video: cannot play")) ++n;
  return n;
}

// The members are public because the skip cases reach them through a StoryControllerTest
// reference, which C++ would refuse a derived test class if they were protected.
class StoryControllerTest : public testing_support::GameSceneTest {
 public:
  void SetUp() override {
    GameSceneTest::SetUp();
    // As a scene is built: every reference is set before the components wake.
    engine().BeginDeferredAwake();
    GameObject* root = GameObject::Create("MenuCanvas");
    root->AddComponent<engine::Canvas>();
    engine::RectTransform::Of(*root);
    menu = &engine::RectTransform::Create("MainMenu", &root->transform()).gameObject();
    screen = &engine::RectTransform::Create("Story", &root->transform()).gameObject();
    picture = engine::RectTransform::Create("StoryVideo", &screen->transform()).gameObject().AddComponent<engine::RawImage>();
    skip = engine::RectTransform::Create("SkipStoryButton", &screen->transform()).gameObject().AddComponent<engine::Button>();
    story = screen->AddComponent<game::StoryController>();
    player = screen->AddComponent<engine::VideoPlayer>();
    player->targetImage = picture;
    story->_videoPlayer = player;
    story->_audioSoure = screen->AddComponent<engine::AudioSource>();
    // Both languages share one clip, so any difference in when the menu returns comes from the
    // language's own tail.
    story->_videoEn = story->_videoRu = engine::VideoClip::FromFile(SourceDir() / "tests/engine/video/data/tiny.webm");
    story->_mainMenuScreen = menu;
    story->_canvas = screen;
    story->_cancelBtn = skip;
    // Hidden before anything wakes, so a visible story screen in a test is the work of PlayStory.
    screen->SetActive(false);
    engine().EndDeferredAwake();
    Frames(1);
  }
  // The continuation only counts its calls, which lets the tests tell "not yet", "once" and
  // "twice" apart.
  void Play() {
    story->PlayStory([this] { ++continued; });
  }
  void UseLanguage(bool english) { game::Localization::Instance()->ChangeLanguage(english); }

  GameObject* menu = nullptr;
  GameObject* screen = nullptr;
  engine::RawImage* picture = nullptr;
  engine::Button* skip = nullptr;
  game::StoryController* story = nullptr;
  engine::VideoPlayer* player = nullptr;
  int continued = 0;
};

TEST_F(StoryControllerTest, TheVideoCoversTheMenuWithPictureAndSound) {
  Play();
  // Checked before any frame has run: the story counts as watched from its start, not from its
  // end.
  EXPECT_TRUE(engine::Prefs::HasKey(game::keys::StoryWatched));
  EXPECT_TRUE(screen->activeSelf());
  EXPECT_FALSE(menu->activeSelf());
  Frames(30);
  EXPECT_TRUE(player->isPlaying());
  // Thirty frames are half a second, so the fifth picture means the clip runs at about ten
  // pictures a second.
  EXPECT_EQ(player->frame(), 5);
  ASSERT_NE(picture->texture, nullptr);
  EXPECT_EQ(picture->texture, player->texture());
  EXPECT_TRUE(story->_audioSoure->isPlaying());
  EXPECT_EQ(story->_audioSoure->clip(), player->sound());
  EXPECT_FLOAT_EQ(story->_audioSoure->volume, 1.0f);
  EXPECT_EQ(continued, 0);
}

TEST_F(StoryControllerTest, TheMenuComesBackOneSecondAfterTheEnglishClipAndOneAndAHalfAfterTheRussian) {
  struct Case {
    bool english;
    double tail;
  };
  for (Case c : {Case{true, 1.0}, Case{false, 1.5}}) {
    SCOPED_TRACE(c.english ? "English" : "Russian");
    // The same controller plays twice, so the count starts afresh for each language. The second
    // round also shows that a finished story can be played again.
    continued = 0;
    UseLanguage(c.english);
    Play();
    // For a clip of exactly 2 s the English story closes at 3.0 s, frame 180, and the Russian at
    // 3.5 s, frame 210.
    const double closesAt = player->length() + c.tail;
    const int frames = static_cast<int>(closesAt * 60.0);
    // Stops one frame short of the close, inside the tail: the clip has ended but the story still
    // covers the menu.
    Frames(frames - 1);
    EXPECT_FALSE(player->isPlaying()) << "the clip itself is over";
    EXPECT_TRUE(story->IsPlaying());
    EXPECT_EQ(continued, 0);
    // Two frames step across the closing moment, from 179 to 181 in the English case, which also
    // absorbs the rounding down above.
    Frames(2);
    EXPECT_FALSE(story->IsPlaying());
    EXPECT_EQ(continued, 1);
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(screen->activeSelf());
  }
}

TEST_F(StoryControllerTest, SkippingGoesOnAtOnceAndTheLaterTimerDoesNothingMore) {
  struct Case {
    const char* name;
    std::function<void(StoryControllerTest&)> skip;
  };
  for (const Case& c : {Case{"the skip button", [](StoryControllerTest& t) { t.skip->Press(); }},
                        Case{"Esc", [](StoryControllerTest&) { engine::InputAxes::Set("Options", 1.0f); }},
                        Case{"Enter", [](StoryControllerTest&) { engine::InputAxes::Set("Submit", 1.0f); }}}) {
    SCOPED_TRACE(c.name);
    continued = 0;
    Play();
    // A third of a second, well inside the clip, so the story cannot have ended by itself.
    Frames(20);
    c.skip(*this);
    Frames(1);
    EXPECT_EQ(continued, 1);
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(player->isPlaying());
    EXPECT_FALSE(story->_audioSoure->isPlaying());
    // Four seconds reach past the latest natural close, 3.5 s for the Russian clip, so a timer
    // left over from the skipped story would have fired by now.
    Frames(4 * 60);
    EXPECT_EQ(continued, 1) << "the continuation ran once";
  }
}

TEST_F(StoryControllerTest, TheKeyThatStartsTheStoryDoesNotSkipIt) {
  // The axis is already down when the story starts. Code that looked only at its value would skip
  // on the very first frame.
  engine::InputAxes::Set("Submit", 1.0f);
  Play();
  Frames(1);
  EXPECT_TRUE(story->IsPlaying());
  EXPECT_EQ(continued, 0);
}

TEST_F(StoryControllerTest, AClipThatCannotBePlayedEndsTheStoryAtOnceWithOneWarning) {
  for (bool missing : {true, false}) {
    SCOPED_TRACE(missing ? "a missing file" : "no clip at all");
    // Cleared for each round, so the expected single warning belongs to this attempt and not to
    // the one before.
    engine::Log::ClearRecent();
    continued = 0;
    story->_videoEn = story->_videoRu = missing ? engine::VideoClip::FromFile(SourceDir() / "no/such/story.webm")
                                                : nullptr;
    // No frame runs before the checks that follow, so giving up, bringing back the menu and
    // calling the continuation all happen inside PlayStory.
    Play();
    EXPECT_EQ(continued, 1) << "the new game goes on";
    EXPECT_FALSE(story->IsPlaying());
    EXPECT_TRUE(menu->activeSelf());
    EXPECT_FALSE(screen->activeSelf());
    EXPECT_EQ(VideoWarnings(), 1u);
    Frames(4 * 60);
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(VideoWarnings(), 1u);
  }
}

}  // namespace
