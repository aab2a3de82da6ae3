/*
 * Passes the input gathered for a drawn frame on to the UI's event system and the named input
 * axes, just before an engine step.
 */
#include "app/WindowInput.h"

#ifdef FIVELOCKS_HAS_WINDOW
#include "engine/render/InputMap.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputAxes.h"
#include "engine/ui/InputDevice.h"

namespace app {

void FeedInput(const engine::DesktopInput& input, bool presses, float lookSeconds) {
  // RunWindowed calls BeginFrame only after the frame's last step, so the later steps still see
  // the same pointers and actions; without this test one click would be sent again for each step.
  if (presses) {
    engine::EventSystem& events = engine::EventSystem::Current();
    for (const engine::PointerEvent& p : input.pointers()) {
      const int id = static_cast<int>(p.id);
      switch (p.kind) {
        case engine::PointerEvent::Kind::Down: events.PointerDown(id, p.position); break;
        case engine::PointerEvent::Kind::Move: events.PointerMove(id, p.position); break;
        case engine::PointerEvent::Kind::Up: events.PointerUp(id, p.position); break;
      }
    }
    for (engine::InputAction action : input.actions()) engine::InputAxes::Set(engine::InputActionName(action), 1.0f);
    if (input.anyPress()) engine::InputAxes::Set("AnyKey", 1.0f);
  }
  // Prompts name the keys of the device in hand.
  engine::InputDevice::SetLastUsed(static_cast<engine::InputDeviceKind>(input.lastDevice()));
  const engine::Vector2 move = input.move();
  engine::InputAxes::Set("Horizontal", move.x);
  engine::InputAxes::Set("Vertical", move.y);
  // With three steps in a frame, lookSeconds is 3/60 = 0.05 s, the same before each of them.
  const engine::Vector2 look = input.look(lookSeconds);
  engine::InputAxes::Set("H", look.x);
  engine::InputAxes::Set("Y", look.y);
}

}  // namespace app
#endif
