#pragma once
// The navigation mesh of one scene. Baked from the NavMeshStatic shapes of the active objects
// of its scene (with its NavDoorway volumes), on the first query or agent move after it is
// enabled, and again on every call to Bake.
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {

class NavMeshData;
struct NavMeshBuildInput;

class NavMeshSurface : public Component {
 public:
  NavMeshSurface() = default;
  NavMeshSurface(const NavMeshSurface& other);

  NavMeshBuildSettings& settings() { return settings_; }
  const NavMeshBuildSettings& settings() const { return settings_; }

  // Bakes now. False (and the old mesh kept) when nothing walkable was found.
  bool Bake();
  bool bakePending() const { return pending_; }
  const std::shared_ptr<NavMeshData>& data() const { return data_; }

  // Static shapes and doorway volumes of this surface's scene, in world space.
  void CollectGeometry(NavMeshBuildInput& input) const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class NavMeshSystem;
  NavMeshBuildSettings settings_;
  std::shared_ptr<NavMeshData> data_;
  bool pending_ = true;
};

}  // namespace engine
