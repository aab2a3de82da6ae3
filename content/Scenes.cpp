#include "content/Scenes.h"

#include "content/TestArena.h"

namespace content {

void RegisterScenes() { RegisterTestArena(); }

}  // namespace content
