#pragma once
// The frame loop with a window: real-time frames, input from the keyboard, mouse, touch and game
// controllers, the world and the UI drawn every frame, sound through the device.
#include <ostream>

#include "app/Options.h"
#include "app/Startup.h"

namespace app {

// Runs until the window is closed, a quit is requested or --frames is reached; with --screenshot
// saves the last frame and ends. Answers the exit status: 0; 1 when no window could be opened or
// the screenshot could not be written; 2 for an unknown scene.
int RunWindowed(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err);

// Plays --script in a window: the same fixed steps and input paths as headless, every frame
// drawn; `screenshot FILE` saves the current frame.
int RunScriptWindowed(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err);

// Whether this build can open a window at all.
bool WindowSupported();

}  // namespace app
