/*
 * Gives the current GraphicsWorld's settings by reference, so edits change them directly.
 */
#include "engine/graphics/RenderSettings.h"

#include "engine/graphics/GraphicsWorld.h"

namespace engine {

RenderSettings& RenderSettings::Current() { return GraphicsWorld::Current().settings(); }

}  // namespace engine
