#pragma once
// A lit room that shows every imported model and the Butcher side by side, for looking the art
// over in the window (`--scene Showroom`) and for screenshots of it. Nothing here is played.
#include <filesystem>

#include "engine/core/Scene.h"

namespace content {

inline constexpr const char* kShowroomScene = "Showroom";

// Fills `scene` with the room, the models found in `assetDirectory`/models (in name order, in
// rows), the Butcher in the middle, lights and a camera.
void BuildShowroom(engine::Scene& scene, const std::filesystem::path& assetDirectory);
void RegisterShowroom(const std::filesystem::path& assetDirectory);

}  // namespace content
