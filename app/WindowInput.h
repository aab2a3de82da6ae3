#pragma once
// What the window's devices did, handed to the game before a step: pointers to the UI's event
// system, the movement stick to "Horizontal"/"Vertical", the look to "H"/"Y", and each game action
// as a one-frame axis of its name ("Interact", "Lamp", "Journal", "Options"), which the HUD's
// buttons answer; "AnyKey" when any key or controller button went down. Only in builds with a
// window.
#ifdef FIVELOCKS_HAS_WINDOW
#include "engine/render/DesktopInput.h"

namespace app {

// One drawn frame may run several game steps (or none): the held stick and look are fed before
// every step, the presses (pointers and actions) before the first one only. `lookSeconds` is the
// game time the frame's mouse motion is spread over, so that the view turns as far as the mouse
// moved however many steps run.
void FeedInput(const engine::DesktopInput& input, bool presses, float lookSeconds);

}  // namespace app
#endif
