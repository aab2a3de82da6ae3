// The in-game screens played as a player would, through the automation driver in the playable
// arena: what is pressed is found by name, what is seen is read from the state dump.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "app/GameStateProviders.h"
#include "app/automation/EngineInputDriver.h"
#include "app/automation/ScriptRunner.h"
#include "app/automation/StateProviders.h"
#include "content/PlayableArena.h"
#include "content/Scenes.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/InputDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/store/SettingsStore.h"
#include "game/audio/AudioController.h"
#include "game/enemy/EnemyController.h"
#include "game/localization/Localization.h"
#include "game/player/PlayerController.h"
#include "game/progress/PlayerData.h"

#include "game/ui/UIController.h"
#include "game/world/Book.h"
#include "game/world/PickUpComponent.h"
#include "tests/support/GameSceneFixture.h"

namespace {

using engine::GameObject;

// The fixture puts the game on stage for each test. Load must come before PlaceKey, which asks for
// the player of the loaded scene, while Play runs a script against whatever is loaded by then.
// Settings that decide how a screen looks are written before Load.
class GameUiTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    // The providers are registered through static calls, not held by the fixture, so they are
    // emptied before the game's own are added and again in TearDown.
    automation::StateProviders::Reset();
    app::RegisterGameStateProviders();
    // Restarts load the loading scene; a stand-in shows that they did.
    engine::SceneManager::Register("Loading", [](engine::Scene&) { GameObject::Create("LoadingStandIn"); });
    engine::SceneManager::Register("MainMenu", [](engine::Scene&) { GameObject::Create("MainMenuStandIn"); });
  }
  void TearDown() override {
    // Taken away before the base fixture takes the game down, in the reverse order of SetUp.
    automation::StateProviders::Reset();
    GameSceneTest::TearDown();
  }

  // Returns void because a gtest ASSERT can only stand in a void function. It may be called more
  // than once in a test, and each call fetches ui anew.
  void Load() {
    content::LevelSceneOptions options;
    // The real voice lines: their names pick the captions.
    options.sounds = true;
    content::RegisterPlayableArena(options);
    engine::SceneManager::LoadScene(content::kPlayableArenaScene);
    // The scene needs a frame to come up before its UI controller can be asked for.
    Frames(1);
    ui = game::UIController::Instance();
    ASSERT_NE(ui, nullptr);
  }

  // A key on a stand in front of the player, 1.2 m away at eye height.
  void PlaceKey() {
    auto* player = game::PlayerController::Instance();
    // The camera gives the height and the player's body the direction, so the key hangs level with
    // the eye wherever the camera is tilted.
    const engine::Vector3 at = player->CameraObject()->transform().position() + player->transform().forward() * 1.2f;
    GameObject* key = GameObject::Create("BronzeKey");
    key->transform().SetPosition(at);
    key->AddComponent<engine::BoxCollider>(engine::Vector3(0.25f));
    // Item takes its English text first and the Russian second.
    key->AddComponent<game::PickUpComponent>(
        std::make_shared<game::Item>(game::ItemType::Key, "A bronze key.", "Бронзовый ключ."));
    Frames(1);
  }

  // Runs a script; an empty string when every line succeeded, else what the driver said.
  std::string Play(std::string_view script) {
    // Both streams are caught here. What goes to out is dropped; what goes to err is added to the
    // returned message.
    std::ostringstream out, err;
    automation::ScriptOptions options;
    options.out = &out;
    options.err = &err;
    // A new driver and runner serve each call, so what one script leaves to the next is the state
    // of the game itself.
    automation::EngineInputDriver input;
    automation::ScriptRunner runner(engine(), input, options);
    const automation::ScriptResult result = runner.Run(script);
    // Comparing the result with an empty string makes gtest print the reason when a line fails. A
    // test that wants a script to fail checks that the result is not empty.
    return result.status == automation::ScriptStatus::Ok ? std::string() : result.message + err.str();
  }

  // Not owned. It is null until Load has run, so a test that loads another scene by itself must
  // ask UIController::Instance() instead.
  game::UIController* ui = nullptr;
};

