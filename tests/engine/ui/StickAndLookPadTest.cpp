/*
 * Drives the on-screen stick and the look pad with simulated fingers and checks what the game
 * reads from them through the shared input axes. Pointer events go to the event system between
 * frames; the widgets turn them into axis values, and a probe component records the axes during
 * each frame's updates. Order matters: a probe has to exist before the frames it should record,
 * and events sent before a frame count in that frame. The last test writes the axes directly to
 * pin down how long a value lives and which writer wins.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/LookPad.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Reads axes during the frame's updates, where the game reads them.
class AxisProbe : public Component {
 public:
  void Update() override {
    // The order of the values has to match the fields of Seen, since they are filled in by
    // position.
    frames.push_back({InputAxes::Get("Horizontal"), InputAxes::Get("Vertical"), InputAxes::Get("H"),
                      InputAxes::Get("Y")});
  }
  struct Seen {
    float horizontal, vertical, h, y;
  };
  // One entry for each update, so the index counts frames since the probe was created.
  std::vector<Seen> frames;
};

// Writes an axis in its update; runs before the probe.
class EarlyWriter : public Component {
 public:
  float value = 0.0f;
  // The negative order puts this update ahead of the probe's, even when the writer is created
  // later.
  int ExecutionOrder() const override { return -10; }
  void Update() override { InputAxes::Set("H", value); }
};

class StickAndLookPadTest : public ui_test::UiTest {
 protected:
  // Makes a new probe on each call, so a test calls it once and keeps the reference.
  AxisProbe& Probe() { return *GameObject::Create("Probe")->AddComponent<AxisProbe>(); }
};

TEST_F(StickAndLookPadTest, StickDeflectionIsClampedAndResetOnRelease) {
  Canvas& canvas = MakeCanvas();
  // Half of the 200-unit box is the stick's full throw: 100 units from the centre (300, 300) mean
  // a deflection of 1.
  auto& stick = Box("MoveStick", canvas, {300, 300}, {200, 200});
  stick.gameObject().AddComponent<Image>();
  auto* joystick = stick.gameObject().AddComponent<Joystick>();
  auto& knob = RectTransform::Create("Knob", stick);
  joystick->SetHandle(&knob);
  int drags = 0;
  joystick->onDrag.Subscribe([&] { ++drags; });

  struct Case {
    Vector2 pointer;
    Vector2 expected;
  };
  events().PointerDown(0, {350, 300});
  // The press alone already deflects the stick: 50 of 100 units, with no move needed.
  EXPECT_NEAR(joystick->Value().x, 0.5f, 1e-5f);
  // The pointer at (600, 600) is 3 throws away on both axes. Clamping the length rather than each
  // axis keeps the direction and gives 0.707 on both, not (1, 1).
  for (const Case c : {Case{{300, 240}, {0.0f, -0.6f}}, Case{{500, 300}, {1.0f, 0.0f}},
                       Case{{600, 600}, {0.70710677f, 0.70710677f}}, Case{{300, 300}, {0.0f, 0.0f}}}) {
    events().PointerMove(0, c.pointer);
    EXPECT_NEAR(joystick->Value().x, c.expected.x, 1e-5f) << c.pointer.x << "," << c.pointer.y;
    EXPECT_NEAR(joystick->Value().y, c.expected.y, 1e-5f) << c.pointer.x << "," << c.pointer.y;
    EXPECT_LE(glm::length(joystick->Value()), 1.0f + 1e-6f);
  }
  // One for each move, including the one back to the centre; the initial press raises none.
  EXPECT_EQ(drags, 4);
  events().PointerMove(0, {600, 300});
  EXPECT_NEAR(knob.anchoredPosition.x, 100.0f, 1e-3f);  // the knob stops at the rim

  events().PointerUp(0, {600, 300});
  EXPECT_EQ(joystick->Value(), Vector2(0.0f));
  EXPECT_EQ(knob.anchoredPosition, Vector2(0.0f));

  // Hidden while held (the player hides): back to zero, and it stays there.
  events().PointerDown(0, {390, 300});
  // No pointer-up arrives here, so the reset has to come from the deactivation itself. Otherwise
  // the player would keep walking once the stick is shown again.
  stick.gameObject().SetActive(false);
  EXPECT_EQ(joystick->Value(), Vector2(0.0f));
  stick.gameObject().SetActive(true);
  EXPECT_EQ(joystick->Value(), Vector2(0.0f));
}

TEST_F(StickAndLookPadTest, StickFeedsMovementAxesEveryFrameItIsHeld) {
  Canvas& canvas = MakeCanvas();
  auto& stick = Box("MoveStick", canvas, {300, 300}, {200, 200});
  stick.gameObject().AddComponent<Image>();
  stick.gameObject().AddComponent<Joystick>();
  AxisProbe& probe = Probe();

  events().PointerDown(0, {300, 300});
  events().PointerMove(0, {300, 400});
  // No pointer event arrives during these two frames. Axis values last a single frame, so the
  // stick has to write its deflection again each time.
  Frames(2);
  events().PointerUp(0, {300, 400});
  Frames(1);
  // Stops the test before the indexing below could run past the end.
  ASSERT_EQ(probe.frames.size(), 3u);
  EXPECT_FLOAT_EQ(probe.frames[0].vertical, 1.0f);
  EXPECT_FLOAT_EQ(probe.frames[1].vertical, 1.0f);
  EXPECT_FLOAT_EQ(probe.frames[2].vertical, 0.0f);
}

TEST_F(StickAndLookPadTest, SecondFingerDoesNotTakeTheStickOver) {
  Canvas& canvas = MakeCanvas();
  auto& stick = Box("MoveStick", canvas, {300, 300}, {200, 200});
  stick.gameObject().AddComponent<Image>();
  auto* joystick = stick.gameObject().AddComponent<Joystick>();
  events().PointerDown(0, {350, 300});
  // Taken over, the stick would read -0.5 from this finger, and lifting it would reset the value
  // to zero.
  events().PointerDown(1, {250, 300});
  events().PointerUp(1, {250, 300});
  EXPECT_NEAR(joystick->Value().x, 0.5f, 1e-5f);
}

TEST_F(StickAndLookPadTest, LookPadFeedsFrameDeltasAndRestsAtZero) {
  Canvas& canvas = MakeCanvas();
  auto& area = Box("LookArea", canvas, {1400, 540}, {1000, 1080});
  area.gameObject().AddComponent<Image>();
  auto* pad = area.gameObject().AddComponent<LookPad>();
  AxisProbe& probe = Probe();

  events().PointerDown(0, {1400, 500});
  Frames(1);  // pressed, not moved
  events().PointerMove(0, {1410, 505});
  events().PointerMove(0, {1430, 495});
  Frames(1);  // both moves add up
  Frames(1);  // finger resting
  // The sensitivity doubles the last move: (1400 - 1430, 500 - 495) = (-30, 5) is read as (-60,
  // 10).
  pad->sensitivity = 2.0f;
  events().PointerMove(0, {1400, 500});
  events().PointerUp(0, {1400, 500});
  Frames(1);  // the last move before lifting still counts
  Frames(1);
  ASSERT_EQ(probe.frames.size(), 5u);
  // The second frame sums two moves, (10, 5) and (20, -10), into (30, -5).
  const float expectedH[] = {0.0f, 30.0f, 0.0f, -60.0f, 0.0f};
  const float expectedY[] = {0.0f, -5.0f, 0.0f, 10.0f, 0.0f};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_FLOAT_EQ(probe.frames[i].h, expectedH[i]) << "frame " << i;
    EXPECT_FLOAT_EQ(probe.frames[i].y, expectedY[i]) << "frame " << i;
  }
  EXPECT_FALSE(pad->isDragged());
}

TEST_F(StickAndLookPadTest, LookPadMeasuresInCanvasUnits) {
  Screen::SetSize(1280, 720);
  Canvas& canvas = MakeCanvas();
  auto& area = Box("LookArea", canvas, {1400, 540}, {1000, 1080});
  area.gameObject().AddComponent<Image>();
  area.gameObject().AddComponent<LookPad>();
  AxisProbe& probe = Probe();
  // Pointer events are in screen pixels; at two-thirds scale this is canvas point (1350, 450),
  // inside the area.
  events().PointerDown(0, {900, 300});
  events().PointerMove(0, {910, 300});  // 10 pixels are 15 canvas units at two-thirds scale
  Frames(1);
  ASSERT_EQ(probe.frames.size(), 1u);
  EXPECT_FLOAT_EQ(probe.frames[0].h, 15.0f);
}

TEST_F(StickAndLookPadTest, AxesLastOneFrameAndTheLargestMagnitudeWins) {
  AxisProbe& probe = Probe();
  InputAxes::Set("H", 0.3f);
  InputAxes::Set("H", -0.8f);
  InputAxes::Set("H", 0.0f);  // an idle source does not cancel a busy one
  EXPECT_FLOAT_EQ(InputAxes::Get("H"), -0.8f);
  EXPECT_FLOAT_EQ(InputAxes::Get("Unknown"), 0.0f);
  Frames(2);
  ASSERT_EQ(probe.frames.size(), 2u);
  EXPECT_FLOAT_EQ(probe.frames[0].h, -0.8f);  // written between frames: read in the next one
  EXPECT_FLOAT_EQ(probe.frames[1].h, 0.0f);   // and gone after it

  auto* writer = GameObject::Create("Writer")->AddComponent<EarlyWriter>();
  writer->value = 0.5f;
  InputAxes::Set("H", 0.2f);
  Frames(1);
  // The value set between frames (0.2) and the one written during the frame (0.5) compete, and the
  // larger is read.
  EXPECT_FLOAT_EQ(probe.frames[2].h, 0.5f);
}

}  // namespace
