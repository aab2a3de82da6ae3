#include "engine/graphics/FrameView.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/graphics/GraphicsWorld.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SkinnedMeshRenderer.h"
#include "engine/graphics/VisibilityRoom.h"

namespace engine {

namespace {

// The same fall-off as the lit shader: nothing at the range, the inverse square inside it.
float Falloff(float d, float range) {
  const float q = d / range;
  const float x = Mathf::Clamp01(1.0f - q * q * q * q);
  return x * x / (1.0f + d * d);
}

// How much of its emission an object gives now: the glass of a faltering bulb dims with the light
// it carries.
float Glow(const MeshRenderer& r, float time) {
  const Light* l = r.GetComponent<Light>();
  if (!l || l->flicker <= 0.0f || l->intensity <= 0.0f) return 1.0f;
  return l->IntensityAt(time) / l->intensity;
}

FrameLight Shine(const Light& l, float time) {
  FrameLight f;
  f.light = &l;
  f.position = l.transform().position();
  f.direction = l.transform().forward();
  f.color = l.color * l.IntensityAt(time);
  f.range = std::max(l.range, 0.01f);
  if (l.type == LightType::Spot) {
    const float half = glm::radians(Mathf::Clamp(l.spotAngle, 1.0f, 179.0f) * 0.5f);
    const float inner = half * (1.0f - Mathf::Clamp01(l.spotSoftness));
    f.cosOuter = std::cos(half);
    f.cosInner = std::cos(inner) + 1.0e-4f;
  }
  return f;
}

// Whether the light can reach any of the sphere (a box's bounding sphere): within range and, for
// a spot, not wholly outside its cone.
bool Reaches(const FrameLight& l, const Vector3& centre, float radius) {
  const Vector3 v = centre - l.position;
  const float sq = SqrLength(v);
  const float reach = l.range + radius;
  if (sq > reach * reach) return false;
  if (l.cosOuter < -1.0f) return true;
  const float along = glm::dot(v, l.direction);
  if (along < -radius) return false;
  const float cosA = l.cosOuter, sinA = std::sqrt(std::max(0.0f, 1.0f - cosA * cosA));
  const float across = std::sqrt(std::max(0.0f, sq - along * along));
  // Distance from the sphere's centre to the cone's surface, outward positive.
  return cosA * across - along * sinA <= radius;
}

// The room a room's own surface belongs to: the nearest room above it in the hierarchy.
const VisibilityRoom* OwningRoom(const MeshRenderer& r) {
  for (const Transform* t = &r.transform(); t; t = t->parent())
    if (const auto* room = t->gameObject().GetComponent<VisibilityRoom>()) return room;
  return nullptr;
}

bool Casts(const MeshRenderer& r) {
  if (!r.castShadows) return false;
  for (const auto& m : r.sharedMaterials())
    if (m && !m->transparent()) return true;
  return false;
}

bool Casts(const SkinnedMeshRenderer& r) {
  return r.castShadows && r.sharedMaterial() && !r.sharedMaterial()->transparent();
}

}  // namespace

namespace {

// Whether a wall shuts the opening: it stands within the opening's depth and covers nearly all of
// its face.
bool Shuts(const Mesh::Bounds& wall, const Mesh::Bounds& opening) {
  if (!Overlaps(wall, opening)) return false;
  const Vector3 size = opening.max - opening.min;
  int thin = 0;
  for (int k = 1; k < 3; ++k)
    if (size[k] < size[thin]) thin = k;
  for (int k = 0; k < 3; ++k) {
    if (k == thin) continue;
    const float covered = std::min(wall.max[k], opening.max[k]) - std::max(wall.min[k], opening.min[k]);
    if (covered < 0.8f * size[k]) return false;
  }
  return true;
}

}  // namespace

void FrameView::BuildLinks(const GraphicsWorld& world, const std::vector<Mesh::Bounds>& roomBounds) {
  const auto& rooms = rooms_;
  links_.clear();
  linkRooms_.clear();
  walls_.clear();
  for (const VisibilityRoom* r : rooms) r->WorldWalls(walls_);
  auto indexOf = [&](const VisibilityRoom* room) {
    const auto it = std::find(rooms.begin(), rooms.end(), room);
    return it == rooms.end() ? -1 : static_cast<int>(it - rooms.begin());
  };
  for (const VisibilityPortal* p : world.portals()) {
    if (!p->open || p->derived != derivedRooms_) continue;
    Link link;
    link.bounds = p->worldBounds();
    if (p->side && std::any_of(walls_.begin(), walls_.end(), [&](const Mesh::Bounds& w) { return Shuts(w, link.bounds); }))
      continue;
    link.firstRoom = static_cast<std::uint32_t>(linkRooms_.size());
    if (p->roomA || p->roomB) {
      for (const VisibilityRoom* r : {p->roomA.get(), p->roomB.get()}) {
        const int i = r ? indexOf(r) : -1;
        if (i >= 0) linkRooms_.push_back(static_cast<std::uint32_t>(i));
      }
    } else {
      for (std::size_t i = 0; i < roomBounds.size(); ++i)
        if (Overlaps(link.bounds, roomBounds[i])) linkRooms_.push_back(static_cast<std::uint32_t>(i));
    }
    link.rooms = static_cast<std::uint32_t>(linkRooms_.size()) - link.firstRoom;
    if (link.rooms >= 2) links_.push_back(link);
    else linkRooms_.resize(link.firstRoom);
  }
}

void FrameView::Build(const GraphicsWorld& world, const Matrix4& viewProjection, const Vector3& eye, float time) {
  objects.clear();
  lights.clear();
  lightLists.clear();
  shadowCasters.clear();
  hasSpot = spotShadows = hasSun = false;
  culledObjects = roomsVisible = 0;

  // Lights of the frame. The spot is the shadow-throwing one nearest the eye, else the nearest.
  const Light* spotLight = nullptr;
  float spotScore = 0.0f;
  for (const Light* l : world.lights()) {
    if (l->intensity <= 0.0f) continue;
    if (l->type == LightType::Directional) {
      if (!hasSun) {
        sun = Shine(*l, time);
        hasSun = true;
      }
      continue;
    }
    if (l->type != LightType::Spot) continue;
    const float score = Distance(l->transform().position(), eye) - (l->shadows ? 1.0e6f : 0.0f);
    if (!spotLight || score < spotScore) {
      spotLight = l;
      spotScore = score;
    }
  }
  const Frustum frustum(viewProjection);
  for (const Light* l : world.lights()) {
    if (l == spotLight || l->type == LightType::Directional || l->intensity <= 0.0f || l->range <= 0.0f) continue;
    // A light whose sphere misses the view lights nothing in it.
    if (!frustum.Intersects(l->transform().position(), l->range)) continue;
    FrameLight f = Shine(*l, time);
    if (f.color == Vec3::zero) continue;
    lights.push_back(f);
  }
  if (spotLight) {
    spot = Shine(*spotLight, time);
    hasSpot = true;
    spotShadows = spotLight->shadows;
    if (spotShadows) {
      const Vector3 up = std::fabs(spot.direction.y) > 0.99f ? Vec3::forward : Vec3::up;
      const float fov = std::min(Mathf::Clamp(spotLight->spotAngle, 1.0f, 179.0f) * 1.1f, 170.0f);
      spotViewProjection = glm::perspectiveLH_NO(glm::radians(fov), 1.0f, 0.05f, spot.range) *
                           glm::lookAtLH(spot.position, spot.position + spot.direction, up);
    }
  }
  const Frustum spotFrustum(spotViewProjection);

  // Rooms seen from the eye's room, through the open portals in view.
  // Rooms a level places itself take the place of those its room builder derives.
  rooms_.clear();
  derivedRooms_ = std::all_of(world.rooms().begin(), world.rooms().end(), [](const VisibilityRoom* r) { return r->derived; });
  for (const VisibilityRoom* r : world.rooms())
    if (r->derived == derivedRooms_) rooms_.push_back(r);
  const auto& rooms = rooms_;
  this->rooms = static_cast<int>(rooms.size());
  roomRects_.assign(rooms.size(), ScreenRect{1.0f, 1.0f, -1.0f, -1.0f});
  std::vector<Mesh::Bounds> roomBounds(rooms.size());
  bool roomCulling = false;
  for (std::size_t i = 0; i < rooms.size(); ++i) {
    roomBounds[i] = rooms[i]->worldBounds();
    if (Contains(roomBounds[i], eye)) roomCulling = true;
  }
  if (roomCulling) {
    BuildLinks(world, roomBounds);
    struct Step {
      int room;
      ScreenRect rect;
      int depth;
    };
    std::vector<Step> todo;
    for (std::size_t i = 0; i < rooms.size(); ++i)
      if (Contains(roomBounds[i], eye)) todo.push_back({static_cast<int>(i), ScreenRect::Full(), 0});
    while (!todo.empty()) {
      const Step step = todo.back();
      todo.pop_back();
      ScreenRect& seen = roomRects_[static_cast<std::size_t>(step.room)];
      if (seen.Contains(step.rect) && !seen.empty()) continue;
      seen = seen.Union(step.rect);
      if (step.depth >= 12) continue;
      for (const Link& link : links_) {
        const auto first = linkRooms_.begin() + link.firstRoom, last = first + link.rooms;
        if (std::find(first, last, static_cast<std::uint32_t>(step.room)) == last) continue;
        if (!frustum.Intersects(link.bounds)) continue;
        const ScreenRect through = step.rect.Intersection(ProjectBounds(link.bounds, viewProjection));
        if (through.empty()) continue;
        for (auto it = first; it != last; ++it)
          if (static_cast<int>(*it) != step.room) todo.push_back({static_cast<int>(*it), through, step.depth + 1});
      }
    }
    for (const ScreenRect& r : roomRects_) roomsVisible += r.empty() ? 0 : 1;
  } else {
    roomsVisible = this->rooms;
  }

  // Which rooms each light stands in: a bulb lights what shares a room with it, not what lies
  // behind the walls around it (a light or an object in no room reaches and is reached freely).
  lightRoomsFirst_.assign(lights.size() + 1, 0);
  lightRooms_.clear();
  for (std::size_t l = 0; l < lights.size(); ++l) {
    lightRoomsFirst_[l] = static_cast<std::uint32_t>(lightRooms_.size());
    for (std::size_t i = 0; i < rooms.size(); ++i)
      if (Contains(roomBounds[i], lights[l].position)) lightRooms_.push_back(static_cast<std::uint32_t>(i));
  }
  lightRoomsFirst_[lights.size()] = static_cast<std::uint32_t>(lightRooms_.size());
  auto shareRoom = [&](std::uint32_t light, const std::vector<std::uint32_t>& objectRooms) {
    const std::uint32_t first = lightRoomsFirst_[light], last = lightRoomsFirst_[light + 1];
    if (first == last || objectRooms.empty()) return true;
    for (std::uint32_t k = first; k < last; ++k)
      if (std::find(objectRooms.begin(), objectRooms.end(), lightRooms_[k]) != objectRooms.end()) return true;
    return false;
  };

  // Whether a box in view is seen through the rooms: it must overlap a seen room inside the part of
  // the picture that room was seen in; a box in no room always is.
  auto seenThroughRooms = [&](const Mesh::Bounds& b, const std::vector<std::uint32_t>& inRooms, bool needRect) {
    if (!roomCulling || inRooms.empty()) return true;
    ScreenRect rect;
    bool rectDone = false;
    for (std::uint32_t i : inRooms) {
      if (roomRects_[i].empty()) continue;
      if (!needRect) return true;
      if (!rectDone) {
        rect = ProjectBounds(b, viewProjection);
        rectDone = true;
      }
      if (roomRects_[i].Overlaps(rect)) return true;
    }
    return false;
  };

  auto consider = [&](const MeshRenderer* still, const SkinnedMeshRenderer* skin, const Mesh::Bounds& b, bool casts) {
    objectRooms_.clear();
    for (std::size_t i = 0; i < rooms.size(); ++i)
      if (Overlaps(b, roomBounds[i])) objectRooms_.push_back(static_cast<std::uint32_t>(i));
    const bool inView = frustum.Intersects(b) && seenThroughRooms(b, objectRooms_, true);
    if (spotShadows && casts && spotFrustum.Intersects(b) && seenThroughRooms(b, objectRooms_, false))
      shadowCasters.push_back({still, skin});
    if (!inView) {
      ++culledObjects;
      return;
    }
    FrameObject o;
    o.renderer = still;
    o.skin = skin;
    o.bounds = b;
    if (still) o.glow = Glow(*still, time);
    o.distance = std::sqrt(SqrDistance(b, eye));
    const Vector3 centre = b.center();
    const float radius = Length(b.extents());
    o.inSpot = hasSpot && Reaches(spot, centre, radius);
    // A room's own wall, floor or ceiling reaches into the rooms beside it by the wall's thickness,
    // but only faces its own room: that room's lights are the ones that can reach it.
    if (still && still->roomSurface) {
      const auto it = std::find(rooms.begin(), rooms.end(), OwningRoom(*still));
      if (it != rooms.end()) objectRooms_.assign(1, static_cast<std::uint32_t>(it - rooms.begin()));
    }
    // The strongest lights that reach the box, judged at its nearest point.
    scratch_.clear();
    for (std::uint32_t i = 0; i < lights.size(); ++i) {
      const FrameLight& l = lights[i];
      if (!Reaches(l, centre, radius) || !shareRoom(i, objectRooms_)) continue;
      const float d = std::sqrt(SqrDistance(b, l.position));
      if (d >= l.range) continue;
      const float strength = (l.color.r + l.color.g + l.color.b) * Falloff(d, l.range);
      scratch_.emplace_back(-strength, i);
    }
    const std::size_t keep = std::min<std::size_t>(scratch_.size(), kMaxLightsPerObject);
    std::partial_sort(scratch_.begin(), scratch_.begin() + static_cast<std::ptrdiff_t>(keep), scratch_.end());
    o.firstLight = static_cast<std::uint32_t>(lightLists.size());
    o.lightCount = static_cast<std::uint32_t>(keep);
    for (std::size_t k = 0; k < keep; ++k) lightLists.push_back(scratch_[k].second);
    objects.push_back(o);
  };
  for (const MeshRenderer* r : world.renderers())
    if (r->mesh()) consider(r, nullptr, r->worldBounds(), Casts(*r));
  // A skin whose bones do not fit its mesh would be drawn torn apart: it is left out.
  for (const SkinnedMeshRenderer* r : world.skinnedRenderers())
    if (r->mesh() && r->valid()) consider(nullptr, r, r->worldBounds(), Casts(*r));
}

}  // namespace engine