// One script follows the key from the prompt to the strip and on to the viewer. The caption check
// leans on the voice lines that Load turns on.
TEST_F(GameUiTest, ATakenItemShowsInTheStripAndOpensTheViewerWhichPausesTheGame) {
  Load();
  PlaceKey();
  EXPECT_EQ(Play(R"(
    lookat BronzeKey
    expect hud.prompt == "E — Take"
    interact
    expect player.inventory contains BronzeKey
    expect ui.visible contains Inventory
    expect hud.subtitle contains "You:"
    press InventorySlot
    expect ui.visible contains ItemDescription
    expect timeScale == 0
    press ItemDescriptionClose
    expect objects.ItemDescription.active == false
    expect timeScale == 1
  )"),
            "");
}

// Without a pointer: the items key opens the newest item, left and right turn to the others, the
// options key closes the viewer.
TEST_F(GameUiTest, TheItemsKeyReachesEveryItemOfTheStrip) {
  Load();
  auto* player = game::PlayerController::Instance();
  std::vector<game::ItemPtr> items;
  // The items go straight to the player without being picked up, which fixes their order: index 0
  // is the oldest and index 2 the newest.
  for (const char* name : {"BronzeKey", "Crowbar", "CodeNote"}) {
    auto item = std::make_shared<game::Item>(game::ItemType::Tool, std::string("The ") + name, name);
    item->Init(name, GameObject::Create(name));
    player->AddFound(item);
    items.push_back(item);
  }
  Frames(1);
  GameObject* prompt = GameObject::Find("InventoryPrompt");
  ASSERT_NE(prompt, nullptr) << "the key is written under the strip";
  EXPECT_EQ(prompt->GetComponent<engine::Text>()->text, "I — Items");
  auto* viewer = ui->_inventoryUIController->_itemDescriptionUIController.get();
  // Nothing here sets the axis back to zero, yet each call counts as a press of its own, as the
  // two UiLeft in a row below require.
  auto press = [&](const char* axis) {
    engine::InputAxes::Set(axis, 1.0f);
    Frames(1);
    Frames(1);
  };
  press("Inventory");
  ASSERT_TRUE(viewer->IsShown());
  EXPECT_EQ(viewer->ShownItem(), items[2]) << "the newest first";
  press("UiLeft");
  EXPECT_EQ(viewer->ShownItem(), items[1]);
  // Left goes towards the older items: from index 1 the first press reaches index 0 and the second
  // wraps round to index 2.
  press("UiLeft");
  press("UiLeft");
  EXPECT_EQ(viewer->ShownItem(), items[2]) << "round from the first to the last";
  // Right wraps as well, from index 2 to index 0.
  press("UiRight");
  EXPECT_EQ(viewer->ShownItem(), items[0]);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  press("Options");
  EXPECT_FALSE(viewer->IsShown());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

// A tap is a touch: the key under the context button gives way to its icon alone.
TEST_F(GameUiTest, ATapTurnsThePromptsToTheTouchLook) {
  Load();
  PlaceKey();
  // The prompt is checked before the tap too; otherwise a prompt that never showed would pass as
  // one that gave way.
  EXPECT_EQ(Play(R"(
    lookat BronzeKey
    expect hud.prompt == "E — Take"
    tap 1500 900
    frames 1
    expect hud.prompt == ""
  )"),
            "");
  // The last used device is set through a static call, so it is put back here and the tests that
  // follow do not start with the touch look.
  engine::InputDevice::SetLastUsed(engine::InputDeviceKind::KeyboardMouse);
}

// The HUD's journal and options buttons, the journal's back button, the pause popup's and the end
// screens' buttons click through the audio service.
TEST_F(GameUiTest, TheScreensButtonsClick) {
  Load();
  engine::AudioSource* sounds = game::AudioController::Instance()->soundSource();
  ASSERT_NE(sounds, nullptr);
  // The order matters: each opening button is followed by the one that closes what it opened, so
  // the next button can be reached.
  for (const char* button : {"JournalButton", "TaskListBack", "OptionsButton", "PauseResume"}) {
    EXPECT_EQ(Play(std::string("frames 10\npress ") + button + "\n"), "");
    // The count stays at one for every button, so it is no running total of clicks. The ten frames
    // before each press keep one click apart from the next.
    EXPECT_EQ(sounds->oneShotCount(), 1) << button;
  }
  ui->ShownGameWin();
  EXPECT_EQ(Play("frames 10\npress RestartHardButton\n"), "");
  EXPECT_EQ(sounds->oneShotCount(), 1) << "a restart button of the win panel";
}

TEST_F(GameUiTest, TheJournalShowsTheTaskLinesInTheCurrentLanguageAndStopsTime) {
  Load();
  // LocalizatedText takes the Russian text first and the English second, the other way round from
  // Item.
  const game::LocalizatedText task("Найти ключ от подвала", "Find the cellar key");
  ui->AddTaskText(task);
  // The same task a second time is refused, and the log line checked next is the sign of it.
  ui->AddTaskText(task);
  EXPECT_TRUE(engine::Log::Contains("Cant add task text in task manager!"));
  EXPECT_EQ(Play(R"(
    press JournalButton
    expect ui.visible contains TaskList
    expect hud.tasks contains "- Find the cellar key"
    expect timeScale == 0
    expect settings.OpenDiary == 1
  )"),
            "");
  // Taken while the journal is open, to be compared after the script's two-second wait, which has
  // to pass although the time scale is 0.
  const float gameTime = engine::Time::time();
  game::Localization::Instance()->ChangeLanguage(false);
  EXPECT_EQ(Play("wait 2\nexpect hud.tasks contains \"- Найти ключ от подвала\"\n"), "");
  EXPECT_EQ(engine::Time::time(), gameTime) << "game time stands while the journal is open";
  auto* title = GameObject::Find("TaskListTitle")->GetComponent<engine::Text>();
  EXPECT_EQ(title->text, "Дневник") << "a language switch redraws the panels at once";
  EXPECT_EQ(Play("press TaskListBack\nexpect objects.TaskList.active == false\nexpect timeScale == 1\n"), "");
}

TEST_F(GameUiTest, ANoteAndABookAreReadWhileTimeStands) {
  Load();
  ui->ShowNote("The code is 4 1 7");
  EXPECT_EQ(Play(R"(
    expect ui.visible contains Note
    expect timeScale == 0
    press NoteClose
    expect objects.Note.active == false
    expect timeScale == 1
  )"),
            "");
  // The panel is given the address of this local book, which lives to the end of the test and so
  // outlasts the reading. Only the English pages are filled, as English is the current language.
  game::Book book;
  book._leftPageEn = "Day one.";
  book._rightPageEn = "Day two.";
  int closed = 0;
  // The callback counts the closings: the back button must call it exactly once.
  ui->ShownBook(&book, [&] { ++closed; });
  EXPECT_EQ(GameObject::Find("BookLeftPageText")->GetComponent<engine::Text>()->text, "Day one.");
  EXPECT_FALSE(ui->_bookReadUIController->_picture->gameObject().activeSelf()) << "a book without a picture shows none";
  EXPECT_EQ(Play("press BookBack\nexpect objects.Book.active == false\nexpect timeScale == 1\n"), "");
  EXPECT_EQ(closed, 1);
}

TEST_F(GameUiTest, DyingShowsTheBloodThenThePanelAndTheChapterCanBeRestarted) {
  // This key brings the restart-chapter button onto the death panel; the next test covers both
  // cases. It is set before the scene loads.
  engine::Prefs::SetString("ShownChaperBtn", "");
  Load();
  game::PlayerController::Instance()->Death(game::DeathType::Butcher);
  // The stages are told apart by time: 1.2 s after the death there is blood but no panel, and at
  // 1.2 + 1 = 2.2 s the panel is up. The other death tests wait 2.2 s for the same reason.
  EXPECT_EQ(Play(R"(
    expect objects.GameScreen.active == false
    wait 1.2
    expect objects.DeathBlood.active == true
    expect objects.DeathPanel.active == false
    wait 1
    expect ui.visible contains DeathPanel
    expect objects.RestartChapterButton.active == true
    press RestartChapterButton
    frames 2
    expect scenes contains Loading
  )"),
            "");
  EXPECT_TRUE(engine::Prefs::HasKey("ShownChaperBtn")) << "restarting the chapter keeps the progress";
}

// The death panel's buttons stand one under another, with no hole where a hidden one would be.
TEST_F(GameUiTest, TheDeathPanelsButtonsCloseUpWithoutTheRestartChapterButton) {
  for (bool chapterButton : {true, false}) {
    SCOPED_TRACE(chapterButton);
    if (chapterButton)
      engine::Prefs::SetString("ShownChaperBtn", "");
    else
      engine::Prefs::DeleteKey("ShownChaperBtn");
    // Each pass loads the arena again, for a living player and a panel laid out under the new
    // setting.
    Load();
    game::PlayerController::Instance()->Death(game::DeathType::Butcher);
    ASSERT_EQ(Play("wait 2.2\nexpect ui.visible contains DeathPanel\n"), "");
    auto y = [](const char* name) {
      return GameObject::Find(name)->GetComponent<engine::RectTransform>()->anchoredPosition.y;
    };
    const float step = y("RestartGameButton") - y("BackToMenuButton");
    // Neighbouring buttons stand 140 apart. With the chapter button between them the outer two are
    // 2 x 140 = 280 apart; without it they close up to 140.
    EXPECT_FLOAT_EQ(step, chapterButton ? 280.0f : 140.0f);
    if (chapterButton) {
      EXPECT_FLOAT_EQ(y("RestartGameButton") - y("RestartChapterButton"), 140.0f);
    }
  }
}

TEST_F(GameUiTest, AFullRestartAfterChapterOneAsksFirstAndNoLeavesThePanel) {
  engine::Prefs::SetString("ChapterOne", "Done");
  Load();
  game::PlayerController::Instance()->Death(game::DeathType::Butcher);
  // The restart is asked for twice. No must lead back to the death panel with nothing loaded; Yes
  // then loads the scene and wipes the ChapterOne setting written above.
  EXPECT_EQ(Play(R"(
    wait 2.2
    expect objects.RestartChapterButton.active == false
    press RestartGameButton
    expect ui.visible contains ExitPopup
    press ExitNo
    expect objects.ExitPopup.active == false
    expect ui.visible contains DeathPanel
    press RestartGameButton
    press ExitYes
    frames 2
    expect scenes contains Loading
    expect settings.ChapterOne absent
  )"),
            "");
}

TEST_F(GameUiTest, TheWinPanelRestartsAtTheChosenLevel) {
  engine::Prefs::SetInt("Hard", 1);
  Load();
  ui->ShownGameWin();
  // Normal was played and Hard is open: Insane stays locked, the marker is on Normal.
  auto marker = [](const char* button) { return GameObject::Find(button)->transform().GetChild(0)->gameObject().activeSelf(); };
  EXPECT_TRUE(marker("RestartNormalButton"));
  EXPECT_FALSE(marker("RestartHardButton"));
  EXPECT_FALSE(GameObject::Find("RestartInsaneButton")->GetComponent<engine::Button>()->interactable());
  // Choosing Hard stores Complexity 1 before the loading scene comes up.
  EXPECT_EQ(Play(R"(
    expect ui.visible contains WinPanel
    press RestartHardButton
    frames 2
    expect settings.Complexity == 1
    expect scenes contains Loading
  )"),
            "");
}

// The game screen and its options are gone behind the win panel: the panel itself leads back to the menu.
TEST_F(GameUiTest, TheWinPanelLeadsBackToTheMainMenu) {
  content::RegisterScenes();
  Load();
  ui->ShownGameWin();
  EXPECT_EQ(Play(R"(
    expect ui.visible contains WinPanel
    press WinMenuButton
    frames 3
    expect scenes contains MainMenu
  )"),
            "");
}

TEST_F(GameUiTest, TheFearWardStunsTheButcherForFiveSecondsOfGameTime) {
  Load();
  game::PlayerData::Instance()->SetFearWardCount(1);
  // The count was written straight into the player's data, so the HUD has to be told to show it.
  ui->UpdateFearWardCount();
  auto* enemy = game::EnemyController::Instance();
  // The six seconds under the pause popup are longer than the whole stun, so a timer on real time
  // would have ended there. After the resume 4.8 s still falls short of five, and 4.8 + 0.4 = 5.2
  // s is past it. The last press comes with no ward left and must neither take the count below
  // zero nor freeze the enemy again.
  EXPECT_EQ(Play(R"(
    press FearWardButton
    expect hud.fearWards == 0
    expect settings.FearWardUsed == 1
    expect enemy.frozen == true
    press OptionsButton
    wait 6
    expect enemy.frozen == true
    press PauseResume
    wait 4.8
    expect enemy.frozen == true
    wait 0.4
    expect enemy.frozen == false
    press FearWardButton
    expect hud.fearWards == 0
  )"),
            "");
  EXPECT_FALSE(enemy->IsFreezed());
}

TEST_F(GameUiTest, TheRefillPopupCountsDownInRealTimeAndStopsAtFive) {
  Load();
  // Four wards leave room for just one more, so the first refill reaches the limit of five and the
  // second meets it.
  game::PlayerData::Instance()->SetFearWardCount(4);
  EXPECT_EQ(Play("press FearWardRefill\nexpect timeScale == 0\nwait 1\n"), "");
  auto* get = GameObject::Find("FearWardGet")->GetComponent<engine::Button>();
  EXPECT_FALSE(get->interactable());
  // Here the script has to fail: one second into the countdown the button cannot be pressed yet.
  EXPECT_NE(Play("press FearWardGet\n"), "") << "the get button waits out its two minutes first";
  // With the second already waited, 120 more make 121 s, just past the two minutes. The countdown
  // then starts afresh, hence the next wait of 121 s. The second press leaves the count at five.
  EXPECT_EQ(Play(R"(
    wait 120
    expect objects.FearWardGet.active == true
    press FearWardGet
    expect hud.fearWards == 5
    wait 121
    press FearWardGet
    expect hud.fearWards == 5
    expect log contains "buy 6 with ads"
  )"),
            "");
  EXPECT_EQ(GameObject::Find("FearWardGet")->GetComponentInChildren<engine::Text>()->text, "MAX");
  EXPECT_EQ(Play("press FearWardClose\nexpect timeScale == 1\n"), "");
}

}  // namespace

