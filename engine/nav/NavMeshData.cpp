/*
 * Answers nearest-point, path and straight-line queries over a baked Detour mesh, and closes or
 * reopens single polygons. A query turns its area mask into a filter, finds the polygon near its
 * starting point and works on from that polygon's reference. SetBlocked changes the flags those
 * filters test, so a closed doorway counts from the next query without a new bake. All queries
 * share one dtNavMeshQuery whose search nodes are scratch space, so path searches on the same mesh
 * must not run at the same time, although the methods are const.
 */
#include "engine/nav/NavMeshData.h"

#include <recastnavigation/DetourCommon.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMeshDetour.h"

namespace engine {

namespace {

// Sizes of the stack buffers. A route that needs more polygons is cut short and reported as
// PathPartial, because its last polygon is not the goal's.
constexpr int kMaxPathPolys = 512;
constexpr int kMaxCorners = 256;
// A path counts as complete when its end is this close (metres, on the ground plane) to the
// asked-for point; farther means the point lay off the mesh and the path only got near it.
constexpr float kCompleteTolerance = 0.1f;

// Leaves height out, because the asked-for point may be well above the floor.
float HorizontalDistance(const Vector3& a, const Vector3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

NavMeshData::Impl::~Impl() {
  // The query points at the mesh, so it goes first. Both calls accept null, which a bake that
  // failed midway leaves behind.
  dtFreeNavMeshQuery(query);
  dtFreeNavMesh(mesh);
}

// A polygon passes when it shares a bit with the include flags and has none of the excluded ones.
// Mask 5 admits areas 0 and 2; AllAreas (-1) becomes 0x7fff, every area bit without the blocked
// one.
dtQueryFilter MakeFilter(int areaMask) {
  dtQueryFilter filter;
  filter.setIncludeFlags(static_cast<unsigned short>(static_cast<unsigned>(areaMask) & kAreaFlagsMask));
  filter.setExcludeFlags(kBlockedPolyFlag);
  return filter;
}

float NavMeshPath::Length() const {
  float total = 0.0f;
  // Starting at 1 makes a path of no corners or one corner zero long.
  for (std::size_t i = 1; i < corners.size(); ++i) total += Distance(corners[i - 1], corners[i]);
  return total;
}

NavMeshData::NavMeshData(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defined here, where Impl is a complete type, as unique_ptr needs it to delete the object.
NavMeshData::~NavMeshData() = default;

const NavMeshBuildSettings& NavMeshData::settings() const { return impl_->settings; }
int NavMeshData::polygonCount() const { return impl_->polygons; }
Vector3 NavMeshData::boundsMin() const { return ToVector(impl_->bmin); }
Vector3 NavMeshData::boundsMax() const { return ToVector(impl_->bmax); }

Vector3 NavMeshData::PathSearchExtents() const {
  // Wide enough to find the floor under a standing body (the point may be at chest height) and
  // next to an obstacle's eroded edge, narrow enough not to jump to another floor.
  const NavMeshBuildSettings& s = impl_->settings;
  // A radius of 0.5 m searches 1.25 m to each side; 0.3 m would give 0.75 and is raised to 1.
  return {std::max(1.0f, 2.5f * s.agentRadius), s.agentHeight, std::max(1.0f, 2.5f * s.agentRadius)};
}

bool NavMeshData::SamplePosition(const Vector3& point, float maxDistance, NavMeshHit& hit, int areaMask) const {
  hit = NavMeshHit{};
  // Written as a negated test so that NaN is refused along with zero and negative distances.
  if (!(maxDistance > 0.0f)) return false;
  const dtQueryFilter filter = MakeFilter(areaMask);
  const float extents[3] = {maxDistance, maxDistance, maxDistance};
  dtPolyRef ref = 0;
  float nearest[3];
  // findNearestPoly answers success with ref 0 when the box holds no polygon.
  if (dtStatusFailed(impl_->query->findNearestPoly(Ptr(point), extents, &filter, &ref, nearest)) || ref == 0)
    return false;
  const Vector3 p = ToVector(nearest);
  const float d = Distance(p, point);
  // The search covers a box, whose corners lie farther off than maxDistance: for 2 m, a corner is
  // about 3.46 m away.
  if (d > maxDistance) return false;
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  impl_->mesh->getTileAndPolyByRefUnsafe(ref, &tile, &poly);
  hit.hit = true;
  hit.position = p;
  hit.normal = Vec3::up;
  hit.distance = d;
  hit.mask = 1 << poly->getArea();
  return true;
}

bool NavMeshData::CalculatePath(const Vector3& from, const Vector3& to, int areaMask, NavMeshPath& path) const {
  path.Clear();
  const dtQueryFilter filter = MakeFilter(areaMask);
  const Vector3 extents = PathSearchExtents();
  dtNavMeshQuery& q = *impl_->query;

  dtPolyRef startRef = 0, endRef = 0;
  float startPos[3], endPos[3];
  if (dtStatusFailed(q.findNearestPoly(Ptr(from), Ptr(extents), &filter, &startRef, startPos)) || startRef == 0)
    return false;
  if (dtStatusFailed(q.findNearestPoly(Ptr(to), Ptr(extents), &filter, &endRef, endPos)) || endRef == 0)
    return false;

  dtPolyRef polys[kMaxPathPolys];
  int npolys = 0;
  const dtStatus status = q.findPath(startRef, endRef, startPos, endPos, &filter, polys, &npolys, kMaxPathPolys);
  // A goal that cannot be reached is still a success here; Detour then returns the way to the
  // polygon nearest the goal.
  if (dtStatusFailed(status) || npolys == 0) return false;

  // A partial search ends in the polygon nearest the goal: aim at the closest point on it.
  float target[3];
  dtVcopy(target, endPos);
  if (polys[npolys - 1] != endRef) q.closestPointOnPoly(polys[npolys - 1], endPos, target, nullptr);

  float corners[kMaxCorners * 3];
  int ncorners = 0;
  // Pulls the polygon corridor tight into corner points, from the start to the target.
  if (dtStatusFailed(q.findStraightPath(startPos, target, polys, npolys, corners, nullptr, nullptr, &ncorners,
                                        kMaxCorners)) ||
      ncorners == 0)
    return false;

  path.corners.reserve(ncorners);
  for (int i = 0; i < ncorners; ++i) path.corners.push_back(ToVector(&corners[3 * i]));
  path.polygons.assign(polys, polys + npolys);
  // Both tests are needed: the search must end in the goal's polygon, and the last corner must lie
  // under the asked-for point. A goal 1 m above the floor can be complete, while one 0.5 m beyond
  // the mesh edge is partial.
  const bool reached = polys[npolys - 1] == endRef && !dtStatusDetail(status, DT_PARTIAL_RESULT);
  const bool onMesh = HorizontalDistance(path.corners.back(), to) <= kCompleteTolerance;
  path.status = reached && onMesh ? NavMeshPathStatus::PathComplete : NavMeshPathStatus::PathPartial;
  return true;
}

bool NavMeshData::Raycast(const Vector3& from, const Vector3& to, NavMeshHit& hit, int areaMask) const {
  hit = NavMeshHit{};
  const dtQueryFilter filter = MakeFilter(areaMask);
  dtNavMeshQuery& q = *impl_->query;
  dtPolyRef startRef = 0;
  float startPos[3];
  if (dtStatusFailed(q.findNearestPoly(Ptr(from), Ptr(PathSearchExtents()), &filter, &startRef, startPos)) ||
      startRef == 0) {
    // Starting off the mesh stops the ray at once.
    hit.hit = true;
    hit.position = from;
    return true;
  }
  dtRaycastHit rh{};
  dtPolyRef polys[kMaxPathPolys];
  rh.path = polys;
  rh.maxPath = kMaxPathPolys;
  if (dtStatusFailed(q.raycast(startRef, startPos, Ptr(to), &filter, 0, &rh))) return false;
  const Vector3 start = ToVector(startPos);
  // Detour leaves t at a huge value when the ray gets to its end unhindered, and otherwise sets
  // the fraction covered: 0.25 on an 8 m ray stops after 2 m.
  if (rh.t >= 1.0f) {
    hit.position = to;
    hit.distance = Distance(start, to);
  } else {
    hit.hit = true;
    hit.position = start + (to - start) * rh.t;
    hit.normal = ToVector(rh.hitNormal);
    hit.distance = Distance(start, hit.position);
  }
  // Lift the point onto the surface of the last polygon crossed.
  if (rh.pathCount > 0) {
    float h = hit.position.y;
    // Distance is already set, so it follows the straight line and not the lifted point. If no
    // height is found, the line's own height stays.
    if (dtStatusSucceed(q.getPolyHeight(polys[rh.pathCount - 1], Ptr(hit.position), &h))) hit.position.y = h;
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    impl_->mesh->getTileAndPolyByRefUnsafe(polys[rh.pathCount - 1], &tile, &poly);
    hit.mask = 1 << poly->getArea();
  }
  return hit.hit;
}

MeshData NavMeshData::Triangles() const {
  MeshData out;
  const dtNavMesh& mesh = *impl_->mesh;
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (!tile || !tile->header) continue;
    for (int i = 0; i < tile->header->polyCount; ++i) {
      const dtPoly& poly = tile->polys[i];
      const dtPolyDetail& detail = tile->detailMeshes[i];
      for (int k = 0; k < detail.triCount; ++k) {
        // Each detail triangle takes four bytes: three vertex indices and one of edge flags.
        const unsigned char* tri = &tile->detailTris[(detail.triBase + k) * 4];
        Vector3 v[3];
        // In a polygon of 4 vertices, index 3 is its last own vertex and index 5 is detail vertex
        // vertBase + 1.
        for (int j = 0; j < 3; ++j) {
          // Indices below the polygon's vertex count name polygon vertices, the rest detail ones.
          const float* p = tri[j] < poly.vertCount ? &tile->verts[poly.verts[tri[j]] * 3]
                                                   : &tile->detailVerts[(detail.vertBase + tri[j] - poly.vertCount) * 3];
          v[j] = ToVector(p);
        }
        // Every triangle gets three vertices of its own; none are shared.
        const auto base = static_cast<std::uint32_t>(out.positions.size());
        // Detour keeps the winding of the input floor, which faces up.
        out.positions.insert(out.positions.end(), {v[0], v[1], v[2]});
        out.indices.insert(out.indices.end(), {base, base + 1, base + 2});
      }
    }
  }
  return out;
}

const std::vector<NavPolyRef>& NavMeshData::VolumePolygons(int volumeId) const {
  // The result is a reference, so unknown ids and volumes without floor need an empty list that
  // outlives the call.
  static const std::vector<NavPolyRef> kNone;
  auto it = impl_->volumePolygons.find(volumeId);
  return it == impl_->volumePolygons.end() ? kNone : it->second;
}

void NavMeshData::SetBlocked(const std::vector<NavPolyRef>& polygons, bool blocked) {
  bool changed = false;
  for (NavPolyRef ref : polygons) {
    unsigned short flags = 0;
    // References the mesh does not recognise are skipped, and the rest are still handled.
    if (dtStatusFailed(impl_->mesh->getPolyFlags(ref, &flags))) continue;
    // Only the top bit changes, so the area survives: area 2 goes from 0x0004 to 0x8004 and back.
    const unsigned short next =
        blocked ? static_cast<unsigned short>(flags | kBlockedPolyFlag) : static_cast<unsigned short>(flags & ~kBlockedPolyFlag);
    if (next == flags) continue;
    impl_->mesh->setPolyFlags(ref, next);
    changed = true;
  }
  // Grows at most once per call, and not at all when every polygon was already in the wanted
  // state, so repeated calls do not trigger re-planning.
  if (changed) ++flagsVersion_;
}

bool NavMeshData::IsBlocked(NavPolyRef polygon) const {
  unsigned short flags = 0;
  return dtStatusSucceed(impl_->mesh->getPolyFlags(polygon, &flags)) && (flags & kBlockedPolyFlag) != 0;
}

}  // namespace engine
