/*
 * Turns area-tagged world triangles and area volumes into a Detour mesh and query object. AddMesh
 * and AddBox append to parallel arrays that BuildDetourData then runs through the Recast stages,
 * each stage reading what the one before produced: voxels, compact field, regions, contours,
 * polygons, detail. Volumes act twice: they relabel voxels before regions are cut, and afterwards
 * CollectVolumePolygons lists the finished polygons that fell inside each one. The first step that
 * fails ends the bake and leaves its name in the error string.
 */
#include "engine/nav/NavMeshBuilder.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>

#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshDetour.h"

namespace engine {

namespace {

// Recast keeps 0 for "no floor"; our areas are stored one higher while baking.
unsigned char ToRecastArea(int area) { return static_cast<unsigned char>(area + 1); }
// Undoes the shift of ToRecastArea: area 0 is baked as 1 and comes back as 0.
int FromRecastArea(unsigned char area) { return static_cast<int>(area) - 1; }

// Scope owner for Recast objects, so that every early return in the bake frees what was allocated
// so far. Use it in place only: a copy would free the same object twice.
template <class T, void (*Free)(T*)>
struct RecastPtr {
  T* p = nullptr;
  ~RecastPtr() {
    if (p) Free(p);
  }
  T* operator->() const { return p; }
  T& operator*() const { return *p; }
};

// Returns false so that a failing step can report and leave in one statement; callers may pass a
// null error.
bool Fail(std::string* error, const char* step) {
  if (error) *error = step;
  return false;
}

}  // namespace

// The outline is taken at the box's mid height and the height range along its vertical axis only.
// A box of size (2, 3, 1) centred on an identity frame gives corners at x ±1, z ±0.5 and a range
// of -1.5 to 1.5.
void NavAreaVolume::WorldOutline(Vector3 (&corners)[4], float& minY, float& maxY) const {
  const Vector3 h = size * 0.5f;
  const Vector3 local[4] = {{-h.x, 0, -h.z}, {h.x, 0, -h.z}, {h.x, 0, h.z}, {-h.x, 0, h.z}};
  for (int i = 0; i < 4; ++i) corners[i] = Vector3(toWorld * Vector4(center + local[i], 1.0f));
  minY = 1e30f;
  maxY = -1e30f;
  // Both ends go through min and max because the transform may turn the box upside down.
  for (float dy : {-h.y, h.y}) {
    const float y = (toWorld * Vector4(center + Vector3(0, dy, 0), 1.0f)).y;
    minY = std::min(minY, y);
    maxY = std::max(maxY, y);
  }
}

bool NavAreaVolume::ContainsWorldPoint(const Vector3& p, float margin) const {
  // Working in the box's own frame reduces the test to three comparisons; toWorld must be
  // invertible. A half size of 0.5 with margin 0.2 accepts offsets up to 0.7.
  const Vector3 local = Vector3(glm::inverse(toWorld) * Vector4(p, 1.0f)) - center;
  const Vector3 h = size * 0.5f;
  // The margin is in world metres; the volume's own scale is usually 1.
  return std::fabs(local.x) <= h.x + margin && std::fabs(local.y) <= h.y + margin &&
         std::fabs(local.z) <= h.z + margin;
}

void NavMeshBuildInput::AddMesh(const MeshData& mesh, const Matrix4& toWorld, int area) {
  // Mesh indices start at 0, so they are shifted past the vertices already stored: with 8 present,
  // index 2 becomes 10.
  const int base = static_cast<int>(vertices.size());
  for (const Vector3& p : mesh.positions) vertices.push_back(Vector3(toWorld * Vector4(p, 1.0f)));
  for (std::uint32_t i : mesh.indices) indices.push_back(base + static_cast<int>(i));
  // Keeps one area per triangle; BuildDetourData refuses input where the counts differ.
  areas.insert(areas.end(), mesh.triangleCount(), static_cast<unsigned char>(area));
}

void NavMeshBuildInput::AddBox(const Matrix4& toWorld, const Vector3& center, const Vector3& size, int area) {
  const Vector3 h = size * 0.5f;
  const int base = static_cast<int>(vertices.size());
  for (int i = 0; i < 8; ++i) {
    const Vector3 local = center + Vector3((i & 1) ? h.x : -h.x, (i & 2) ? h.y : -h.y, (i & 4) ? h.z : -h.z);
    vertices.push_back(Vector3(toWorld * Vector4(local, 1.0f)));
  }
  // Corner i has x from bit 0, y from bit 1, z from bit 2; each face is wound so that its normal
  // points out of the box.
  static constexpr int kFaces[6][4] = {
      {0, 4, 6, 2},  // -x
      {1, 3, 7, 5},  // +x
      {0, 1, 5, 4},  // -y
      {2, 6, 7, 3},  // +y
      {0, 2, 3, 1},  // -z
      {4, 5, 7, 6},  // +z
  };
  for (const auto& f : kFaces) {
    // Splits each quad along its first diagonal: the +y face gives 2,6,7 and 2,7,3. The order
    // matters, since the slope test reads the normal from it and an inward top face would not
    // count as floor.
    for (int k : {f[0], f[1], f[2], f[0], f[2], f[3]}) indices.push_back(base + k);
    areas.push_back(static_cast<unsigned char>(area));
    areas.push_back(static_cast<unsigned char>(area));
  }
}

namespace {

// Fills `out` step by step. On failure it may already hold a mesh or query, which the Impl
// destructor releases.
bool BuildDetourData(const NavMeshBuildInput& input, const NavMeshBuildSettings& s, std::string* error,
                     NavMeshData::Impl& out) {
  if (input.triangleCount() == 0 || input.areas.size() != input.triangleCount())
    return Fail(error, "no triangles to bake");

  rcContext ctx(false);
  const float* verts = &input.vertices[0].x;
  const int nverts = static_cast<int>(input.vertices.size());
  const int ntris = static_cast<int>(input.triangleCount());

  // Recast wants most limits in voxels. Height and radius round up and climb rounds down, so
  // rounding never lets the agent through a tighter spot: with 0.2 m cell height, 1.9 m of height
  // becomes 10 voxels and a 0.5 m climb becomes 2.
  rcConfig cfg{};
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(s.maxEdgeLength / s.cellSize);
  cfg.maxSimplificationError = s.maxSimplificationError;
  // Region areas go from square metres to cell counts: 1 m² at a 0.25 m cell is 16 cells.
  cfg.minRegionArea = static_cast<int>(s.minRegionArea / (s.cellSize * s.cellSize));
  cfg.mergeRegionArea = static_cast<int>(s.mergeRegionArea / (s.cellSize * s.cellSize));
  // Six is also Detour's own limit per polygon; dtCreateNavMeshData rejects more.
  cfg.maxVertsPerPoly = 6;
  // A spacing under 0.9 of a cell turns interior height sampling off; with 0.3 m cells the limit
  // is 0.27 m.
  cfg.detailSampleDist = s.detailSampleDistance < 0.9f * s.cellSize ? 0.0f : s.detailSampleDistance;
  cfg.detailSampleMaxError = s.detailSampleMaxError;
  rcCalcBounds(verts, nverts, cfg.bmin, cfg.bmax);
  // Room above the highest floor for the agent's height, so a top floor is not cut off.
  cfg.bmax[1] += s.agentHeight;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);

