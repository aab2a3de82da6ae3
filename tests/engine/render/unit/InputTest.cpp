/*
 * Checks how raw SDL input becomes game input, first through the free mapping functions and then
 * through DesktopInput, which is fed hand-built SDL events. Keys, buttons, sticks, mouse and
 * fingers come out as a move vector, a look rate, a list of actions and a list of pointers. Events
 * go in through Handle, and BeginFrame marks the frame boundary: it empties the actions and the
 * mouse motion but keeps the keys that are still held.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/DesktopInput.h"
#include "engine/render/InputMap.h"

using namespace engine;

namespace {

TEST(InputMapTest, KeysAndButtonsMapToTheirActions) {
  struct Case {
    int scancode;
    std::optional<InputAction> action;
  };
  // W and Up answer nothing here because walking keys go through MoveKeyFor, which in turn answers
  // nothing for E.
  for (const Case& c : {Case{SDL_SCANCODE_E, InputAction::Interact}, Case{SDL_SCANCODE_F, InputAction::Lamp},
                        Case{SDL_SCANCODE_J, InputAction::Journal}, Case{SDL_SCANCODE_TAB, InputAction::Journal},
                        Case{SDL_SCANCODE_ESCAPE, InputAction::Options}, Case{SDL_SCANCODE_F11, InputAction::FullScreen},
                        Case{SDL_SCANCODE_F12, InputAction::Screenshot}, Case{SDL_SCANCODE_F5, InputAction::Reload},
                        Case{SDL_SCANCODE_Q, InputAction::FearWard}, Case{SDL_SCANCODE_I, InputAction::Inventory},
                        Case{SDL_SCANCODE_W, std::nullopt}, Case{SDL_SCANCODE_UP, std::nullopt}})
    EXPECT_EQ(ActionForKey(c.scancode), c.action) << SDL_GetScancodeName(static_cast<SDL_Scancode>(c.scancode));

  EXPECT_EQ(MoveKeyFor(SDL_SCANCODE_W), MoveKey::Forward);
  EXPECT_EQ(MoveKeyFor(SDL_SCANCODE_UP), MoveKey::Forward);
  EXPECT_EQ(MoveKeyFor(SDL_SCANCODE_A), MoveKey::Left);
  EXPECT_EQ(MoveKeyFor(SDL_SCANCODE_RIGHT), MoveKey::Right);
  EXPECT_EQ(MoveKeyFor(SDL_SCANCODE_S), MoveKey::Back);
  EXPECT_EQ(MoveKeyFor(SDL_SCANCODE_RSHIFT), MoveKey::Sprint);
  EXPECT_EQ(MoveKeyFor(SDL_SCANCODE_E), std::nullopt);

  EXPECT_EQ(ActionForControllerButton(SDL_CONTROLLER_BUTTON_A), InputAction::Interact);
  EXPECT_EQ(ActionForControllerButton(SDL_CONTROLLER_BUTTON_Y), InputAction::Lamp);
  EXPECT_EQ(ActionForControllerButton(SDL_CONTROLLER_BUTTON_START), InputAction::Options);
  EXPECT_EQ(ActionForControllerButton(SDL_CONTROLLER_BUTTON_B), InputAction::FearWard);
  EXPECT_EQ(ActionForControllerButton(SDL_CONTROLLER_BUTTON_LEFTSHOULDER), InputAction::Inventory);
  EXPECT_EQ(ActionForControllerButton(SDL_CONTROLLER_BUTTON_DPAD_UP), std::nullopt);

  // The focus of a covering panel: the arrows walk too, the pad's A interacts too.
  EXPECT_EQ(NavigationForKey(SDL_SCANCODE_UP), InputAction::NavigateUp);
  EXPECT_EQ(NavigationForKey(SDL_SCANCODE_RETURN), InputAction::Submit);
  EXPECT_EQ(NavigationForKey(SDL_SCANCODE_E), std::nullopt);
  EXPECT_EQ(NavigationForControllerButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT), InputAction::NavigateLeft);
  // A also maps to Interact above, so one press yields two actions, as ControllerSticksMoveAndLook
  // checks.
  EXPECT_EQ(NavigationForControllerButton(SDL_CONTROLLER_BUTTON_A), InputAction::Submit);
}

// The flags are forward, back, left, right and sprint, in that order. Positive y is forward and
// positive x is right.
TEST(InputMapTest, KeyMovementWalksAndSprintsAtFullDeflection) {
  EXPECT_EQ(MoveFromKeys(false, false, false, false, true), Vector2(0.0f)) << "shift alone does not move";
  EXPECT_EQ(MoveFromKeys(true, true, false, false, false), Vector2(0.0f)) << "opposite keys cancel";
  EXPECT_NEAR(MoveFromKeys(true, false, false, false, false).y, kWalkDeflection, 1e-6f);
  EXPECT_NEAR(MoveFromKeys(true, false, false, false, true).y, 1.0f, 1e-6f);
  // Forward and right together would be (1, 1), about 1.41 long, so the sum has to be brought back
  // to length 1.
  const Vector2 diagonal = MoveFromKeys(true, false, false, true, true);
  EXPECT_NEAR(glm::length(diagonal), 1.0f, 1e-5f) << "diagonals are no faster";
  EXPECT_GT(diagonal.x, 0.0f);
  EXPECT_LT(MoveFromKeys(false, true, true, false, false).x, 0.0f);
}

TEST(InputMapTest, StickHasADeadZoneAndReachesFullDeflection) {
  // 3000 of 32767 is about 0.09 on each axis, inside the dead zone, so a resting stick that reads
  // slightly off centre does not creep.
  EXPECT_EQ(StickFromAxes(3000, -3000), Vector2(0.0f));
  // SDL's y axis grows downwards, hence the change of sign.
  EXPECT_NEAR(StickFromAxes(0, -32768).y, 1.0f, 1e-5f) << "stick pushed away is forward";
  EXPECT_NEAR(StickFromAxes(32767, 0).x, 1.0f, 1e-5f);
  EXPECT_NEAR(glm::length(StickFromAxes(32767, 32767)), 1.0f, 1e-5f) << "corners clamp to the circle";
  // With a dead zone of 0.2 the rest is stretched to the full range: (0.6 - 0.2) / (1 - 0.2) =
  // 0.5, negative because the stick is pulled back.
  const float half = StickFromAxes(0, 19660).y;  // 0.6 of the way: halfway past the dead zone
  EXPECT_NEAR(half, -0.5f, 1e-3f);
}

SDL_Event Key(int scancode, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  return e;
}

TEST(DesktopInputTest, HeldKeysMoveAndPressesComeOncePerFrame) {
  DesktopInput in;
  in.Handle(Key(SDL_SCANCODE_W, true));
  in.Handle(Key(SDL_SCANCODE_LSHIFT, true));
  in.Handle(Key(SDL_SCANCODE_E, true));
  SDL_Event repeat = Key(SDL_SCANCODE_E, true);
  // SDL marks the key-down events of a held key with a non-zero repeat; counted as presses, they
  // would make holding E interact again and again.
  repeat.key.repeat = 1;
  in.Handle(repeat);
  EXPECT_NEAR(in.move().y, 1.0f, 1e-6f);
  EXPECT_EQ(in.actions(), std::vector<InputAction>{InputAction::Interact}) << "key repeat does not press again";
  in.BeginFrame();
  EXPECT_TRUE(in.actions().empty());
  EXPECT_NEAR(in.move().y, 1.0f, 1e-6f) << "held keys stay held across frames";
  in.Handle(Key(SDL_SCANCODE_LSHIFT, false));
  EXPECT_NEAR(in.move().y, kWalkDeflection, 1e-6f);
}

TEST(DesktopInputTest, MouseAndFingersBecomePointersAndRightDragLooks) {
  DesktopInput in;
  // Pointer positions depend on this size: mouse y is flipped with it (720 - 700 = 20), and finger
  // positions, which SDL gives as fractions of the window, are scaled by it (0.75 * 1280 = 960,
  // and 0.75 * 720 = 540 after the flip).
  in.SetWindowSize(1280, 720);
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 700;
  in.Handle(down);
  SDL_Event mirrored = down;
  // SDL also reports a touch as a mouse event with this id, so counting it would give one finger
  // two pointers.
  mirrored.button.which = SDL_TOUCH_MOUSEID;
  in.Handle(mirrored);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 3;
  finger.tfinger.x = 0.75f;
  finger.tfinger.y = 0.25f;
  in.Handle(finger);
  ASSERT_EQ(in.pointers().size(), 2u) << "a touch's mouse copy is ignored";
  EXPECT_EQ(in.pointers()[0].id, DesktopInput::kMousePointer);
  EXPECT_EQ(in.pointers()[0].position, Vector2(100.0f, 20.0f)) << "pointer y runs up from the bottom";
  EXPECT_EQ(in.pointers()[1].id, 3);
  EXPECT_EQ(in.pointers()[1].position, Vector2(960.0f, 540.0f));

  // Moving the mouse without the right button drags the pointer; with it, it looks.
  SDL_Event right{};
  right.type = SDL_MOUSEBUTTONDOWN;
  right.button.button = SDL_BUTTON_RIGHT;
  in.Handle(right);
  EXPECT_TRUE(in.wantsRelativeMouse());
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 10;
  motion.motion.yrel = -5;
  in.Handle(motion);
  const Vector2 look = in.look(1.0f / 60.0f);
  EXPECT_GT(look.x, 0.0f) << "mouse right turns right (\"H\" > 0)";
  EXPECT_GT(look.y, 0.0f) << "mouse up looks up (\"Y\" > 0)";
  // The look is a rate, not a distance: 10 pixels within 1/60 s count as 600 pixels a second
  // before the per-pixel factor.
  EXPECT_NEAR(look.x, 10.0f * kMouseLookPerPixel * 60.0f, 1e-3f);
  in.BeginFrame();
  EXPECT_EQ(in.look(1.0f / 60.0f), Vector2(0.0f)) << "no motion, no look";
}

TEST(DesktopInputTest, ControllerSticksMoveAndLook) {
  DesktopInput in;
  SDL_Event axis{};
  axis.type = SDL_CONTROLLERAXISMOTION;
  axis.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
  // About 0.61 of the way forward, past the dead zone but short of the rim, so the stick click
  // below has something to raise to 1.
  axis.caxis.value = -20000;
  in.Handle(axis);
  const float partial = in.move().y;
  EXPECT_GT(partial, 0.3f);
  EXPECT_LT(partial, 1.0f);
  SDL_Event l3{};
  l3.type = SDL_CONTROLLERBUTTONDOWN;
  l3.cbutton.button = SDL_CONTROLLER_BUTTON_LEFTSTICK;
  in.Handle(l3);
  EXPECT_NEAR(in.move().y, 1.0f, 1e-5f) << "clicking the stick sprints";
  axis.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTX;
  axis.caxis.value = 32767;
  in.Handle(axis);
  // A held stick already stands for a rate, so unlike mouse motion its value is not divided by the
  // frame time.
  EXPECT_NEAR(in.look(1.0f / 60.0f).x, kStickLook, 1e-3f);
  SDL_Event a{};
  a.type = SDL_CONTROLLERBUTTONDOWN;
  a.cbutton.button = SDL_CONTROLLER_BUTTON_A;
  in.Handle(a);
  EXPECT_EQ(in.actions(), (std::vector<InputAction>{InputAction::Interact, InputAction::Submit}))
      << "A interacts, and presses the focused button of a covering panel";
  EXPECT_EQ(in.lastDevice(), 1);
}

}  // namespace
