/*
 * Turns the door's passable state into blocked flags on the polygons that Bind hands over; the
 * mesh is held weakly, so once it is gone switching does nothing.
 */
#include "engine/nav/NavDoorway.h"

#include "engine/core/Transform.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshData.h"

namespace engine {

// The mesh and polygons are not copied, so a copy switches no floor until its own Bind.
NavDoorway::NavDoorway(const NavDoorway& other)
    : Component(other), center_(other.center_), size_(other.size_), passable_(other.passable_) {}

void NavDoorway::SetVolume(const Vector3& center, const Vector3& size) {
  center_ = center;
  size_ = size;
}

void NavDoorway::SetPassable(bool passable) {
  passable_ = passable;
  Apply();
}

void NavDoorway::OnEnable() { Apply(); }

void NavDoorway::OnDisable() {
  // A doorway that is switched off no longer holds anyone back.
  if (auto mesh = mesh_.lock()) mesh->SetBlocked(polygons_, false);
}

NavAreaVolume NavDoorway::Volume(int id) const {
  NavAreaVolume v;
  v.toWorld = transform().localToWorldMatrix();
  v.center = center_;
  v.size = size_;
  v.area = NavArea::Door;
  v.id = id;
  return v;
}

void NavDoorway::Bind(const std::shared_ptr<NavMeshData>& mesh, std::vector<NavPolyRef> polygons) {
  mesh_ = mesh;
  polygons_ = std::move(polygons);
  Apply();
}

void NavDoorway::Apply() {
  // While disabled, a new state or binding is only stored; OnEnable applies it later.
  if (!isActiveAndEnabled()) return;
  if (auto mesh = mesh_.lock()) mesh->SetBlocked(polygons_, !passable_);
}

}  // namespace engine
