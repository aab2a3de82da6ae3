#pragma once
// Walks its object over the navigation mesh. The NavMeshSystem moves every enabled agent once a
// frame after Update (so what Update asked for this frame is followed at once) and before
// physics, keeping the object on the mesh surface's height.
//
// Units: metres, seconds, degrees. Velocity is in metres per second and reads exactly zero when
// the agent has arrived (remaining distance within the stopping distance), is stopped, has no
// path or is off the mesh. While game time stands still (time scale 0) the agent holds its
// place and keeps its velocity.
#include <memory>

#include "engine/core/Component.h"
#include "engine/nav/NavMeshTypes.h"

namespace engine {

class NavMeshAgent : public Component {
 public:
  NavMeshAgent();
  NavMeshAgent(const NavMeshAgent& other);
  ~NavMeshAgent() override;

  // Plans a path from where the agent stands to the mesh point under `target`. False when the
  // agent is off the mesh or no mesh lies under the target. A target the agent cannot reach
  // gives a partial path to the reachable point nearest to it. Asking again for the same target
  // keeps the path being walked.
  bool SetDestination(const Vector3& target);
  // Follows a path computed elsewhere (NavMesh::CalculatePath). An invalid path clears the
  // agent's path and answers false.
  bool SetPath(const NavMeshPath& path);
  void ResetPath();
  // Puts the agent on the mesh point nearest to `position` (within the path search box),
  // dropping its path. False, and the agent off the mesh, when there is none.
  bool Warp(const Vector3& position);

  void Stop() { SetStopped(true); }
  void Resume() { SetStopped(false); }
  bool isStopped() const { return isStopped_; }
  void SetStopped(bool stopped);

  // Limits: [>= 0].
  float speed() const { return speed_; }                  // m/s
  void SetSpeed(float v) { speed_ = v < 0.0f ? 0.0f : v; }
  float acceleration() const { return acceleration_; }    // m/s²
  void SetAcceleration(float v) { acceleration_ = v < 0.0f ? 0.0f : v; }
  float angularSpeed() const { return angularSpeed_; }    // degrees/s
  void SetAngularSpeed(float v) { angularSpeed_ = v < 0.0f ? 0.0f : v; }
  float stoppingDistance() const { return stoppingDistance_; }  // m
  void SetStoppingDistance(float v) { stoppingDistance_ = v < 0.0f ? 0.0f : v; }
  // Slows down before the end of the path instead of stopping at full speed.
  bool autoBraking() const { return autoBraking_; }
  void SetAutoBraking(bool on) { autoBraking_ = on; }
  // When on, the agent turns its object toward its motion at angularSpeed.
  bool updateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool on) { updateRotation_ = on; }
  int areaMask() const { return areaMask_; }
  void SetAreaMask(int mask) { areaMask_ = mask; }

  bool isOnNavMesh() const;
  bool hasPath() const { return hasPath_; }
  bool pathPending() const { return false; }  // paths are planned at once
  NavMeshPathStatus pathStatus() const { return pathStatus_; }
  // The path still ahead: corners from the agent's position to the end.
  NavMeshPath path() const;
  const Vector3& destination() const { return destination_; }
  // Metres along the path still to walk; 0 without a path.
  float remainingDistance() const { return remainingDistance_; }
  // The next corner of the path (the agent's position without a path).
  const Vector3& steeringTarget() const { return steeringTarget_; }
  const Vector3& velocity() const { return velocity_; }
  const Vector3& desiredVelocity() const { return desiredVelocity_; }
  // Where the agent stands on the mesh.
  Vector3 nextPosition() const;

  void OnEnable() override;
  void OnDisable() override;

  // One movement step of `deltaSeconds`; run by NavMeshSystem.
  void Step(float deltaSeconds);

 private:
  struct State;
  bool EnsurePlaced();
  bool Place(const Vector3& position);
  bool Plan(const Vector3& target);
  // `planned`: the path was just planned from the agent's own place.
  bool Follow(const NavMeshPath& path, bool planned);
  void RefreshCorners();
  void Halt();

  float speed_ = 3.5f;
  float acceleration_ = 8.0f;
  float angularSpeed_ = 120.0f;
  float stoppingDistance_ = 0.0f;
  bool autoBraking_ = true;
  bool updateRotation_ = true;
  int areaMask_ = -1;
  bool isStopped_ = false;

  bool hasPath_ = false;
  bool arrived_ = false;
  NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;
  Vector3 destination_{0.0f};
  Vector3 requested_{0.0f};  // the goal as asked for, before it was put on the mesh
  Vector3 steeringTarget_{0.0f};
  Vector3 velocity_{0.0f};
  Vector3 desiredVelocity_{0.0f};
  float remainingDistance_ = 0.0f;
  std::unique_ptr<State> state_;
};

}  // namespace engine
