#include "content/Rooms.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "content/Builders.h"
#include "engine/graphics/Mesh.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/VisibilityRoom.h"
#include "engine/nav/NavMeshStatic.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"

namespace content {

namespace {

using engine::GameObject;
using engine::MeshData;
using engine::Vector2;
using engine::Vector3;

constexpr float kSkirtingDepth = 0.015f;
constexpr float kFrameWidth = 0.07f;
constexpr float kFrameProud = 0.02f;  // how far a frame stands out of the wall on each side
constexpr float kFlightSlab = 0.15f;  // depth of a raised flight's slab under its steps

float Cross(const Vector2& a, const Vector2& b) { return a.x * b.y - a.y * b.x; }

// Twice the signed area in the (x, z) plane; positive when the corners run counter-clockwise
// seen with x to the right and z up.
float SignedArea2(const std::vector<Vector2>& p) {
  float a = 0.0f;
  for (std::size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
  return a;
}

bool SegmentsCross(const Vector2& a, const Vector2& b, const Vector2& c, const Vector2& d) {
  const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
  const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
  return ((d1 > 0.0f && d2 < 0.0f) || (d1 < 0.0f && d2 > 0.0f)) && ((d3 > 0.0f && d4 < 0.0f) || (d3 < 0.0f && d4 > 0.0f));
}

// One edge of the outline as a wall sees it.
struct Edge {
  Vector2 start, dir, out;  // first corner; unit direction; unit normal away from the room
  float length = 0.0f;
  float extendStart = 0.0f, extendEnd = 0.0f;  // past the corners, to close convex corners
};

std::vector<Edge> EdgesOf(const RoomSpec& r) {
  const auto& p = r.outline;
  const bool ccw = SignedArea2(p) > 0.0f;
  std::vector<Edge> edges(p.size());
  for (std::size_t i = 0; i < p.size(); ++i) {
    Edge& e = edges[i];
    const Vector2 d = p[(i + 1) % p.size()] - p[i];
    e.start = p[i];
    e.length = std::hypot(d.x, d.y);
    e.dir = e.length > 0.0f ? d / e.length : Vector2(1.0f, 0.0f);
    e.out = ccw ? Vector2(e.dir.y, -e.dir.x) : Vector2(-e.dir.y, e.dir.x);
  }
  // At a convex corner the two walls leave a square of the wall's thickness open outside; the
  // wall running into the corner closes it. At a reflex corner the slabs already meet.
  for (std::size_t i = 0; i < p.size(); ++i) {
    Edge& e = edges[i];
    const Edge& next = edges[(i + 1) % p.size()];
    const float turn = Cross(e.dir, next.dir);
    const bool convex = ccw ? turn > 0.0f : turn < 0.0f;
    if (convex) e.extendEnd = r.wallThickness;
  }
  return edges;
}

bool IsOpen(const RoomSpec& r, int edge) { return std::find(r.open.begin(), r.open.end(), edge) != r.open.end(); }

std::vector<RoomOpening> OpeningsOf(const RoomSpec& r, int edge) {
  std::vector<RoomOpening> out;
  for (const RoomOpening& o : r.openings)
    if (o.wall == edge) out.push_back(o);
  std::sort(out.begin(), out.end(), [](const RoomOpening& a, const RoomOpening& b) { return a.offset < b.offset; });
  return out;
}

// A box placed along an edge: `from`..`to` metres along it, `bottom`..`top` high, `near`..`far`
// metres out from the outline (negative: into the room).
struct EdgeBox {
  float from, to, bottom, top, near, far;
};

Vector3 Centre(const Edge& e, const EdgeBox& b) {
  const Vector2 c = e.start + e.dir * ((b.from + b.to) * 0.5f) + e.out * ((b.near + b.far) * 0.5f);
  return {c.x, (b.bottom + b.top) * 0.5f, c.y};
}

engine::Quaternion AlongEdge(const Edge& e) {
  return engine::Quat::Euler(0.0f, std::atan2(-e.dir.y, e.dir.x) * engine::Mathf::Rad2Deg, 0.0f);
}

// Appends the box to `mesh` in the room's space, with uvs in metres: along the wall and up on its
// faces, along the wall and across on its top and bottom, across and up on its ends.
void AppendBox(MeshData& mesh, const Edge& e, const EdgeBox& b) {
  const Vector3 size{b.to - b.from, b.top - b.bottom, b.far - b.near};
  const engine::SharedMesh box = engine::Mesh::Box(size);
  const engine::Quaternion turn = AlongEdge(e);
  const Vector3 centre = Centre(e, b);
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  for (std::size_t i = 0; i < box->positions.size(); ++i) {
    const Vector3& p = box->positions[i];
    const Vector3& n = box->normals[i];
    const float along = b.from + size.x * 0.5f + p.x, up = b.bottom + size.y * 0.5f + p.y, across = p.z;
    Vector2 uv;
    if (std::fabs(n.x) > 0.5f) uv = {across, up};
    else if (std::fabs(n.y) > 0.5f) uv = {along, across};
    else uv = {along, up};
    mesh.positions.push_back(centre + turn * p);
    mesh.normals.push_back(turn * n);
    mesh.uvs.push_back(uv);
  }
  for (std::uint32_t index : box->indices) mesh.indices.push_back(base + index);
}

// Ear clipping of a simple polygon; triangles face up (+y) at height `y`, or down when `down`.
void AppendPolygon(MeshData& mesh, const std::vector<Vector2>& outline, float y, bool down) {
  std::vector<std::size_t> left(outline.size());
  for (std::size_t i = 0; i < left.size(); ++i) left[i] = i;
  if (SignedArea2(outline) < 0.0f) std::reverse(left.begin(), left.end());  // counter-clockwise from here on
  const auto base = static_cast<std::uint32_t>(mesh.positions.size());
  const Vector3 normal = down ? engine::Vec3::down : engine::Vec3::up;
  for (const Vector2& p : outline) {
    mesh.positions.push_back({p.x, y, p.y});
    mesh.normals.push_back(normal);
    mesh.uvs.push_back(p);
  }
  auto emit = [&](std::size_t a, std::size_t b, std::size_t c) {
    // Counter-clockwise in (x, z) is clockwise seen from above (+y): swap for an upward face.
    const auto ia = base + static_cast<std::uint32_t>(a), ib = base + static_cast<std::uint32_t>(b),
               ic = base + static_cast<std::uint32_t>(c);
    if (down) mesh.indices.insert(mesh.indices.end(), {ia, ib, ic});
    else mesh.indices.insert(mesh.indices.end(), {ia, ic, ib});
  };
  std::size_t guard = left.size() * left.size() + 8;
  while (left.size() > 3 && guard-- > 0) {
    bool clipped = false;
    for (std::size_t i = 0; i < left.size(); ++i) {
      const std::size_t a = left[(i + left.size() - 1) % left.size()], b = left[i], c = left[(i + 1) % left.size()];
      const Vector2 pa = outline[a], pb = outline[b], pc = outline[c];
      if (Cross(pb - pa, pc - pb) <= 0.0f) continue;  // a reflex corner is no ear
      bool inside = false;
      for (std::size_t j : left) {
        if (j == a || j == b || j == c) continue;
        const Vector2 q = outline[j];
        if (Cross(pb - pa, q - pa) >= 0.0f && Cross(pc - pb, q - pb) >= 0.0f && Cross(pa - pc, q - pc) >= 0.0f) {
          inside = true;
          break;
        }
      }
      if (inside) continue;
      emit(a, b, c);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not simple after all: what is left stays open
  }
  if (left.size() == 3) emit(left[0], left[1], left[2]);
}

// The floor slab as a closed solid: top, bottom and sides.
engine::SharedMesh FloorSolid(const std::vector<Vector2>& outline, float thickness) {
  auto m = std::make_shared<MeshData>();
  AppendPolygon(*m, outline, 0.0f, false);
  AppendPolygon(*m, outline, -thickness, true);
  const bool ccw = SignedArea2(outline) > 0.0f;
  for (std::size_t i = 0; i < outline.size(); ++i) {
    const Vector2 a = outline[i], b = outline[(i + 1) % outline.size()];
    const auto base = static_cast<std::uint32_t>(m->positions.size());
    for (const Vector3& p : {Vector3(a.x, 0.0f, a.y), Vector3(b.x, 0.0f, b.y), Vector3(b.x, -thickness, b.y), Vector3(a.x, -thickness, a.y)}) {
      m->positions.push_back(p);
      m->normals.push_back(engine::Vec3::zero);
      m->uvs.push_back({0.0f, 0.0f});
    }
    if (ccw) m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    else m->indices.insert(m->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
  }
  return m;
}

bool IsAxisRectangle(const std::vector<Vector2>& p, Vector2& min, Vector2& max) {
  if (p.size() != 4) return false;
  min = max = p[0];
  for (const Vector2& q : p) {
    min = glm::min(min, q);
    max = glm::max(max, q);
  }
  for (const Vector2& q : p)
    if ((q.x != min.x && q.x != max.x) || (q.y != min.y && q.y != max.y)) return false;
  for (std::size_t i = 0; i < 4; ++i) {
    const Vector2 d = p[(i + 1) % 4] - p[i];
    if (d.x != 0.0f && d.y != 0.0f) return false;
  }
  return true;
}

GameObject* Part(GameObject& parent, const std::string& name) { return GameObject::Create(name, &parent.transform()); }

engine::MeshRenderer* Draw(GameObject& go, MeshData&& mesh, const engine::SharedMaterial& material, SolidKind look) {
  if (mesh.indices.empty()) return nullptr;
  auto renderer = go.AddComponent<engine::MeshRenderer>();
  renderer->SetMesh(std::make_shared<const MeshData>(std::move(mesh)));
  renderer->SetSharedMaterial(material ? material : DefaultMaterial(look));
  return renderer;
}

// A surface that faces only into its room, lit by that room's lights alone.
void DrawInside(GameObject& go, MeshData&& mesh, const engine::SharedMaterial& material, SolidKind look) {
  if (engine::MeshRenderer* r = Draw(go, std::move(mesh), material, look)) r->roomSurface = true;
}

// Appends each triangle of `from` to `facingPart` when it faces along `facing`, else to `rest`.
void SplitByFacing(const MeshData& from, const Vector3& facing, MeshData& facingPart, MeshData& rest) {
  std::vector<std::uint32_t> inFacing(from.positions.size(), UINT32_MAX), inRest(from.positions.size(), UINT32_MAX);
  for (std::size_t t = 0; t + 2 < from.indices.size(); t += 3) {
    const Vector3 &a = from.positions[from.indices[t]], &b = from.positions[from.indices[t + 1]],
                  &c = from.positions[from.indices[t + 2]];
    const Vector3 normal = glm::cross(b - a, c - a);
    const bool faces = glm::dot(normal, facing) > 0.99f * glm::length(normal);
    MeshData& to = faces ? facingPart : rest;
    std::vector<std::uint32_t>& placed = faces ? inFacing : inRest;
    for (std::size_t k = 0; k < 3; ++k) {
      const std::uint32_t i = from.indices[t + k];
      if (placed[i] == UINT32_MAX) {
        placed[i] = static_cast<std::uint32_t>(to.positions.size());
        to.positions.push_back(from.positions[i]);
        to.normals.push_back(from.normals[i]);
        to.uvs.push_back(from.uvs[i]);
      }
      to.indices.push_back(placed[i]);
    }
  }
}

void BuildFloor(GameObject& room, const RoomSpec& r) {
  GameObject* floor = Part(room, "Floor");
  Vector2 min, max;
  if (IsAxisRectangle(r.outline, min, max)) {
    const Vector2 c = (min + max) * 0.5f, s = max - min;
    floor->AddComponent<engine::BoxCollider>(Vector3(s.x, r.floorThickness, s.y))->SetCenter({c.x, -r.floorThickness * 0.5f, c.y});
  } else {
    floor->AddComponent<engine::MeshCollider>(FloorSolid(r.outline, r.floorThickness));
  }
  floor->AddComponent<engine::NavMeshStatic>()->SetArea(engine::NavArea::Walkable);
  MeshData top;
  AppendPolygon(top, r.outline, 0.0f, false);
  DrawInside(*floor, std::move(top), r.floor, SolidKind::Floor);
  // Seen from below (a stairwell, a room without a ceiling under it) the slab shows a ceiling.
  if (!r.underside) return;
  MeshData under;
  AppendPolygon(under, r.outline, -r.floorThickness, true);
  Draw(*Part(*floor, "Underside"), std::move(under), r.ceilingMaterial, SolidKind::Wall);
}

void BuildCeiling(GameObject& room, const RoomSpec& r) {
  if (!r.ceiling) return;
  GameObject* ceiling = Part(room, "Ceiling");
  MeshData mesh;
  AppendPolygon(mesh, r.outline, r.height, true);
  DrawInside(*ceiling, std::move(mesh), r.ceilingMaterial, SolidKind::Wall);
}

// One solid piece of wall: its own object, turned along the wall, with a box collider.
void Solid(GameObject& walls, const std::string& name, const Edge& e, const EdgeBox& b) {
  GameObject* piece = Part(walls, name);
  piece->transform().SetLocalPosition(Centre(e, b));
  piece->transform().SetLocalRotation(AlongEdge(e));
  piece->AddComponent<engine::BoxCollider>(Vector3(b.to - b.from, b.top - b.bottom, b.far - b.near));
  piece->AddComponent<engine::NavMeshStatic>()->SetArea(engine::NavArea::NotWalkable);
}

void BuildWalls(GameObject& room, const RoomSpec& r) {
  const std::vector<Edge> edges = EdgesOf(r);
  GameObject* walls = Part(room, "Walls");
  // The walls' sides facing the room, and what else of them shows: their far sides (seen from the
  // rooms beside), the ends beside the openings and the lintels' undersides.
  MeshData wallMesh, outsideMesh, skirtingMesh, frameMesh, floorMesh;
  const float t = r.wallThickness;
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const int edge = static_cast<int>(i);
    if (IsOpen(r, edge)) continue;
    const Edge& e = edges[i];
    int n = 0;
    auto piece = [&](float from, float to, float bottom, float top) {
      if (to - from <= 1e-3f || top - bottom <= 1e-3f) return;
      const EdgeBox b{from, to, bottom, top, 0.0f, t};
      Solid(*walls, "Wall" + std::to_string(edge) + "_" + std::to_string(n++), e, b);
      MeshData box;
      AppendBox(box, e, b);
      SplitByFacing(box, {-e.out.x, 0.0f, -e.out.y}, wallMesh, outsideMesh);
    };
    const std::vector<RoomOpening> holes = OpeningsOf(r, edge);
    // The wall is cut along its length wherever an opening starts or ends; each stretch stands
    // solid where no opening passes through it: beside, above and below the openings (one wall
    // may hold a doorway and, higher up, the door of an upper floor).
    std::vector<float> cuts{-e.extendStart, e.length + e.extendEnd};
    for (const RoomOpening& o : holes) {
      cuts.push_back(o.offset);
      cuts.push_back(o.offset + o.width);
    }
    std::sort(cuts.begin(), cuts.end());
    for (std::size_t k = 0; k + 1 < cuts.size(); ++k) {
      const float from = cuts[k], to = cuts[k + 1];
      if (to - from <= 1e-3f) continue;
      const float middle = (from + to) * 0.5f;
      std::vector<std::pair<float, float>> gaps;
      for (const RoomOpening& o : holes)
        if (o.offset < middle && middle < o.offset + o.width) gaps.push_back({o.sill, o.sill + o.height});
      std::sort(gaps.begin(), gaps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
      // Top first: the lintel, then what stands between the openings, then below the lowest.
      float top = r.height;
      for (const auto& [bottom, upper] : gaps) {
        piece(from, to, std::max(upper, 0.0f), top);
        top = std::min(top, bottom);
      }
      piece(from, to, 0.0f, top);
    }
    float skirtFrom = 0.0f;
    auto skirt = [&](float from, float to) {
      if (r.skirting > 0.0f && to - from > 1e-3f) AppendBox(skirtingMesh, e, {from, to, 0.0f, r.skirting, -kSkirtingDepth, 0.0f});
    };
    int doorways = 0;
    for (const RoomOpening& o : holes) {
      const float end = o.offset + o.width, top = o.sill + o.height;
      if (o.sill <= 0.0f) {
        skirt(skirtFrom, o.offset);
        skirtFrom = end;
        // The floor runs on through the doorway, under the wall's thickness, to the next room.
        const EdgeBox sill{o.offset, end, -r.floorThickness, 0.0f, 0.0f, t};
        GameObject* threshold = Part(*walls, "Threshold" + std::to_string(edge) + "_" + std::to_string(doorways++));
        threshold->transform().SetLocalPosition(Centre(e, sill));
        threshold->transform().SetLocalRotation(AlongEdge(e));
        threshold->AddComponent<engine::BoxCollider>(Vector3(o.width, r.floorThickness, t));
        threshold->AddComponent<engine::NavMeshStatic>()->SetArea(engine::NavArea::Walkable);
        AppendBox(floorMesh, e, sill);
      }
      if (o.frame) {
        const float near = -kFrameProud, far = t + kFrameProud;
        AppendBox(frameMesh, e, {o.offset - kFrameWidth, o.offset, o.sill, top, near, far});
        AppendBox(frameMesh, e, {end, end + kFrameWidth, o.sill, top, near, far});
        AppendBox(frameMesh, e, {o.offset - kFrameWidth, end + kFrameWidth, top, top + kFrameWidth, near, far});
        if (o.sill > 0.0f) AppendBox(frameMesh, e, {o.offset - kFrameWidth, end + kFrameWidth, o.sill - kFrameWidth, o.sill, near, far});
      }
    }
    skirt(skirtFrom, e.length);
  }
  DrawInside(*walls, std::move(wallMesh), r.wall, SolidKind::Wall);
  if (!outsideMesh.indices.empty()) Draw(*Part(*walls, "Outside"), std::move(outsideMesh), r.wall, SolidKind::Wall);
  if (!skirtingMesh.indices.empty()) DrawInside(*Part(room, "Skirting"), std::move(skirtingMesh), r.skirtingMaterial, SolidKind::Furniture);
  if (!frameMesh.indices.empty()) Draw(*Part(room, "Frames"), std::move(frameMesh), r.frameMaterial, SolidKind::Furniture);
  if (!floorMesh.indices.empty()) Draw(*Part(room, "Thresholds"), std::move(floorMesh), r.floor, SolidKind::Floor);
}

void BuildStairs(GameObject& room, const RoomSpec& r) {
  if (r.stairs.empty()) return;
  GameObject* stairs = Part(room, "Stairs");
  MeshData steps;
  int n = 0;
  for (const RoomStairs& s : r.stairs) {
    const float yaw = s.yaw * engine::Mathf::Deg2Rad;
    const Vector2 along{std::sin(yaw), std::cos(yaw)};
    // The steps, each a block from the floor up, laid out as an edge running up the flight.
    Edge e;
    e.dir = along;
    e.out = {-along.y, along.x};
    e.start = s.at - e.out * (s.width * 0.5f);
    e.length = s.run;
    const int count = std::max(s.steps, 1);
    const float depth = s.run / static_cast<float>(count), riser = s.rise / static_cast<float>(count);
    // On the floor each step is a block from the floor up; a flight between landings is a slab
    // of steps with its underside open.
    for (int k = 0; k < count; ++k) {
      const float top = s.from + riser * static_cast<float>(k + 1);
      const float bottom = s.from <= 0.0f ? 0.0f : k == 0 ? s.from : top - riser - kFlightSlab;
      AppendBox(steps, e, {depth * static_cast<float>(k), depth * static_cast<float>(k + 1), bottom, top, 0.0f, s.width});
    }
    // What the feet and the navigation walk on: a slope from the first step's nose to the top.
    const float pitch = std::atan2(s.rise, s.run) * engine::Mathf::Rad2Deg;
    GameObject* flight = Part(*stairs, "Flight" + std::to_string(n++));
    const Vector2 middle = s.at + along * (s.run * 0.5f);
    flight->transform().SetLocalPosition({middle.x, s.from + s.rise * 0.5f, middle.y});
    flight->transform().SetLocalRotation(engine::Quat::Euler(-pitch, s.yaw, 0.0f));
    constexpr float kSlab = 0.1f;
    flight->AddComponent<engine::BoxCollider>(Vector3(s.width, kSlab, std::hypot(s.run, s.rise)))->SetCenter({0.0f, -kSlab * 0.5f, 0.0f});
    flight->AddComponent<engine::NavMeshStatic>()->SetArea(engine::NavArea::Walkable);
  }
  Draw(*stairs, std::move(steps), r.stairsMaterial, SolidKind::Floor);
}

}  // namespace

std::vector<std::pair<std::string, std::string>> CheckRoom(const RoomSpec& r) {
  std::vector<std::pair<std::string, std::string>> out;
  const auto& p = r.outline;
  if (p.size() < 3) {
    out.push_back({"outline", "a room's outline has 3 corners or more"});
    return out;
  }
  for (std::size_t i = 0; i < p.size(); ++i)
    if (glm::length(p[(i + 1) % p.size()] - p[i]) < 1e-3f) out.push_back({"outline", "corner " + std::to_string(i) + " is written twice"});
  for (std::size_t i = 0; i < p.size(); ++i)
    for (std::size_t j = i + 1; j < p.size(); ++j)
      if (SegmentsCross(p[i], p[(i + 1) % p.size()], p[j], p[(j + 1) % p.size()]))
        out.push_back({"outline", "edges " + std::to_string(i) + " and " + std::to_string(j) + " cross"});
  if (std::fabs(SignedArea2(p)) < 0.02f) out.push_back({"outline", "the outline encloses no floor"});
  if (r.height <= 0.0f) out.push_back({"height", "a room's height is above 0"});
  if (r.wallThickness <= 0.0f) out.push_back({"wallThickness", "walls are thicker than 0"});
  if (r.floorThickness <= 0.0f) out.push_back({"floorThickness", "a floor is thicker than 0"});
  const int edges = static_cast<int>(p.size());
  for (int e : r.open)
    if (e < 0 || e >= edges) out.push_back({"open", "there is no edge " + std::to_string(e) + " (edges 0 to " + std::to_string(edges - 1) + ")"});
  for (std::size_t i = 0; i < r.openings.size(); ++i) {
    const RoomOpening& o = r.openings[i];
    const std::string which = "opening " + std::to_string(i) + ": ";
    if (o.wall < 0 || o.wall >= edges) {
      out.push_back({"openings", which + "there is no wall " + std::to_string(o.wall)});
      continue;
    }
    const float length = glm::length(p[static_cast<std::size_t>(o.wall + 1) % p.size()] - p[static_cast<std::size_t>(o.wall)]);
    if (IsOpen(r, o.wall)) out.push_back({"openings", which + "wall " + std::to_string(o.wall) + " is open; it has no wall to cut"});
    if (o.width <= 0.0f || o.height <= 0.0f || o.sill < 0.0f) out.push_back({"openings", which + "width and height are above 0, the sill not below 0"});
    if (o.offset < 0.0f || o.offset + o.width > length + 1e-4f)
      out.push_back({"openings", which + "it runs past its wall (0 to " + std::to_string(length) + " m)"});
    if (o.sill + o.height > r.height + 1e-4f) out.push_back({"openings", which + "it is taller than the room"});
    for (std::size_t j = 0; j < i; ++j) {
      const RoomOpening& q = r.openings[j];
      if (q.wall == o.wall && o.offset < q.offset + q.width && q.offset < o.offset + o.width &&
          o.sill < q.sill + q.height && q.sill < o.sill + o.height)
        out.push_back({"openings", which + "it overlaps opening " + std::to_string(j)});
    }
  }
  for (std::size_t i = 0; i < r.stairs.size(); ++i) {
    const RoomStairs& s = r.stairs[i];
    if (s.width <= 0.0f || s.run <= 0.0f || s.rise <= 0.0f || s.steps < 1)
      out.push_back({"stairs", "stairs " + std::to_string(i) + ": width, run and rise are above 0, steps 1 or more"});
    if (s.from < 0.0f || (r.ceiling && s.from + s.rise > r.height + 1e-4f))
      out.push_back({"stairs", "stairs " + std::to_string(i) + ": it starts below the floor or climbs through the ceiling"});
  }
  return out;
}

namespace {

// An edge box as an axis-aligned box in the room's frame.
engine::Mesh::Bounds EdgeBounds(const Edge& e, const EdgeBox& b) {
  engine::Mesh::Bounds out{Vector3(1e9f), Vector3(-1e9f)};
  for (float along : {b.from, b.to})
    for (float across : {b.near, b.far}) {
      const Vector2 p = e.start + e.dir * along + e.out * across;
      out.min = glm::min(out.min, Vector3(p.x, b.bottom, p.y));
      out.max = glm::max(out.max, Vector3(p.x, b.top, p.y));
    }
  return out;
}

// What the renderer needs to leave out rooms behind walls: the room's box with its walls, and a
// portal for each doorway and window, each side left open, and the way up where there is no
// ceiling. Portals join whatever rooms their boxes overlap, so rooms need not know each other.
void BuildVisibility(GameObject& room, const RoomSpec& r) {
  constexpr float kReach = 0.3f;  // how far a portal reaches into the rooms on either side
  const float t = r.wallThickness;
  Vector2 min = r.outline.front(), max = r.outline.front();
  for (const Vector2& p : r.outline) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  auto* box = room.AddComponent<engine::VisibilityRoom>();
  box->derived = true;
  const Vector3 low{min.x - t, -r.floorThickness, min.y - t}, high{max.x + t, r.height + 0.05f, max.y + t};
  box->center = (low + high) * 0.5f;
  box->size = high - low;
  GameObject* portals = Part(room, "Portals");
  auto portal = [&](const engine::Mesh::Bounds& b, bool side) {
    auto* p = portals->AddComponent<engine::VisibilityPortal>();
    p->center = b.center();
    p->size = b.max - b.min;
    p->side = side;
    p->derived = true;
  };
  const std::vector<Edge> edges = EdgesOf(r);
  for (std::size_t i = 0; i < edges.size(); ++i) {
    const Edge& e = edges[i];
    const int edge = static_cast<int>(i);
    if (IsOpen(r, edge)) {
      portal(EdgeBounds(e, {0.0f, e.length, 0.0f, r.height, -kReach, t + kReach}), true);
      continue;
    }
    box->walls.push_back(EdgeBounds(e, {-e.extendStart, e.length + e.extendEnd, 0.0f, r.height, 0.0f, t}));
    for (const RoomOpening& o : OpeningsOf(r, edge))
      portal(EdgeBounds(e, {o.offset, o.offset + o.width, o.sill, o.sill + o.height, -kReach, t + kReach}), false);
  }
  if (!r.ceiling) portal({{min.x, r.height - kReach, min.y}, {max.x, r.height + r.floorThickness + kReach, max.y}}, false);
}

}  // namespace

void BuildRoom(GameObject& room, const RoomSpec& layout) {
  BuildFloor(room, layout);
  BuildCeiling(room, layout);
  BuildWalls(room, layout);
  BuildStairs(room, layout);
  BuildVisibility(room, layout);
}

}  // namespace content
