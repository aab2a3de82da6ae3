#pragma once
// The Butcher: one per game level. Walks a patrol route over the navigation mesh, sees the
// player inside a sight cone and hears the player's noise, pauses before reacting to a first
// sighting, chases and kills, searches the last known position with a look-around at the end,
// pulls a watched player out of a hiding place, opens doors in its way, and can be trapped,
// stunned, blinded and finally made angry. Chapter scripts, the tuning panel and the fear ward
// steer it through the operations below.
//
// Units: metres, seconds, degrees. Every decision runs in Update, once per frame, in the order
// written in DecisionLoop(); the delays are routines owned by the enemy.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/core/Enums.h"
#include "game/core/SceneSingelton.h"
#include "game/core/TuningTargets.h"

namespace engine {
class GameObject;
class NavMeshAgent;
class Transform;
}  // namespace engine

namespace game {

class EnemyAnimations;
class EnemyAudioController;
class HideComponent;
class PlayerController;

class EnemyController : public SceneSingelton<EnemyController>, public IEnemyTuning {
 public:
  // The enemy decides after the player has moved and before the fear logic reads it.
  static constexpr int kExecutionOrder = -100;
  static constexpr float kEyeHeight = 1.8f;
  static constexpr float kAimHeight = 0.5f;
  static constexpr float kSightRayLength = 20.0f;
  static constexpr float kReArmTime = 3.0f;
  static constexpr float kQuietVolume = 0.2f;
  static constexpr float kFacingLimit = 165.0f;
  static constexpr float kArrivalDistance = 2.0f;
  static constexpr float kShelterDistance = 2.0f;
  static constexpr float kWatchingPenalty = 0.5f;
  static constexpr int kDeathCountCap = 50;
  static constexpr float kMeshSearchDistance = 2.5f;
  static constexpr float kDoorPause = 1.0f;
  static constexpr float kBlindingTime = 8.0f;
  // A search standing still this long short of its target gives the target up: it looks
  // around there and patrols on, instead of standing forever before a place it cannot reach.
  static constexpr float kStuckTime = 0.5f;

  EnemyController();
  // A copy (a cloned template) is a new enemy with the same settings.
  EnemyController(const EnemyController& other);
  ~EnemyController() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  // Deactivating his object ends his routines: what they would have undone is undone here.
  void OnDisable() override;
  int ExecutionOrder() const override { return kExecutionOrder; }

  // Scene set-up (the level builder hands these over).
  void SetPlayer(PlayerController* player);
  void SetRaycastMask(int mask) { _raycastMask = mask; }
  void SetWayPoints(std::vector<engine::Transform*> route);

  // --- Steering (chapter scripts, tuning panel, fear ward) ---
  void Activate() override;
  void Deactivate() override;
  void ChangeWayPoints(std::vector<engine::Transform*> route, bool random);
  void ChangePosition(engine::Transform* point);
  void MoveToPoint(engine::Transform* point);
  void SetDestination(const engine::Vector3& position);
  void ChangeSpeed(float speed);
  void ChangeNoizeDetecting(bool detect) { _noizeDetecting = detect; }
  void MuteVoice();
  void UnMuteVoice();
  engine::Transform* GetNextWayPoint(bool random);
  // A path from the enemy to `target`; when that is partial or invalid, the path to the mesh
  // point nearest the target, whatever its status.
  engine::NavMeshPath GetPath(const engine::Vector3& target) const;
  // The mesh point nearest `point` within 2.5 metres, or `point` itself.
  engine::Vector3 AvaliblePoint(const engine::Vector3& point) const;
  void LookAt(bool smooth);
  void BackToPatroling();