  // Which triangles are floor: walkable input whose slope is gentle enough. Recast reads the
  // normal as cross(b - a, c - a), the same winding MeshData uses.
  const float minNormalY = std::cos(s.agentMaxSlope * Mathf::Deg2Rad);
  // Triangles left at the null area are still rasterized below, which is how obstacles and steep
  // slopes take up room without being floor.
  std::vector<unsigned char> triAreas(ntris, RC_NULL_AREA);
  for (int t = 0; t < ntris; ++t) {
    if (input.areas[t] == NavArea::NotWalkable) continue;
    const Vector3& a = input.vertices[input.indices[3 * t]];
    const Vector3& b = input.vertices[input.indices[3 * t + 1]];
    const Vector3& c = input.vertices[input.indices[3 * t + 2]];
    const Vector3 n = Normalized(glm::cross(b - a, c - a));
    // A level floor has n.y of 1 and a ceiling -1. With a 45 degree limit the normal must exceed
    // about 0.707.
    if (n.y > minNormalY) triAreas[t] = ToRecastArea(input.areas[t]);
  }

  RecastPtr<rcHeightfield, rcFreeHeightField> solid{rcAllocHeightfield()};
  if (!solid.p || !rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch))
    return Fail(error, "heightfield");
  if (!rcRasterizeTriangles(&ctx, verts, nverts, input.indices.data(), triAreas.data(), ntris, *solid,
                            cfg.walkableClimb))
    return Fail(error, "rasterize");