namespace {

// The game level as the menus start it: once the player has woken (the opening cut-scene hides
// the screen), the HUD's options button opens the menus' options panel.
class GameLevelUiTest : public GameUiTest {};

TEST_F(GameLevelUiTest, TheOptionsButtonOpensTheOptionsPanelAndEscClosesIt) {
  content::RegisterScenes();
  engine::SceneManager::LoadScene("GameLevel");
  Frames(2);
  EXPECT_EQ(engine::Time::timeScale(), 0.0f) << "the level waits for the loading screen";
  // No loading screen runs in this test, so the test itself sets time going; the opening could not
  // play out otherwise.
  engine::Time::SetTimeScale(1.0f);
  // In the level the options button must open the options panel and leave the pause popup, which
  // the arena uses, inactive.
  EXPECT_EQ(Play(R"(
    wait until ui.visible contains GameScreen timeout 15
    press OptionsButton
    wait 1
    expect ui.visible contains Options
    expect objects.OptionsScreen.active == true
    expect objects.PausePopup.active == false
    expect timeScale == 0
    press OptionsBackButton
    expect ui.visible contains GameScreen
    expect objects.OptionsScreen.active == false
    expect timeScale == 1
  )"),
            "");
  // Esc opens it and Esc, taken by the panel, closes it again.
  engine::InputAxes::Set("Options", 1.0f);
  Frames(1);
  EXPECT_TRUE(game::UIController::Instance()->_optionsUIController->IsShown());
  // The axis is set anew for the second press; the one before was spent on opening the panel.
  engine::InputAxes::Set("Options", 1.0f);
  Frames(1);
  EXPECT_FALSE(game::UIController::Instance()->_optionsUIController->IsShown());
}

}  // namespace
