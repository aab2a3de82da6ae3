#pragma once
// Every scene this build can load, registered by name with its builder.
namespace content {

void RegisterScenes();

}  // namespace content