  void ChangeLookAroundTime(float seconds) override { _lookAroundTime = seconds; }
  void ChangePatrollingSpeed(float speed) override { _patrollingSpeed = speed; }
  void ChangeSpeedToLastPosition(float speed) override { _speedToLastPosition = speed; }
  void ChangeMoveToPlayerSpeed(float speed) override { _moveToPlayerSpeed = speed; }
  void ChangeDetectAngle(float degrees) override { _detectAngle = degrees; }
  void ChangeDeadDistance(float distance) override { _deadDistance = distance; }
  void ChangeDistanceDetectWhenPlayerBack(float distance) override { _distanceDetectWhenPlayerBack = distance; }
  void ChangeDistanceDetect(float distance) override { _distanceDetect = distance; }
  void ChangeDistanceDetectNoize(float distance) override { _distanceDetectNoize = distance; }
  void ChangeGetOutChance(float percent) override { _getOutChance = percent; }
  void ChangeDetectTime(float seconds) override { _delayWhenDetect = seconds; }

  // Copies the current difficulty's table into the enemy (run before its first frame).
  void InitFromConfig();

  // --- Detection ---
  void DetectPlayer();
  void DetectTimer(float time);
  void DetectCooldownTimer(float time);
  void BreakLookBack();
  // The player's noise, heard within the hearing radius (walls and hiding do not matter).
  void OnMakeNoize();
  void CorectAudioVolume();

  // --- Chase, search, kill ---
  void MoveToPlayer();
  void CheckPlayerDeath();
  bool RotateForDeath();
  float AngelBetweenTarget(const engine::Vector3& direction) const;
  void HitPlayer();
  void MoveToLastFoundPlayerPosition();
  void LookBack(float time);
  void ButcherKillOnShelter();
  void GetOutOfLocker();
  void GetOutOfBad();
  // Distance from the enemy's feet to `target` is at most `distance`.
  bool IsInDistanceTo(const engine::Transform* target, float distance) const;

  // --- Doors, traps, stun, blinding ---
  void CheckDoorObstacle();
  void HitTrap();
  void LeaveTrap();
  void Stun();
  void UnStun();
  void Blinding(float time);
  void SetAngry(engine::Transform* point);
  void Delay(float time, std::function<void()> callback);

  // --- What the player and the fear logic read ---
  bool IsDetectPlayer() const { return _isDetectPlayer; }
  float DistanceToPlayer() const;
  int InFloorCount() const;

  engine::Event<DeathType> OnHitPlayer;

  // Read-only views of the state, for the state dump and tests.
  bool IsFreezed() const { return _isFreezed; }
  bool IsBlind() const { return _isBlind; }
  bool NoizeDetecting() const { return _noizeDetecting; }
  bool IsOpeningDoor() const { return _isOpeningDoor; }
  bool HavePassiveDestination() const { return _havePassiveDestination; }
  bool IsWatchHiding() const { return _isWatchHiding; }
  bool ShelterKillChanceDone() const { return _shelterKillChanceDone; }
  bool DelayDetecting() const { return _delayDetecting; }
  bool FirstDetect() const { return _firstDetect; }
  bool IsInRotate() const { return _isInRotate; }
  bool RandomWay() const { return _randomWay; }
  bool FearWardUsed() const { return fearWardUsed; }
  bool IsAngry() const { return _isAngry; }
  float WatchingDistance() const { return _watchingDistance; }
  const engine::Vector3& LastPlayerPosition() const { return _lastPlayerPosition; }
  const engine::Vector3& RayPosition() const { return _rayPosition; }
  engine::Transform* CurrentWayPoint() const;
  const std::vector<engine::Ref<engine::GameObject>>& WayPoints() const { return _wayPoints; }
  engine::NavMeshAgent* Agent() const { return _agent.get(); }
  EnemyAnimations* Animations() const { return _enemyAnimations.get(); }
  EnemyAudioController* AudioController() const { return _audioController.get(); }
  PlayerController* Player() const { return _player.get(); }
  float LookAroundTime() const { return _lookAroundTime; }
  float PatrollingSpeed() const { return _patrollingSpeed; }
  float SpeedToLastPosition() const { return _speedToLastPosition; }
  float MoveToPlayerSpeed() const { return _moveToPlayerSpeed; }
  float DetectAngle() const { return _detectAngle; }
  float DeadDistance() const { return _deadDistance; }
  float DistanceDetectWhenPlayerBack() const { return _distanceDetectWhenPlayerBack; }
  float DistanceDetect() const { return _distanceDetect; }
  float DistanceDetectNoize() const { return _distanceDetectNoize; }
  float GetOutChance() const { return _getOutChance; }
  float DelayWhenDetect() const { return _delayWhenDetect; }

