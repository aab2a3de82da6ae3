#pragma once
// One baked navigation mesh and the queries over it. Built by NavMeshBuilder; the Detour
// objects stay inside (NavMeshDetour.h) so that users never see a library header.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/MeshData.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {

class NavMeshData {
 public:
  struct Impl;
  explicit NavMeshData(std::unique_ptr<Impl> impl);
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  // Area mask meaning every area.
  static constexpr int AllAreas = -1;

  const NavMeshBuildSettings& settings() const;
  int polygonCount() const;
  // World bounds of the baked mesh.
  Vector3 boundsMin() const;
  Vector3 boundsMax() const;

  // Nearest mesh point within `maxDistance` metres of `point`. False (hit.hit false) when none.
  bool SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit, int areaMask = AllAreas) const;
  // Path from the mesh point under `from` to the one under `to`. Each end is looked up within
  // the path search box (PathSearchExtents): no polygon there answers PathInvalid. PathPartial
  // when the end cannot be reached (or lies off the mesh) and the path stops at the nearest
  // reachable point. Answers false only for PathInvalid.
  bool CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const;
  // Walks a straight line over the mesh surface from `from` toward `to`. True when an edge of
  // the mesh stops it before `to`; hit then holds the stopping point and the edge's normal.
  bool Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask = AllAreas) const;

  // The walkable surface as world-space triangles (the detail mesh), facing up: for drawing the
  // mesh and for checking where floor came out.
  MeshData Triangles() const;

  // Half size (metres) of the box in which a path end is looked up.
  Vector3 PathSearchExtents() const;

  // Polygons of the floor inside the area volume given `volumeId` at bake time.
  const std::vector<NavPolyRef>& VolumePolygons(int volumeId) const;
  // Makes polygons unwalkable for every query (blocked) or walkable again.
  void SetBlocked(const std::vector<NavPolyRef>& polygons, bool blocked);
  bool IsBlocked(NavPolyRef polygon) const;
  // Grows whenever SetBlocked changes a polygon; agents re-plan when it moved.
  std::uint64_t flagsVersion() const { return flagsVersion_; }

  Impl& impl() const { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
  std::uint64_t flagsVersion_ = 0;
};

}  // namespace engine
