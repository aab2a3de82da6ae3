#include "engine/nav/NavMeshAgent.h"

#include <recastnavigation/DetourPathCorridor.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshDetour.h"
#include "engine/nav/NavMeshSystem.h"

namespace engine {

namespace {

constexpr int kMaxCorridorPolys = 512;
constexpr int kMaxCorners = 64;
// The agent counts as arrived this close (metres) beyond its stopping distance; it also marks
// how far the object may be moved by others before the agent takes up the new place.
constexpr float kArriveEpsilon = 0.01f;
constexpr float kMovedEpsilon = 0.01f;

Vector3 Flat(const Vector3& v) { return {v.x, 0.0f, v.z}; }

}  // namespace

struct NavMeshAgent::State {
  dtPathCorridor corridor;
  std::weak_ptr<NavMeshData> mesh;
  std::uint64_t plannedFlags = 0;
  Vector3 written{0.0f};  // where the agent last put its object
  bool placed = false;
  State() { corridor.init(kMaxCorridorPolys); }
};

NavMeshAgent::NavMeshAgent() : state_(std::make_unique<State>()) {}

NavMeshAgent::NavMeshAgent(const NavMeshAgent& other)
    : Component(other),
      speed_(other.speed_),
      acceleration_(other.acceleration_),
      angularSpeed_(other.angularSpeed_),
      stoppingDistance_(other.stoppingDistance_),
      autoBraking_(other.autoBraking_),
      updateRotation_(other.updateRotation_),
      areaMask_(other.areaMask_),
      isStopped_(other.isStopped_),
      state_(std::make_unique<State>()) {}

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::OnEnable() {
  NavMeshSystem::Get().AddAgent(*this);
  // Take up wherever the object now stands; without a mesh yet, the first move tries again.
  Place(transform().position());
}

void NavMeshAgent::OnDisable() {
  if (Engine* e = Engine::CurrentOrNull())
    if (auto* sys = e->FindSystem<NavMeshSystem>()) sys->RemoveAgent(*this);
  ResetPath();
  state_->placed = false;
  state_->mesh.reset();
}

bool NavMeshAgent::isOnNavMesh() const { return state_->placed && !state_->mesh.expired(); }

Vector3 NavMeshAgent::nextPosition() const {
  return isOnNavMesh() ? ToVector(state_->corridor.getPos()) : transform().position();
}

void NavMeshAgent::SetStopped(bool stopped) {
  isStopped_ = stopped;
  if (stopped) {
    velocity_ = Vec3::zero;
    desiredVelocity_ = Vec3::zero;
  }
}

void NavMeshAgent::Halt() {
  velocity_ = Vec3::zero;
  desiredVelocity_ = Vec3::zero;
}

void NavMeshAgent::ResetPath() {
  hasPath_ = false;
  arrived_ = false;
  pathStatus_ = NavMeshPathStatus::PathInvalid;
  remainingDistance_ = 0.0f;
  Halt();
  if (isOnNavMesh()) {
    State& s = *state_;
    s.corridor.reset(s.corridor.getFirstPoly(), s.corridor.getPos());
    steeringTarget_ = ToVector(s.corridor.getPos());
  } else {
    steeringTarget_ = transform().position();
  }
}

bool NavMeshAgent::Place(const Vector3& position) {
  State& s = *state_;
  s.placed = false;
  s.mesh.reset();
  std::shared_ptr<NavMeshData> mesh = NavMeshSystem::Get().MeshAt(position, areaMask_);
  if (!mesh) return false;
  const dtQueryFilter filter = MakeFilter(areaMask_);
  dtPolyRef ref = 0;
  float nearest[3];
  if (dtStatusFailed(mesh->impl().query->findNearestPoly(Ptr(position), Ptr(mesh->PathSearchExtents()), &filter,
                                                         &ref, nearest)) ||
      ref == 0)
    return false;
  s.corridor.reset(ref, nearest);
  s.mesh = mesh;
  s.placed = true;
  s.written = ToVector(nearest);
  transform().SetPosition(s.written);
  return true;
}

bool NavMeshAgent::EnsurePlaced() {
  // On the mesh where it was left. Otherwise it was moved by someone else (a teleport without
  // Warp), enabled, or its mesh was baked again: take up the new place and keep the goal.
  if (isOnNavMesh() && Distance(transform().position(), state_->written) <= kMovedEpsilon) return true;
  const bool hadPath = hasPath_;
  if (!Place(transform().position())) {
    hasPath_ = false;
    arrived_ = false;
    Halt();
    return false;
  }
  if (hadPath) Plan(requested_);
  return true;
}

bool NavMeshAgent::Warp(const Vector3& position) {
  hasPath_ = false;
  const bool ok = Place(position);
  ResetPath();
  if (!ok) transform().SetPosition(position);
  return ok;
}

bool NavMeshAgent::Plan(const Vector3& target) {
  destination_ = target;
  std::shared_ptr<NavMeshData> mesh = state_->mesh.lock();
  NavMeshPath path;
  if (!mesh || !mesh->CalculatePath(ToVector(state_->corridor.getPos()), target, areaMask_, path)) {
    hasPath_ = false;
    arrived_ = false;
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    Halt();
    return false;
  }
  return Follow(path, true);
}

bool NavMeshAgent::Follow(const NavMeshPath& path, bool planned) {
  State& s = *state_;
  std::shared_ptr<NavMeshData> mesh = s.mesh.lock();
  if (!mesh || path.status == NavMeshPathStatus::PathInvalid || path.polygons.empty() || path.corners.empty()) {
    ResetPath();
    return false;
  }
  // The path is picked up at the polygon the agent stands on (a path planned from a little way
  // back still holds it).
  const dtPolyRef here = s.corridor.getFirstPoly();
  std::size_t from = 0;
  while (from < path.polygons.size() && path.polygons[from] != here) ++from;
  if (from == path.polygons.size()) {
    // A path from somewhere else entirely: walk to its end from here instead of jumping there.
    if (!planned) return Plan(path.corners.back());
    // Planned from here, yet without the agent's polygon: that one was closed under its feet
    // (a doorway shut on it). Step over to the nearest open floor, where the path starts.
    s.corridor.reset(path.polygons.front(), Ptr(path.corners.front()));
    s.written = path.corners.front();
    transform().SetPosition(s.written);
    from = 0;
  }
  const Vector3 end = path.corners.back();
  s.corridor.setCorridor(Ptr(end), path.polygons.data() + from, static_cast<int>(path.polygons.size() - from));
  s.plannedFlags = mesh->flagsVersion();
  destination_ = end;
  pathStatus_ = path.status;
  hasPath_ = true;
  arrived_ = false;
  RefreshCorners();
  return true;
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
  if (!EnsurePlaced()) return false;
  // The same goal asked for again every frame keeps the path (and its progress).
  if (hasPath_ && Distance(target, requested_) <= kArriveEpsilon) return pathStatus_ != NavMeshPathStatus::PathInvalid;
  requested_ = target;
  return Plan(target);
}

bool NavMeshAgent::SetPath(const NavMeshPath& path) {
  if (!EnsurePlaced()) return false;
  requested_ = path.corners.empty() ? Vec3::zero : path.corners.back();
  return Follow(path, false);
}

NavMeshPath NavMeshAgent::path() const {
  NavMeshPath out;
  if (!hasPath_ || !isOnNavMesh()) return out;
  State& s = *state_;
  std::shared_ptr<NavMeshData> mesh = s.mesh.lock();
  const dtQueryFilter filter = MakeFilter(areaMask_);
  float corners[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  const int n = s.corridor.findCorners(corners, flags, refs, kMaxCorners, mesh->impl().query, &filter);
  out.status = pathStatus_;
  out.corners.push_back(ToVector(s.corridor.getPos()));
  for (int i = 0; i < n; ++i) out.corners.push_back(ToVector(&corners[3 * i]));
  out.polygons.assign(s.corridor.getPath(), s.corridor.getPath() + s.corridor.getPathCount());
  return out;
}

void NavMeshAgent::RefreshCorners() {
  State& s = *state_;
  std::shared_ptr<NavMeshData> mesh = s.mesh.lock();
  const Vector3 pos = isOnNavMesh() ? ToVector(s.corridor.getPos()) : transform().position();
  steeringTarget_ = pos;
  remainingDistance_ = 0.0f;
  if (!hasPath_ || !mesh) return;
  const dtQueryFilter filter = MakeFilter(areaMask_);
  float corners[kMaxCorners * 3];
  unsigned char flags[kMaxCorners];
  dtPolyRef refs[kMaxCorners];
  const int n = s.corridor.findCorners(corners, flags, refs, kMaxCorners, mesh->impl().query, &filter);
  if (n == 0) {
    arrived_ = true;  // the end corner lies under the agent
    return;
  }
  steeringTarget_ = ToVector(corners);
  Vector3 prev = pos;
  for (int i = 0; i < n; ++i) {
    const Vector3 c = ToVector(&corners[3 * i]);
    remainingDistance_ += Distance(prev, c);
    prev = c;
  }
  const bool endInSight = (flags[n - 1] & DT_STRAIGHTPATH_END) != 0;
  if (endInSight && remainingDistance_ <= stoppingDistance_ + kArriveEpsilon) arrived_ = true;
}

void NavMeshAgent::Step(float dt) {
  if (!EnsurePlaced()) return;
  State& s = *state_;
  std::shared_ptr<NavMeshData> mesh = s.mesh.lock();
  const dtQueryFilter filter = MakeFilter(areaMask_);
  dtNavMeshQuery* query = mesh->impl().query;

  // A door that closed or opened since the path was planned: plan again to the same goal.
  if (hasPath_ && (mesh->flagsVersion() != s.plannedFlags || !s.corridor.isValid(kMaxCorridorPolys, query, &filter)))
    Plan(requested_);

  RefreshCorners();
  // Stopped game time holds the agent as it is, velocity included, as if the frame never came.
  if (dt <= 0.0f) return;
  if (!hasPath_ || arrived_ || isStopped_) {
    Halt();
    return;
  }

  const Vector3 pos = ToVector(s.corridor.getPos());
  const Vector3 toCorner = Flat(steeringTarget_ - pos);
  const float cornerDistance = Length(toCorner);
  float maxSpeed = speed_;
  // Whether the next corner is the end: braking and the overshoot guard only apply then.
  const bool lastLeg = remainingDistance_ <= cornerDistance + kArriveEpsilon;
  const float toStop = remainingDistance_ - stoppingDistance_;
  if (autoBraking_ && lastLeg && acceleration_ > 0.0f)
    maxSpeed = std::min(maxSpeed, std::sqrt(2.0f * acceleration_ * std::max(0.0f, toStop)));
  desiredVelocity_ = Normalized(toCorner) * maxSpeed;
  Vector3 v = MoveTowards(Flat(velocity_), desiredVelocity_, acceleration_ * dt);
  if (acceleration_ <= 0.0f) v = desiredVelocity_;

  Vector3 step = v * dt;
  if (lastLeg && Length(step) > toStop) step = Normalized(step) * std::max(0.0f, toStop);
  const Vector3 target = pos + step;
  s.corridor.movePosition(Ptr(target), query, &filter);
  const Vector3 moved = ToVector(s.corridor.getPos());

  velocity_ = Vector3(v.x, (moved.y - pos.y) / dt, v.z);
  s.written = moved;
  transform().SetPosition(moved);
  if (updateRotation_ && Length(v) > 1e-4f) {
    const Quaternion goal = Quat::LookRotation(Normalized(v));
    transform().SetRotation(Quat::RotateTowards(transform().rotation(), goal, angularSpeed_ * dt));
  }

  RefreshCorners();
  if (arrived_) Halt();
}

}  // namespace engine