  // Scene-set values kept from the defaults unless a level changes them.
  float _distanceForInteraction = 3.5f;
  float _rotateSpeed = 2.5f;
  float _speedWhenRotate = 0.001f;
  float _angleToWaitRotate = 60.0f;
  bool IdleStance = false;
  bool stopMove = false;

 private:
  void DecisionLoop();
  // Every freeze (Deactivate, the pull-outs) goes through here, so that a timed unfreeze can tell
  // whether the freeze it would lift is still the latest one.
  void Freeze();
  void ShelterCheck();
  void SetCurrentWayPoint(engine::Transform* point);
  HideComponent* PlayerHidenObject() const;
  bool IsPlayerCollider(const engine::RaycastHit& hit) const;
  engine::Vector3 PlayerPosition() const;
  void FacePlayer();
  void ReportDeathCount();
  void ResumeAgent();
  void StopAgent();
  void SetAgentSpeed(float speed);
  void SetAgentDestination(const engine::Vector3& target);

  engine::Routine WalkToPoint(engine::Ref<engine::GameObject> point);
  engine::Routine LookAroundTimer(float time);
  engine::Routine BlindingRoutine(float time);
  engine::Routine DelayRoutine(float time, std::function<void()> callback);
  engine::Routine HitSoundLater(float time);
  engine::Routine LockerSequence();
  engine::Routine BedSequence();

  float _lookAroundTime = 1.5f;
  float _patrollingSpeed = 2.5f;
  float _speedToLastPosition = 3.0f;
  float _moveToPlayerSpeed = 3.5f;
  float _detectAngle = 100.0f;
  float _deadDistance = 2.0f;
  float _distanceDetectWhenPlayerBack = 10.0f;
  float _distanceDetect = 10.0f;
  float _delayWhenDetect = 1.0f;
  float _distanceDetectNoize = 20.0f;
  float _getOutChance = 35.0f;
  int _raycastMask = engine::kDefaultRaycastLayers;
  engine::Ref<PlayerController> _player;
  std::vector<engine::Ref<engine::GameObject>> _wayPoints;
  bool _isBlind = false;
  bool _noizeDetecting = true;
  bool fearWardUsed = false;
  engine::Ref<EnemyAudioController> _audioController;
  engine::Ref<EnemyAnimations> _enemyAnimations;
  engine::Ref<engine::GameObject> _currentWayPoint;
  engine::Ref<engine::NavMeshAgent> _agent;
  engine::RaycastHit _hit;
  bool _isDetectPlayer = false;
  bool _firstDetect = false;
  bool _isOpeningDoor = false;
  bool _havePassiveDestination = false;
  bool _isFreezed = false;
  std::uint64_t _freezes = 0;    // freezes begun so far
  std::uint64_t _doorFreeze = 0;  // the freeze of the door pause under way
  bool _isInRotate = false;
  bool _isWatchHiding = false;
  bool _shelterKillChanceDone = false;
  bool _randomWay = false;
  bool _delayDetecting = false;
  float _watchingDistance = 0.0f;
  float _timerDetect = 0.0f;
  float _timerDetectCooldown = 0.0f;
  int _currentWayIndex = 0;
  engine::Vector3 _lastPlayerPosition{0.0f};
  engine::Vector3 _rayPosition{0.0f};
  engine::RaycastHit _raycast;
  engine::RoutineHandle _lookAroundTimer;
  bool _isAngry = false;
  // How long a search has stood still short of its target (a target the agent cannot reach).
  float _stuckTime = 0.0f;
};

}  // namespace game
