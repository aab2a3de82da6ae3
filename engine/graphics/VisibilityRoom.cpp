/*
 * Places room and portal boxes in world space through their object's transform, and keeps both
 * kinds of component listed in the current GraphicsWorld only between OnEnable and OnDisable.
 */
#include "engine/graphics/VisibilityRoom.h"

#include "engine/core/Transform.h"
#include "engine/graphics/GraphicsWorld.h"

namespace engine {

Mesh::Bounds VisibilityRoom::worldBounds() const {
  // Centre and full size become min and max corners: size 4 around centre 1 spans -1 to 3.
  return Mesh::TransformBounds({center - size * 0.5f, center + size * 0.5f}, transform().localToWorldMatrix());
}

void VisibilityRoom::WorldWalls(std::vector<Mesh::Bounds>& out) const {
  const Matrix4& m = transform().localToWorldMatrix();
  // Appends without clearing, so one list can gather several rooms' walls.
  for (const Mesh::Bounds& w : walls) out.push_back(Mesh::TransformBounds(w, m));
}

void VisibilityRoom::OnEnable() { GraphicsWorld::Add(GraphicsWorld::Current().rooms_, this); }
void VisibilityRoom::OnDisable() { GraphicsWorld::Remove(GraphicsWorld::Current().rooms_, this); }

Mesh::Bounds VisibilityPortal::worldBounds() const {
  return Mesh::TransformBounds({center - size * 0.5f, center + size * 0.5f}, transform().localToWorldMatrix());
}


void VisibilityPortal::OnEnable() { GraphicsWorld::Add(GraphicsWorld::Current().portals_, this); }
void VisibilityPortal::OnDisable() { GraphicsWorld::Remove(GraphicsWorld::Current().portals_, this); }

}  // namespace engine
