#pragma once
// The Detour side of NavMeshData, shared by the navigation sources only.
#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <map>
#include <vector>

#include "engine/nav/NavMeshData.h"

namespace engine {

// A polygon of area A carries the flag (1 << A); a blocked one also carries this flag, which
// every filter excludes.
inline constexpr unsigned short kBlockedPolyFlag = 0x8000;
inline constexpr unsigned short kAreaFlagsMask = 0x7fff;

struct NavMeshData::Impl {
  dtNavMesh* mesh = nullptr;
  dtNavMeshQuery* query = nullptr;
  NavMeshBuildSettings settings;
  int polygons = 0;
  float bmin[3] = {0, 0, 0};
  float bmax[3] = {0, 0, 0};
  std::map<int, std::vector<NavPolyRef>> volumePolygons;

  ~Impl();
};

// Filter for an area mask (NavMeshData::AllAreas for every area).
dtQueryFilter MakeFilter(int areaMask);

inline const float* Ptr(const Vector3& v) { return &v.x; }
inline Vector3 ToVector(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace engine
