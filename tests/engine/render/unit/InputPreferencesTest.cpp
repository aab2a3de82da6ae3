// The player's device choices: sprint toggled by a press instead of held, and an inverted look.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/platform/DisplaySettings.h"
#include "engine/render/DesktopInput.h"

namespace {

using engine::DesktopInput;
using engine::InputPreferences;

SDL_Event Key(int scancode, bool down) {
  SDL_Event e{};
  e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
  e.key.keysym.scancode = static_cast<SDL_Scancode>(scancode);
  return e;
}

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
  in.Handle(Key(SDL_SCANCODE_LSHIFT, true));
  in.Handle(Key(SDL_SCANCODE_LSHIFT, false));
  EXPECT_NEAR(in.move().y, 1.0f, 1e-6f) << "released, still sprinting";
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
  motion.motion.yrel = -10;
  in.Handle(motion);
  const engine::Vector2 plain = in.look(1.0f / 60.0f);
  InputPreferences::SetInvertLook(true);
  const engine::Vector2 inverted = in.look(1.0f / 60.0f);
  EXPECT_GT(plain.y, 0.0f) << "the mouse pushed away looks up";
  EXPECT_FLOAT_EQ(inverted.y, -plain.y);
  EXPECT_FLOAT_EQ(inverted.x, plain.x);
}

}  // namespace
