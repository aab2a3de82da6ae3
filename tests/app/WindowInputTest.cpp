// The window's action keys reach the HUD's buttons: the key goes through the device input and the
// frame feed the window uses, and the game answers as it does a finger on the button.
#ifdef FIVELOCKS_HAS_WINDOW
#include <SDL.h>
#include <gtest/gtest.h>

#include "app/HeadlessLoop.h"
#include "app/WindowInput.h"
#include "content/PlayableArena.h"
#include "content/TestArena.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/DesktopInput.h"
#include "game/enemy/EnemyController.h"
#include "game/player/PlayerController.h"
#include "game/ui/UIController.h"

#include <algorithm>
#include "tests/support/GameSceneFixture.h"

namespace {

using engine::Vector3;

// Loads the playable arena for each test and drives it by key events alone once the player is in
// place. The enemy is deactivated so that it cannot interfere while a test steps through frames.
class WindowInputTest : public testing_support::GameSceneTest {
 protected:
  void SetUp() override {
    GameSceneTest::SetUp();
    content::RegisterPlayableArena();
    engine::SceneManager::LoadScene(content::kPlayableArenaScene);
    Frames(1);
    player = game::PlayerController::Instance();
    ASSERT_NE(player, nullptr);
    game::EnemyController::Instance()->Deactivate();
  }

  // One frame as the window runs it, with `scancode` pressed (and released) before it.
  void Press(SDL_Scancode scancode) {
    // Both events arrive before the frame runs, so a tap shorter than one frame must still count
    // as a press.
    for (Uint32 type : {SDL_KEYDOWN, SDL_KEYUP}) {
      SDL_Event e{};
      e.type = type;
      e.key.keysym.scancode = scancode;
      input.Handle(e);
    }
    Step();
  }
  // The order matters: events handled since the last BeginFrame are fed to the game, the tick acts
  // on them, and only then does BeginFrame start collecting for the next frame. Feed and tick
  // share one step length.
  void Step() {
    app::FeedInput(input, /*presses=*/true, app::kHeadlessStep);
    engine().Tick(app::kHeadlessStep);
    input.BeginFrame();
  }

  engine::DesktopInput input;
  game::PlayerController* player = nullptr;
};

TEST_F(WindowInputTest, ActionKeysPressTheHudsButtons) {
  const float g = content::TestArena::kGroundY;
  engine::GameObject* lamp = engine::GameObject::Find("LampPickUp");
  ASSERT_NE(lamp, nullptr);
  player->Movement()->Teleport({5.3f, g + 1.0f, 1.9f}, engine::Quat::identity);
  Frames(2);
  const Vector3 target = lamp->transform().position();
  // The body's target takes the player's own height, so the body turns without tilting; the camera
  // then aims at the lamp itself, up or down as needed.
  player->transform().LookAt({target.x, player->transform().position().y, target.z});
  player->CameraObject()->transform().LookAt(target);

  Press(SDL_SCANCODE_F);
  // The same key works further down once the lamp is taken, so this shows that the missing lamp is
  // what stops it.
  EXPECT_FALSE(player->LampActivated()) << "no lamp yet: its button is hidden and the key does nothing";

  Press(SDL_SCANCODE_E);
  EXPECT_TRUE(player->LampFound) << "E takes the lamp from the table";
  // LampFound is set within the frame of the press, but the object in the scene is given 30 frames
  // to disappear.
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_FALSE(lamp->activeSelf());

  Press(SDL_SCANCODE_F);
  EXPECT_TRUE(player->LampActivated()) << "F lights it";
  Press(SDL_SCANCODE_F);
  EXPECT_FALSE(player->LampActivated()) << "and puts it out";

  // Asks the UI afresh on each call, so it reflects the frame just run.
  auto shown = [](const char* panel) {
    const auto panels = game::UIController::Instance()->VisiblePanels();
    return std::find(panels.begin(), panels.end(), panel) != panels.end();
  };
  Press(SDL_SCANCODE_J);
  EXPECT_TRUE(shown("TaskList")) << "J opens the journal";
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_FALSE(shown("TaskList")) << "Esc closes the journal, and only that";
  EXPECT_FALSE(shown("Options"));
  Press(SDL_SCANCODE_ESCAPE);
  EXPECT_TRUE(shown("Options")) << "Esc opens the pause";
  // Game time stands still from here, yet the menu must go on answering keys.
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // The focus goes to the first button, Resume; Enter presses it.
  Press(SDL_SCANCODE_DOWN);
  Press(SDL_SCANCODE_RETURN);
  EXPECT_FALSE(shown("Options")) << "the arrows and Enter reach the pause's buttons";
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
#endif
