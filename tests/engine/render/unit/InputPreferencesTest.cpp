// The player's device choices: sprint toggled by a press instead of held, and an inverted look.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/DisplaySettings.h"
#include "engine/platform/InputBindings.h"
#include "engine/render/DesktopInput.h"
#include "engine/render/InputMap.h"

namespace {

using engine::DesktopInput;
using engine::InputPreferences;

// The event is zeroed first, so the repeat field is 0 and the result counts as a fresh press or
// release. A test that wants a held key's auto-repeat must set that field itself.
SDL_Event Key(int scancode, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  return e;
}

// The preferences are set through static calls, not on a DesktopInput, so they outlive the input
// object each test creates. Resetting both to false here keeps one test's choice out of the next,
// even when an assertion has failed.
struct Preferences : ::testing::Test {
  void TearDown() override {
    InputPreferences::SetSprintToggles(false);
    InputPreferences::SetInvertLook(false);
  }
};

TEST_F(Preferences, AToggledSprintStaysOnAfterItsKeyIsReleasedUntilItIsPressedAgain) {
  InputPreferences::SetSprintToggles(true);
  DesktopInput in;
  in.Handle(Key(SDL_SCANCODE_W, true));
  EXPECT_NEAR(in.move().y, engine::kWalkDeflection, 1e-6f);
  // W stays down throughout, so move().y shows the sprint state alone: kWalkDeflection when
  // walking, 1 when sprinting.
  in.Handle(Key(SDL_SCANCODE_LSHIFT, true));
  in.Handle(Key(SDL_SCANCODE_LSHIFT, false));
  EXPECT_NEAR(in.move().y, 1.0f, 1e-6f) << "released, still sprinting";
  // This copy differs from a real press only in its repeat flag. It is sent after the second real
  // press has turned sprint off; if it counted as a press, sprint would flip back on and move().y
  // would read 1.
  SDL_Event repeat = Key(SDL_SCANCODE_LSHIFT, true);
  repeat.key.repeat = 1;
  in.Handle(Key(SDL_SCANCODE_LSHIFT, true));
  in.Handle(repeat);
  EXPECT_NEAR(in.move().y, engine::kWalkDeflection, 1e-6f) << "the second press stops it; key repeat does not";
}

TEST_F(Preferences, AnInvertedLookTurnsTheMouseUpsideDownButNotSideways) {
  DesktopInput in;
  SDL_Event right{};
  right.type = SDL_MOUSEBUTTONDOWN;
  right.button.button = SDL_BUTTON_RIGHT;
  in.Handle(right);
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.xrel = 10;
  // SDL's y grows downwards, so a negative yrel is the mouse moving away from the player, and the
  // plain look has to flip the sign once to come out positive.
  motion.motion.yrel = -10;
  in.Handle(motion);
  const engine::Vector2 plain = in.look(1.0f / 60.0f);
  InputPreferences::SetInvertLook(true);
  // No new motion is sent between the two reads, so both must see the same movement, and the
  // preference must take effect when look() is called rather than when the event was handled.
  const engine::Vector2 inverted = in.look(1.0f / 60.0f);
  EXPECT_GT(plain.y, 0.0f) << "the mouse pushed away looks up";
  EXPECT_FLOAT_EQ(inverted.y, -plain.y);
  EXPECT_FLOAT_EQ(inverted.x, plain.x);
}

}  // namespace

