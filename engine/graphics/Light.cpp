#include "engine/graphics/Light.h"

#include "engine/graphics/GraphicsWorld.h"

namespace engine {

void Light::OnEnable() { GraphicsWorld::Add(GraphicsWorld::Current().lights_, this); }
void Light::OnDisable() { GraphicsWorld::Remove(GraphicsWorld::Current().lights_, this); }

}  // namespace engine