  // The first filter opens unwalkable spans that rise no more than the climb above a walkable one;
  // the next two remove ledges and spots without headroom. Running them last lets them judge the
  // newly opened spans too.
  rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *solid);
  rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);

  RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield> chf{rcAllocCompactHeightfield()};
  if (!chf.p || !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *solid, *chf))
    return Fail(error, "compact heightfield");
  // Pulls the floor back from walls and edges by the agent's radius, so that later queries can
  // treat the agent as a point.
  if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *chf)) return Fail(error, "erode");

  for (const NavAreaVolume& v : input.volumes) {
    Vector3 corners[4];
    float minY = 0, maxY = 0;
    v.WorldOutline(corners, minY, maxY);
    float outline[12];
    for (int i = 0; i < 4; ++i) {
      outline[3 * i] = corners[i].x;
      outline[3 * i + 1] = corners[i].y;
      outline[3 * i + 2] = corners[i].z;
    }
    // Only spans that are still floor change area, so a volume cannot create floor. Where volumes
    // overlap, the later one wins. This must come before the regions are built: a region holds a
    // single area, which gives the volume's floor polygons of its own.
    rcMarkConvexPolyArea(&ctx, outline, 4, minY, maxY, ToRecastArea(v.area), *chf);
  }

  // rcBuildRegions grows its regions from this distance field, so the order is fixed.
  if (!rcBuildDistanceField(&ctx, *chf)) return Fail(error, "distance field");
  if (!rcBuildRegions(&ctx, *chf, 0, cfg.minRegionArea, cfg.mergeRegionArea)) return Fail(error, "regions");

  RecastPtr<rcContourSet, rcFreeContourSet> cset{rcAllocContourSet()};
  if (!cset.p || !rcBuildContours(&ctx, *chf, cfg.maxSimplificationError, cfg.maxEdgeLen, *cset))
    return Fail(error, "contours");
  RecastPtr<rcPolyMesh, rcFreePolyMesh> pmesh{rcAllocPolyMesh()};
  if (!pmesh.p || !rcBuildPolyMesh(&ctx, *cset, cfg.maxVertsPerPoly, *pmesh)) return Fail(error, "poly mesh");
  RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> dmesh{rcAllocPolyMeshDetail()};
  if (!dmesh.p || !rcBuildPolyMeshDetail(&ctx, *pmesh, *chf, cfg.detailSampleDist, cfg.detailSampleMaxError, *dmesh))
    return Fail(error, "detail mesh");
  // Detour would refuse an empty mesh as well, but under a less telling step name.
  if (pmesh->npolys == 0) return Fail(error, "no walkable polygons");

  // rcBuildPolyMesh leaves every flag at 0, which the query filters would reject: give each
  // polygon its area's bit, and store our own area numbers in Detour.
  for (int i = 0; i < pmesh->npolys; ++i) {
    const int area = FromRecastArea(pmesh->areas[i]);
    pmesh->areas[i] = static_cast<unsigned char>(area);
    // Area 2 was baked as 3, is stored as 2 and gets flag 4. Area numbers must stay within 0 to
    // 14, as bit 15 is kBlockedPolyFlag.
    pmesh->flags[i] = static_cast<unsigned short>(1u << area);
  }

  dtNavMeshCreateParams params{};
  params.verts = pmesh->verts;
  params.vertCount = pmesh->nverts;
  params.polys = pmesh->polys;
  params.polyAreas = pmesh->areas;
  params.polyFlags = pmesh->flags;
  params.polyCount = pmesh->npolys;
  params.nvp = pmesh->nvp;
  params.detailMeshes = dmesh->meshes;
  params.detailVerts = dmesh->verts;
  params.detailVertsCount = dmesh->nverts;
  params.detailTris = dmesh->tris;
  params.detailTriCount = dmesh->ntris;
  // Detour takes these three in world units, unlike the voxel counts in cfg.
  params.walkableHeight = s.agentHeight;
  params.walkableRadius = s.agentRadius;
  params.walkableClimb = s.agentMaxClimb;
  rcVcopy(params.bmin, pmesh->bmin);
  rcVcopy(params.bmax, pmesh->bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* data = nullptr;
  int dataSize = 0;
  if (!dtCreateNavMeshData(&params, &data, &dataSize)) return Fail(error, "detour data");
  out.mesh = dtAllocNavMesh();
  // DT_TILE_FREE_DATA passes ownership of the buffer to the mesh only once init succeeds; until
  // then it has to be freed here.
  if (!out.mesh || dtStatusFailed(out.mesh->init(data, dataSize, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return Fail(error, "detour mesh");
  }
  out.query = dtAllocNavMeshQuery();
  // 4096 is the size of the search node pool; a path search that runs out of nodes can come back
  // partial.
  if (!out.query || dtStatusFailed(out.query->init(out.mesh, 4096))) return Fail(error, "detour query");
  out.polygons = pmesh->npolys;
  rcVcopy(out.bmin, pmesh->bmin);
  rcVcopy(out.bmax, pmesh->bmax);
  return true;
}

// Polygons whose centre lies inside an area volume belong to it.
void CollectVolumePolygons(const NavMeshBuildInput& input, const NavMeshBuildSettings& s, NavMeshData::Impl& out) {
  const dtNavMesh& mesh = *out.mesh;
  // getMaxTiles counts slots, not loaded tiles, so slots without a header are skipped.
  for (int t = 0; t < mesh.getMaxTiles(); ++t) {
    const dtMeshTile* tile = mesh.getTile(t);
    if (!tile || !tile->header) continue;
    // A polygon reference is the tile's base with the polygon index in its low bits.
    const dtPolyRef base = mesh.getPolyRefBase(tile);
    for (int i = 0; i < tile->header->polyCount; ++i) {
      const dtPoly& poly = tile->polys[i];
      Vector3 centre(0.0f);
      for (int k = 0; k < poly.vertCount; ++k) centre += ToVector(&tile->verts[poly.verts[k] * 3]);
      centre /= static_cast<float>(poly.vertCount);
      // The area test keeps out ordinary floor beside the volume. The margin allows for voxel
      // rounding, sideways and in height. A polygon inside two volumes of the same area is listed
      // under both ids.
      for (const NavAreaVolume& v : input.volumes)
        if (poly.getArea() == v.area && v.ContainsWorldPoint(centre, s.cellSize + s.agentMaxClimb))
          out.volumePolygons[v.id].push_back(base | static_cast<dtPolyRef>(i));
    }
  }
}

}  // namespace

std::shared_ptr<NavMeshData> NavMeshBuilder::Build(const NavMeshBuildInput& input, const NavMeshBuildSettings& settings,
                                                   std::string* error) {
  auto impl = std::make_unique<NavMeshData::Impl>();
  impl->settings = settings;
  if (!BuildDetourData(input, settings, error, *impl)) return nullptr;
  // Needs the finished mesh, since it reads polygon references and vertices from it.
  CollectVolumePolygons(input, settings, *impl);
  return std::make_shared<NavMeshData>(std::move(impl));
}

}  // namespace engine
