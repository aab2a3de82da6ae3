#pragma once
// What one camera's frame draws, decided without GL: the objects in view (frustum, then rooms
// and portals), and for each the few lights whose range reaches it (and, where the level has
// rooms, that stand in a room with it: walls keep a bulb's light in); the spot light of the frame
// (the hand lamp) with its shadow casters; the sun. The renderer turns this into draw calls.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/graphics/Frustum.h"
#include "engine/graphics/Mesh.h"

namespace engine {

class GraphicsWorld;
class Light;
class MeshRenderer;
class SkinnedMeshRenderer;
class VisibilityRoom;

// A light as it shines this frame (flicker applied).
struct FrameLight {
  const Light* light = nullptr;
  Vector3 position{0.0f};
  Vector3 direction{0.0f, 0.0f, 1.0f};  // spot and sun
  Vector3 color{0.0f};                   // colour × intensity now
  float range = 0.0f;
  // Cosines of the cone's rim and of where the fade towards the rim begins; a point light has
  // a rim behind it (every direction inside).
  float cosOuter = -2.0f;
  float cosInner = -1.0f;
};

// A still mesh (renderer) or a skinned one (skin): one of the two is set.
struct FrameObject {
  const MeshRenderer* renderer = nullptr;
  const SkinnedMeshRenderer* skin = nullptr;
  Mesh::Bounds bounds;
  float distance = 0.0f;         // from the eye to the box, metres (0 inside it)
  std::uint32_t firstLight = 0;  // its lights: FrameView::lightLists[firstLight, firstLight + lightCount)
  std::uint32_t lightCount = 0;
  bool inSpot = false;           // the frame's spot light reaches it
  float glow = 1.0f;             // its emission's share now: a bulb's glass falters with its light
};

struct FrameView {
  // Lights one object may receive besides the spot and the sun: the strongest of those reaching it.
  static constexpr std::uint32_t kMaxLightsPerObject = 8;

  std::vector<FrameObject> objects;
  std::vector<FrameLight> lights;            // point lights and the other spots
  std::vector<std::uint32_t> lightLists;     // indices into `lights`
  bool hasSpot = false;
  FrameLight spot;
  bool spotShadows = false;
  Matrix4 spotViewProjection{1.0f};          // the shadow map's view, when spotShadows
  struct Caster {
    const MeshRenderer* renderer = nullptr;
    const SkinnedMeshRenderer* skin = nullptr;
  };
  std::vector<Caster> shadowCasters;
  bool hasSun = false;
  FrameLight sun;

  // What was left out, for the statistics.
  int culledObjects = 0;
  int roomsVisible = 0;
  int rooms = 0;

  // Rebuilds the view for a camera at `eye` with `viewProjection`, the lights at `timeSeconds`.
  void Build(const GraphicsWorld& world, const Matrix4& viewProjection, const Vector3& eye, float timeSeconds);

 private:
  // The open portals of the frame and the rooms each joins (linkRooms_[firstRoom, +rooms)).
  struct Link {
    Mesh::Bounds bounds;
    std::uint32_t firstRoom = 0, rooms = 0;
  };
  void BuildLinks(const GraphicsWorld& world, const std::vector<Mesh::Bounds>& roomBounds);

  std::vector<const VisibilityRoom*> rooms_;
  bool derivedRooms_ = false;
  std::vector<Link> links_;
  std::vector<std::uint32_t> linkRooms_;
  std::vector<Mesh::Bounds> walls_;
  std::vector<std::pair<float, std::uint32_t>> scratch_;
  std::vector<ScreenRect> roomRects_;
  std::vector<std::uint32_t> objectRooms_;
  std::vector<std::uint32_t> lightRooms_, lightRoomsFirst_;
};

}  // namespace engine
