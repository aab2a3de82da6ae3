// A vibration request rumbles a pad that can rumble, and nothing else: tried on SDL's virtual
// game controllers, with and without a rumble motor.
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/render/DesktopInput.h"

namespace {

struct Motor {
  int calls = 0;
  Uint16 low = 0;
};

int SDLCALL RumbleInto(void* userdata, Uint16 low, Uint16) {
  auto* motor = static_cast<Motor*>(userdata);
  ++motor->calls;
  motor->low = low;
  return 0;
}

// A virtual pad, connected to the input as the window would connect it.
int Attach(engine::DesktopInput& input, Motor* motor) {
  SDL_VirtualJoystickDesc desc{};
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
  desc.naxes = SDL_CONTROLLER_AXIS_MAX;
  desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
  desc.name = "Test pad";
  if (motor) {
    desc.userdata = motor;
    desc.Rumble = RumbleInto;
  }
  const int index = SDL_JoystickAttachVirtualEx(&desc);
  if (index < 0) return index;
  SDL_Event added{};
  added.type = SDL_CONTROLLERDEVICEADDED;
  added.cdevice.which = index;
  input.Handle(added);
  return index;
}

class RumbleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (SDL_Init(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << "no game controller support: " << SDL_GetError();
  }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }
};

TEST_F(RumbleTest, APadWithAMotorRumblesAndOneWithoutIsLeftAlone) {
  engine::DesktopInput input;
  EXPECT_EQ(input.Rumble(), 0) << "no pad, nothing to rumble";

  Motor motor;
  ASSERT_GE(Attach(input, &motor), 0) << SDL_GetError();
  ASSERT_GE(Attach(input, nullptr), 0) << SDL_GetError();
  EXPECT_EQ(input.Rumble(0.5f, 300), 1);
  EXPECT_EQ(motor.calls, 1);
  EXPECT_NEAR(motor.low, 32767, 1);
}

}  // namespace
