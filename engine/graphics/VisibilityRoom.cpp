#include "engine/graphics/VisibilityRoom.h"

#include "engine/core/Transform.h"
#include "engine/graphics/GraphicsWorld.h"

namespace engine {

Mesh::Bounds VisibilityRoom::worldBounds() const {
  return Mesh::TransformBounds({center - size * 0.5f, center + size * 0.5f}, transform().localToWorldMatrix());
}

void VisibilityRoom::OnEnable() { GraphicsWorld::Add(GraphicsWorld::Current().rooms_, this); }
void VisibilityRoom::OnDisable() { GraphicsWorld::Remove(GraphicsWorld::Current().rooms_, this); }

Mesh::Bounds VisibilityPortal::worldBounds() const {
  return Mesh::TransformBounds({center - size * 0.5f, center + size * 0.5f}, transform().localToWorldMatrix());
}

VisibilityRoom* VisibilityPortal::Other(const VisibilityRoom* from) const {
  if (roomA.get() == from) return roomB.get();
  if (roomB.get() == from) return roomA.get();
  return nullptr;
}

void VisibilityPortal::OnEnable() { GraphicsWorld::Add(GraphicsWorld::Current().portals_, this); }
void VisibilityPortal::OnDisable() { GraphicsWorld::Remove(GraphicsWorld::Current().portals_, this); }

}  // namespace engine
