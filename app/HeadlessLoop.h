#pragma once
// The frame loop without a window: fixed steps of 1/60 s of real time.
#include <optional>
#include <ostream>

#include "app/Options.h"
#include "app/Startup.h"

namespace app {

inline constexpr float kHeadlessStep = 1.0f / 60.0f;

// Asks for the chosen scene (--scene, else the first scene of the content when registered). Answers the exit status to
// stop with (2 for an unknown scene), 0 when there is nothing to play, or nothing to go on.
std::optional<int> LoadStartScene(const Options& options, std::ostream& out, std::ostream& err);

// Starts the chosen scene and runs frames until --frames is reached or a quit is requested (by
// the game, or by SIGINT/SIGTERM). Answers the process's exit status: 0, or 2 for an unknown scene.
int RunHeadless(Runtime& runtime, const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app
