/*
 * Keeps two lists, surfaces and agents, without duplicates; entries can turn null, so they are
 * tested before use. The frame update and both mesh lookups run the pending bakes first, so a
 * newly added surface counts at once. Surfaces stay in the order they were added, which also
 * settles ties between meshes.
 */
#include "engine/nav/NavMeshSystem.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshDetour.h"
#include "engine/nav/NavMeshSurface.h"

namespace engine {

NavMeshSystem& NavMeshSystem::Get() { return Engine::Current().System<NavMeshSystem>(); }

void NavMeshSystem::AfterUpdate() {
  BakePending();
  const float dt = Time::deltaTime();
  // Copy: a moved agent never adds or removes agents, but stay safe if one is destroyed.
  const std::vector<Ref<NavMeshAgent>> agents = agents_;
  for (const Ref<NavMeshAgent>& a : agents)
    if (NavMeshAgent* agent = a.get(); agent && agent->isActiveAndEnabled()) agent->Step(dt);
}

void NavMeshSystem::Shutdown() {
  agents_.clear();
  surfaces_.clear();
}

void NavMeshSystem::AddSurface(NavMeshSurface& surface) {
  if (std::find(surfaces_.begin(), surfaces_.end(), &surface) == surfaces_.end()) surfaces_.emplace_back(&surface);
}

void NavMeshSystem::RemoveSurface(NavMeshSurface& surface) {
  // Entries that have turned null are dropped in the same pass.
  std::erase_if(surfaces_, [&](const Ref<NavMeshSurface>& s) { return !s || s.get() == &surface; });
}

void NavMeshSystem::BakePending() {
  // Walks a copy, so a bake that adds or removes surfaces cannot invalidate the loop.
  const std::vector<Ref<NavMeshSurface>> surfaces = surfaces_;
  for (const Ref<NavMeshSurface>& s : surfaces)
    if (s && s->bakePending()) s->Bake();
}

std::vector<std::shared_ptr<NavMeshData>> NavMeshSystem::Meshes() {
  BakePending();
  std::vector<std::shared_ptr<NavMeshData>> out;
  for (const Ref<NavMeshSurface>& s : surfaces_)
    if (s && s->data()) out.push_back(s->data());
  return out;
}

std::shared_ptr<NavMeshData> NavMeshSystem::MeshAt(const Vector3& point, int areaMask) {
  BakePending();
  std::shared_ptr<NavMeshData> best;
  int meshes = 0;
  for (const Ref<NavMeshSurface>& s : surfaces_)
    if (s && s->data()) {
      best = s->data();
      ++meshes;
    }
  // With one mesh loaded (the usual case) its own lookups say whether the point is on it.
  if (meshes <= 1) return best;
  // The counting pass left the last mesh here; cleared so that it is not returned when no mesh has
  // a polygon in reach.
  best.reset();
  float bestDistance = 0.0f;
  const dtQueryFilter filter = MakeFilter(areaMask);
  for (const Ref<NavMeshSurface>& s : surfaces_) {
    if (!s || !s->data()) continue;
    const std::shared_ptr<NavMeshData>& mesh = s->data();
    dtPolyRef ref = 0;
    float nearest[3];
    // Detour can succeed and still find nothing inside the search box, leaving ref at 0, so both
    // results skip the mesh.
    if (dtStatusFailed(
            mesh->impl().query->findNearestPoly(Ptr(point), Ptr(mesh->PathSearchExtents()), &filter, &ref, nearest)) ||
        ref == 0)
      continue;
    const float d = Distance(point, ToVector(nearest));
    // The first candidate enters through !best, whatever its distance. After that only a strictly
    // nearer one wins: distances 0.5, 0.2, 0.2 pick the second mesh.
    if (!best || d < bestDistance) {
      best = mesh;
      bestDistance = d;
    }
  }
  return best;
}

void NavMeshSystem::AddAgent(NavMeshAgent& agent) {
  if (std::find(agents_.begin(), agents_.end(), &agent) == agents_.end()) agents_.emplace_back(&agent);
}

void NavMeshSystem::RemoveAgent(NavMeshAgent& agent) {
  std::erase_if(agents_, [&](const Ref<NavMeshAgent>& a) { return !a || a.get() == &agent; });
}

}  // namespace engine