namespace {

// Cancelling the capture matters as much as the reset: the callbacks below hold a reference to a
// test's local variable, which is gone once the test returns.
struct Bindings : ::testing::Test {
  void TearDown() override {
    engine::InputBindings::Reset();
    engine::InputBindings::CancelCapture();
  }
};

TEST_F(Bindings, ARepointedActionAnswersOnlyToItsNewKeyAndATakenKeyIsSwapped) {
  using engine::BindableAction;
  using engine::BindingDevice;
  EXPECT_EQ(engine::ActionForKey(SDL_SCANCODE_E), engine::InputAction::Interact);
  engine::InputBindings::Bind(BindableAction::Interact, BindingDevice::Keyboard, SDL_SCANCODE_G);
  EXPECT_EQ(engine::ActionForKey(SDL_SCANCODE_G), engine::InputAction::Interact);
  EXPECT_FALSE(engine::ActionForKey(SDL_SCANCODE_E)) << "the old key does nothing now";

  // The lamp's F given to interacting: the lamp takes G in exchange.
  const auto swapped = engine::InputBindings::Bind(BindableAction::Interact, BindingDevice::Keyboard, SDL_SCANCODE_F);
  // Bind returns the action that lost its key. Interact went from E to G to F, so the lamp
  // receives G, the key Interact held just before, and not the default E.
  EXPECT_EQ(swapped, BindableAction::Lamp);
  EXPECT_EQ(engine::ActionForKey(SDL_SCANCODE_F), engine::InputAction::Interact);
  EXPECT_EQ(engine::ActionForKey(SDL_SCANCODE_G), engine::InputAction::Lamp);

  // Walking keys: forward on I; W from then on does nothing, the arrow too.
  engine::InputBindings::Bind(BindableAction::Forward, BindingDevice::Keyboard, SDL_SCANCODE_I);
  EXPECT_EQ(engine::MoveKeyFor(SDL_SCANCODE_I), engine::MoveKey::Forward);
  EXPECT_FALSE(engine::ActionForKey(SDL_SCANCODE_I)) << "the items' key gives way to the player's binding";
  EXPECT_FALSE(engine::MoveKeyFor(SDL_SCANCODE_W));
  // Forward starts with two keys, W and Up, and a single Bind clears both.
  EXPECT_FALSE(engine::MoveKeyFor(SDL_SCANCODE_UP));

  // Esc and Start stay the way back.
  EXPECT_FALSE(engine::InputBindings::Bind(BindableAction::Lamp, BindingDevice::Keyboard, SDL_SCANCODE_ESCAPE));
  EXPECT_EQ(engine::ActionForKey(SDL_SCANCODE_ESCAPE), engine::InputAction::Options);
  engine::InputBindings::Bind(BindableAction::Sprint, BindingDevice::Pad, SDL_CONTROLLER_BUTTON_RIGHTSHOULDER);
  EXPECT_TRUE(engine::IsSprintControllerButton(SDL_CONTROLLER_BUTTON_RIGHTSHOULDER));
  EXPECT_FALSE(engine::IsSprintControllerButton(SDL_CONTROLLER_BUTTON_LEFTSTICK));
}

TEST_F(Bindings, AKeyPressedWhileWaitingIsBoundNotPressedAndEscGivesUp) {
  DesktopInput in;
  // No SDL scancode is negative, so a value still at -1 would show that the callback never ran.
  int bound = -1;
  engine::InputBindings::Capture(engine::BindingDevice::Keyboard, [&](int code) { bound = code; });
  in.Handle(Key(SDL_SCANCODE_K, true));
  EXPECT_EQ(bound, SDL_SCANCODE_K);
  EXPECT_TRUE(in.actions().empty());
  EXPECT_FALSE(in.anyPress());
  engine::InputBindings::Capture(engine::BindingDevice::Keyboard, [&](int code) { bound = code; });
  in.Handle(Key(SDL_SCANCODE_ESCAPE, true));
  // The value is left over from the first capture, which shows that Escape ended the wait without
  // calling the second callback.
  EXPECT_EQ(bound, SDL_SCANCODE_K);
  EXPECT_FALSE(engine::InputBindings::capturing(engine::BindingDevice::Keyboard));
  EXPECT_TRUE(in.actions().empty()) << "the Esc that gave up opens nothing";
  EXPECT_EQ(engine::KeyOrButtonName(engine::BindingDevice::Keyboard, SDL_SCANCODE_LSHIFT), "Left Shift");
  EXPECT_EQ(engine::KeyOrButtonName(engine::BindingDevice::Pad, SDL_CONTROLLER_BUTTON_START), "Start");
}

}  // namespace
