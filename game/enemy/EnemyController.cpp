/*
 * Runs the enemy: each frame DecisionLoop settles on one behaviour, in falling priority the
 * reaction pause, the chase, the run to a last known place, the pull-out check and the patrol. The
 * door check and the sight test come first and set the flags that the rest of the loop reads;
 * noises and SetDestination set the same flags from outside. Kills, traps, doors and scripted
 * scenes take over by freezing him, which ends the loop early until Activate. Timed steps are
 * routines, so a flag that a routine would clear must also be cleared in OnDisable.
 */
#include "game/enemy/EnemyController.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/store/SettingsStore.h"
#include "game/core/ComplexityController.h"
#include "game/core/EnemyBehaviourController.h"
#include "game/enemy/EnemyAnimations.h"
#include "game/enemy/EnemyAudioController.h"
#include "game/enemy/EnemyDeathCount.h"
#include "game/player/HideComponent.h"
#include "game/player/PlayerController.h"
#include "game/progress/Keys.h"
#include "game/ui/UIController.h"
#include "game/world/InvolveDoor.h"

namespace game {

using engine::Vector3;

namespace {

// Degrees between two directions the way the enemy measures them: the arc cosine of the dot
// product of its forward vector and the normalised direction.
float DegreesBetween(const Vector3& forward, const Vector3& direction) {
  // Rounding can push the dot product of two unit vectors slightly past 1, for example to
  // 1.0000001, where acos gives NaN and each angle comparison would fail. The clamp below prevents
  // that.
  const float dot = glm::dot(forward, engine::Normalized(direction));
  return std::acos(std::clamp(dot, -1.0f, 1.0f)) * engine::Mathf::Rad2Deg;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Creation and configuration

EnemyController::EnemyController() = default;
EnemyController::EnemyController(const EnemyController& other) = default;
EnemyController::~EnemyController() = default;

void EnemyController::Awake() {
  const EnemyBehaviourController* holder = EnemyBehaviourController::instance();
  const ButcherBehaviourEnum mode = holder ? holder->CurrentState() : ButcherBehaviourEnum::Normal;
  if (!holder) engine::Log::Warning("Loading butcher: no behaviour holder in this run, playing Normal");
  if (mode == ButcherBehaviourEnum::Ghost) {
    // Both senses go together: DetectPlayer returns at once and OnMakeNoize ignores sounds. He
    // then patrols, or goes where SetDestination sends him.
    _isBlind = true;
    _noizeDetecting = false;
    engine::Log::Warning("Loading butcher: got state " + std::string(NameOf(mode)) + " . Setting blind to true");
  } else {
    _isBlind = false;
    _noizeDetecting = true;
    engine::Log::Warning("Loading butcher: got state " + std::string(NameOf(mode)) + " . Setting blind to false");
  }

  InitSingelton();
  TuningTargets::RegisterEnemy(this);

  _audioController = engine::Ref<EnemyAudioController>(GetComponent<EnemyAudioController>());
  _agent = engine::Ref<engine::NavMeshAgent>(GetComponent<engine::NavMeshAgent>());
  _enemyAnimations = engine::Ref<EnemyAnimations>(GetComponentInChildren<EnemyAnimations>(true));

  if (_agent) {
    _agent->SetUpdateRotation(true);
    _agent->SetSpeed(_patrollingSpeed);
  }
  // No point is current yet, so the draw covers the whole route. With an empty route the current
  // point stays null and DecisionLoop idles until SetWayPoints supplies one.
  SetCurrentWayPoint(GetNextWayPoint(true));

  // Both marks start absent for a new enemy; the first sighting sets one and HitTrap the other.
  engine::Prefs::DeleteKey(keys::DetectPlayer);
  engine::Prefs::DeleteKey(keys::TrapHit);
}

void EnemyController::Start() { InitFromConfig(); }

void EnemyController::InitFromConfig() {
  const GameQuality level = ComplexityController::Complexity();
  // On other levels he keeps the values the component already holds.
  if (level != GameQuality::Normal && level != GameQuality::Hard && level != GameQuality::Insane) return;
  ApplyComplexity(ComplexityController::TableFor(level), static_cast<IEnemyTuning&>(*this));
}

void EnemyController::SetPlayer(PlayerController* player) { _player = engine::Ref<PlayerController>(player); }

void EnemyController::SetWayPoints(std::vector<engine::Transform*> route) {
  _wayPoints.clear();
  for (engine::Transform* point : route)
    if (point) _wayPoints.emplace_back(&point->gameObject());
  // A current point is kept even if the new route lacks it: he finishes that walk first.
  // ChangeWayPoints, in contrast, switches to the new route's first point at once.
  if (!_currentWayPoint) SetCurrentWayPoint(GetNextWayPoint(true));
}

// ---------------------------------------------------------------------------------------------
// Steering

void EnemyController::Activate() {
  if (_enemyAnimations) _enemyAnimations->Patrolling();
  ResumeAgent();
  _isFreezed = false;
}

void EnemyController::Freeze() {
  _isFreezed = true;
  // The count is not lowered when he is released. It numbers the freezes, so the door pause can
  // tell its own from a later one.
  ++_freezes;
}

void EnemyController::Deactivate() {
  // Freezing stops only the decisions; the agent would carry on along its path, so it is stopped
  // as well.
  Freeze();
  StopAgent();
  if (_enemyAnimations) _enemyAnimations->Idle();
}

void EnemyController::ChangeWayPoints(std::vector<engine::Transform*> route, bool random) {
  _wayPoints.clear();
  for (engine::Transform* point : route)
    if (point) _wayPoints.emplace_back(&point->gameObject());
  _currentWayPoint = _wayPoints.empty() ? engine::Ref<engine::GameObject>() : _wayPoints.front();
  // Index 0 matches the point just chosen, so an ordered patrol goes on with the second one.
  _currentWayIndex = 0;
  _randomWay = random;
}

void EnemyController::ChangePosition(engine::Transform* point) {
  if (!point) return;
  // The agent is off while the position is written, so the two do not both move him. It ends up
  // enabled whatever it was before.
  if (_agent) _agent->SetEnabled(false);
  transform().SetPosition(point->position());
  if (_agent) _agent->SetEnabled(true);
  _isDetectPlayer = false;
}

void EnemyController::MoveToPoint(engine::Transform* point) {
  if (!point) return;
  StartRoutine(WalkToPoint(engine::Ref<engine::GameObject>(&point->gameObject())));
}

engine::Routine EnemyController::WalkToPoint(engine::Ref<engine::GameObject> point) {
  // This routine steers him by itself every frame, so it works even while he is frozen. Arrival
  // ends in Activate, which lifts a freeze; if the point is destroyed on the way, the routine ends
  // without it.
  _currentWayPoint = point;
  ResumeAgent();
  SetAgentSpeed(_patrollingSpeed);
  if (_enemyAnimations) _enemyAnimations->Patrolling();
  while (point) {
    const bool standing = !_agent || engine::Length(_agent->velocity()) <= 0.0f;
    if (standing && engine::Distance(point->transform().position(), transform().position()) < 2.0f) {
      Activate();
      co_return;
    }
    SetAgentDestination(point->transform().position());
    LookAt(false);
    co_await engine::NextFrame();
  }
}

void EnemyController::SetDestination(const Vector3& position) {
  // The position is treated like a place where the player was last known: he runs there, looks
  // around and then returns to the patrol.
  _isDetectPlayer = false;
  _lastPlayerPosition = position;
  _havePassiveDestination = true;
  _stuckTime = 0.0f;
}

void EnemyController::ChangeSpeed(float speed) { SetAgentSpeed(speed); }

void EnemyController::MuteVoice() {
  if (_audioController) _audioController->MuteVoice();
}

void EnemyController::UnMuteVoice() {
  if (_audioController) _audioController->UnMuteVoice();
}

engine::Transform* EnemyController::GetNextWayPoint(bool random) {
  // Destroyed points are dropped first. The index may then lie past the end, which the wrap in the
  // ordered branch corrects.
  std::erase_if(_wayPoints, [](const engine::Ref<engine::GameObject>& p) { return !p; });
  if (_wayPoints.empty()) return nullptr;
  const int count = static_cast<int>(_wayPoints.size());
  if (random) {
    // A route whose every point is the current one has nowhere else to go.
    const bool anotherExists = std::any_of(_wayPoints.begin(), _wayPoints.end(),
                                           [&](const auto& p) { return !(p == _currentWayPoint); });
    // Without this return the redraw loop below would never end.
    if (!anotherExists) return &_wayPoints.front()->transform();
    engine::GameObject* point = nullptr;
    do {
      point = _wayPoints[static_cast<std::size_t>(engine::Random::Range(0, count))].get();
    } while (point == _currentWayPoint.get());
    return &point->transform();
  }
  // With four points the index runs 1, 2, 3 and then 4, which exceeds 3 and wraps to 0. Random
  // draws leave it alone, so an ordered step continues from the last ordered one.
  _currentWayIndex += 1;
  if (_currentWayIndex > count - 1) _currentWayIndex = 0;
  return &_wayPoints[static_cast<std::size_t>(_currentWayIndex)]->transform();
}

engine::NavMeshPath EnemyController::GetPath(const Vector3& target) const {
  engine::NavMeshPath path;
  engine::NavMesh::CalculatePath(transform().position(), target, engine::NavMesh::AllAreas, path);
  // A partial or failed path is replaced by one to the nearest mesh point. If none lies within
  // kMeshSearchDistance, AvaliblePoint returns the target itself, so the second path may be
  // incomplete too.
  if (path.status == engine::NavMeshPathStatus::PathComplete) return path;
  engine::NavMeshPath nearest;
  engine::NavMesh::CalculatePath(transform().position(), AvaliblePoint(target), engine::NavMesh::AllAreas, nearest);
  return nearest;
}

Vector3 EnemyController::AvaliblePoint(const Vector3& point) const {
  engine::NavMeshHit hit;
  if (engine::NavMesh::SamplePosition(point, kMeshSearchDistance, hit, engine::NavMesh::AllAreas)) return hit.position;
  return point;
}

void EnemyController::LookAt(bool smooth) {
  if (!_agent) return;
  const Vector3 direction = _agent->steeringTarget() - transform().position();
  // Standing on the steering target there is nowhere to look: he keeps his facing.
  if (engine::SqrLength(direction) == 0.0f) {
    _isInRotate = false;
    return;
  }
  const engine::Quaternion target = engine::Quat::LookRotation(direction);
  // Measured before the turn below. Callers set the speed before they call LookAt, so the slower
  // turning speed follows this flag one frame later.
  _isInRotate = DegreesBetween(transform().forward(), direction) > _angleToWaitRotate;
  if (smooth) {
    // The factor is a share of the angle still left: at a rotate speed of 5 and a frame of 0.02 s
    // it is 0.1, so 90 degrees shrink by 9. The turn therefore slows as it nears its goal.
    transform().SetRotation(engine::Quat::Slerp(transform().rotation(), target, _rotateSpeed * engine::Time::deltaTime()));
  } else {
    transform().SetRotation(target);
  }
}

void EnemyController::BackToPatroling() {
  if (_enemyAnimations) _enemyAnimations->Patrolling();
  SetAgentSpeed(_isInRotate ? _speedWhenRotate : _patrollingSpeed);
  if (!_currentWayPoint) return;
  SetAgentDestination(_currentWayPoint->transform().position());
  LookAt(true);
  // Being near is not enough: he must also have stopped, so a point passed at speed is not counted
  // as reached. Without an agent he counts as standing.
  const bool standing = !_agent || engine::Length(_agent->velocity()) <= 0.0f;
  if (standing && engine::Distance(_currentWayPoint->transform().position(), transform().position()) < 3.0f)
    SetCurrentWayPoint(GetNextWayPoint(_randomWay));
}

// ---------------------------------------------------------------------------------------------
// The decision loop

void EnemyController::Update() { DecisionLoop(); }

void EnemyController::OnDisable() {
  // The door pause would have lifted its own freeze; the wards would have ended; the look-around
  // would have stood him up again. Left set, any of these would stop the decision loop for good.
  if (_isOpeningDoor) {
    _isOpeningDoor = false;
    // A freeze begun after the door's own has a higher number and stays in force.
    if (_freezes == _doorFreeze) Activate();
  }
  fearWardUsed = false;
  if (IdleStance) {
    IdleStance = false;
    _lookAroundTimer = {};
    ResumeAgent();
  }
}

void EnemyController::DecisionLoop() {
  // While he is frozen nothing below runs, not even the volume correction.
  if (!_agent || _wayPoints.empty() || !_currentWayPoint || _isFreezed) return;
  CorectAudioVolume();
  // Refreshed ahead of the door and sight rays, which start here. OnMakeNoize comes from outside
  // the loop and measures from the last value stored.
  _rayPosition = transform().position() + Vector3(0.0f, kEyeHeight, 0.0f);
  // Matters when another call has lifted the freeze during the door pause: he still waits for the
  // pause to end.
  if (_isOpeningDoor) return;
  CheckDoorObstacle();
  DetectPlayer();
  if (IdleStance) {
    // Of the things this loop checks, only seeing the player cuts a look-around short; a noise
    // does it in OnMakeNoize.
    if (!_isDetectPlayer) return;
    BreakLookBack();
  }
  if (_isDetectPlayer) {
    if (!engine::Prefs::HasKey(keys::DetectPlayer)) engine::Prefs::SetInt(keys::DetectPlayer, 1);
    // The first sighting starts the reaction pause. DetectTimer clears _firstDetect when it ends,
    // so the chase is not paused again on the next frame.
    if (_firstDetect) _delayDetecting = true;
  }
  // Once begun, the pause runs its full time even if the player slips out of sight meanwhile.
  if (_delayDetecting) {
    if (_enemyAnimations) _enemyAnimations->Idle();
    StopAgent();
    DetectTimer(_delayWhenDetect);
    return;
  }
  // The ward blocks chase, search and patrol, but sight and the reaction pause above have already
  // run this frame.
  if (fearWardUsed) return;
  if (_isDetectPlayer) {
    MoveToPlayer();
    CheckPlayerDeath();
    return;
  }
  // Counts only frames that get this far, that is, without sight of the player. At kReArmTime the
  // next sighting earns a reaction pause again.
  _timerDetectCooldown += engine::Time::deltaTime();
  if (_timerDetectCooldown >= kReArmTime) {
    _firstDetect = true;
    _delayDetecting = true;
    _timerDetectCooldown = 0.0f;
  }
  // A failed pull-out roll stands for as long as the player stays hidden; coming out allows a new
  // roll at the next hiding.
  if (!PlayerHidenObject()) _shelterKillChanceDone = false;
  // The search comes before the shelter check, so a player seen hiding has until the enemy has run
  // there and finished looking around.
  if (_havePassiveDestination) {
    MoveToLastFoundPlayerPosition();
    return;
  }
  stopMove = false;
  if (!_shelterKillChanceDone) {
    ShelterCheck();
    // ShelterCheck raises stopMove when a pull-out begins; going on to the patrol step would set a
    // new destination and the walking pose over it.
    if (stopMove) return;
  }
  _firstDetect = true;
  _delayDetecting = false;
  BackToPatroling();
}

// ---------------------------------------------------------------------------------------------
// Detection

void EnemyController::DetectPlayer() {
  if (_isBlind || !_player) return;
  const Vector3 playerPosition = PlayerPosition();
  const Vector3 aim = playerPosition + Vector3(0.0f, kAimHeight, 0.0f) - _rayPosition;
  // A ray that hits nothing leaves the detection as it was.
  if (!engine::Physics::Raycast(_rayPosition, aim, kSightRayLength, _hit, _raycastMask)) return;
  HideComponent* hidden = PlayerHidenObject();
  if (IsPlayerCollider(_hit) && !hidden) {
    const float angle = DegreesBetween(transform().forward(), aim);
    // The angle is measured to either side of his forward vector, so 60 covers a cone of 120. With
    // distances of 10 and 2, a player at 50 degrees is seen from 9 metres, while one at 100
    // degrees must be closer than 2.
    const bool seen = angle <= _detectAngle ? DistanceToPlayer() <= _distanceDetect
                                            : engine::Distance(playerPosition, _rayPosition) < _distanceDetectWhenPlayerBack;
    // A clear ray outside these limits changes nothing, so a chase in progress outlives them. It
    // ends here when something blocks the ray or the player hides.
    if (seen) {
      _havePassiveDestination = false;
      _isDetectPlayer = true;
    }
    return;
  }
  // Below this line runs only on the frame in which sight is lost, because the flag is cleared at
  // the end.
  if (!_isDetectPlayer) return;
  // The player has just been lost.
  _havePassiveDestination = false;
  _stuckTime = 0.0f;
  if (!hidden) {
    // This is where the player stands now, behind the obstacle, not the spot where he was last
    // visible.
    _lastPlayerPosition = playerPosition;
    _havePassiveDestination = true;
    _isWatchHiding = false;
  } else {
    // Remembers that the player hid during a chase, without which ShelterCheck does nothing. The
    // distance at this moment later lowers the chance of a pull-out.
    _isWatchHiding = true;
    _watchingDistance = DistanceToPlayer();
    // The place in front of the hiding spot is preferred as a goal; the object's own position is
    // the fallback.
    const engine::Transform* out = hidden->HideOutPoint();
    _lastPlayerPosition = out ? out->position() : hidden->transform().position();
    _havePassiveDestination = true;
  }
  _isDetectPlayer = false;
}

void EnemyController::DetectTimer(float time) {
  _timerDetect += engine::Time::deltaTime();
  if (_timerDetect >= time) {
    _firstDetect = false;
    ResumeAgent();
    _delayDetecting = false;
    _timerDetect = 0.0f;
  }
}

void EnemyController::DetectCooldownTimer(float time) {
  _timerDetectCooldown += engine::Time::deltaTime();
  if (_timerDetectCooldown >= time) {
    _firstDetect = true;
    _delayDetecting = true;
    _timerDetectCooldown = 0.0f;
  }
}

void EnemyController::BreakLookBack() {
  IdleStance = false;
  // A timer left running would clear IdleStance later and could cut the next look-around short.
  if (_lookAroundTimer) StopRoutine(_lookAroundTimer);
  _lookAroundTimer = {};
  ResumeAgent();
}

void EnemyController::OnMakeNoize() {
  if (!_noizeDetecting || !_player) return;
  const Vector3 playerPosition = PlayerPosition();
  // Straight distance from his eyes; walls do not dampen a noise.
  if (engine::Distance(playerPosition, _rayPosition) >= _distanceDetectNoize) return;
  if (IdleStance) BreakLookBack();
  engine::Log::Info("Generated noize!");
  _lastPlayerPosition = playerPosition;
  _havePassiveDestination = true;
  // The noise spot replaces the chase. If he can still see the player, the next DetectPlayer
  // restores it.
  _isDetectPlayer = false;
  _stuckTime = 0.0f;
}

void EnemyController::CorectAudioVolume() {
  if (!_audioController || !_player) return;
  const bool otherFloor = _player->InFloorCount() != InFloorCount();
  // He is quiet only when both hold: another floor and beyond striking distance.
  _audioController->ChangeAudioSourceVolume(otherFloor && DistanceToPlayer() > _deadDistance ? kQuietVolume : 1.0f);
}

float EnemyController::DistanceToPlayer() const {
  // Infinity makes a test for being within range fail when there is no player.
  if (!_player) return std::numeric_limits<float>::infinity();
  return engine::Distance(_rayPosition, PlayerPosition());
}

int EnemyController::InFloorCount() const {
  // Heights of 0.5 and 3.6 both belong to floor 1; 0.4 gives 0 and 3.7 gives 2.
  const float y = transform().position().y;
  if (y > 3.6f) return 2;
  if (y >= 0.5f) return 1;
  return 0;
}

// ---------------------------------------------------------------------------------------------
// Chase and kill

void EnemyController::MoveToPlayer() {
  if (_enemyAnimations) _enemyAnimations->Run();
  if (_audioController) _audioController->DetectPlayerVoice();
  SetAgentSpeed(_isInRotate ? _speedWhenRotate : _moveToPlayerSpeed);
  // The path is computed anew each frame because its goal moves. GetPath falls back to the nearest
  // mesh point when the player stands off the mesh.
  if (_agent && _player) _agent->SetPath(GetPath(PlayerPosition()));
  LookAt(true);
}

void EnemyController::CheckPlayerDeath() {
  // A dead player (the statue's darkness) is not struck again.
  if (!_player || _player->IsDead()) return;
  const Vector3 playerPosition = PlayerPosition();
  const float distance = engine::Distance(transform().position(), playerPosition);
  // The ray must meet the player's collider within _deadDistance, so an obstacle between them
  // prevents the blow even at close range.
  if (!engine::Physics::Raycast(_rayPosition, playerPosition - _rayPosition, _deadDistance, _hit, _raycastMask)) return;
  if (!IsPlayerCollider(_hit) || PlayerHidenObject() || distance > _deadDistance) return;

  // Freezing comes first: the loop stops, so the next frame cannot start a second strike while
  // this one plays out.
  Deactivate();
  FacePlayer();
  // The strike may run after the player's turn has finished, so it holds a reference it can test
  // rather than a bare pointer.
  engine::Ref<EnemyController> self(this);
  const auto strike = [self] {
    if (!self) return;
    if (self->_audioController) self->_audioController->PriorityPlay(self->_audioController->_attackPlayerVoices);
    self->HitPlayer();
  };
  if (RotateForDeath()) {
    const Vector3 position = transform().position();
    // The player is turned towards the enemy's eye height, and the blow starts when that turn
    // reports its end.
    _player->RotateTo(Vector3(position.x, _rayPosition.y, position.z), strike);
  } else {
    strike();
  }
  // Counted when the strike is set up, ahead of the landing.
  ReportDeathCount();
}

bool EnemyController::RotateForDeath() {
  if (!_player) return false;
  // The controls go off in either case; the result only tells whether the player must be turned
  // first.
  _player->DisableControls();
  // Compares the two forward vectors: face to face gives 180 degrees, and a player with his back
  // to the enemy gives about 0. A small angle therefore means he is looking away.
  return AngelBetweenTarget(_player->transform().forward()) < kFacingLimit;
}

float EnemyController::AngelBetweenTarget(const Vector3& direction) const {
  return DegreesBetween(transform().forward(), direction);
}

void EnemyController::HitPlayer() {
  // The sound starts at 0.6 s, just ahead of the landing at 0.65 s.
  StartRoutine(HitSoundLater(0.6f));
  engine::Ref<EnemyController> self(this);
  const auto landed = [self] {
    if (self) self->OnHitPlayer.Invoke(DeathType::Butcher);
  };
  if (_enemyAnimations) {
    _enemyAnimations->Attack(landed);
  } else {
    // Without animations the same delay is kept, so OnHitPlayer still fires.
    Delay(EnemyAnimations::kAttackLanding, landed);
  }
}

engine::Routine EnemyController::HitSoundLater(float time) {
  co_await engine::Wait(time);
  if (_audioController) _audioController->HitSound();
}

void EnemyController::ReportDeathCount() { EnemyDeathCount::Increase(); }

// ---------------------------------------------------------------------------------------------
// Search and look-around

void EnemyController::MoveToLastFoundPlayerPosition() {
  if (_enemyAnimations) _enemyAnimations->Run();
  SetAgentSpeed(_isInRotate ? _speedWhenRotate : _speedToLastPosition);
  SetAgentDestination(_lastPlayerPosition);
  LookAt(true);
  const bool standing = !_agent || engine::Length(_agent->velocity()) <= 0.0f;
  // Measured from the eyes, so kEyeHeight is part of the distance and kArrivalDistance must be
  // larger than it.
  const bool arrived = engine::Distance(_lastPlayerPosition, _rayPosition) < kArrivalDistance;
  // Standing still short of the target for a while means the agent cannot get closer (the
  // target is off the mesh or behind a door the enemy may not open): that counts as arriving.
  _stuckTime = standing && !arrived ? _stuckTime + engine::Time::deltaTime() : 0.0f;
  if (standing && (arrived || _stuckTime >= kStuckTime)) {
    _stuckTime = 0.0f;
    LookBack(_lookAroundTime);
    _havePassiveDestination = false;
    // The next point in route order is chosen now, ready for when the look-around ends.
    SetCurrentWayPoint(GetNextWayPoint(false));
  }
}

void EnemyController::LookBack(float time) {
  // A repeated call neither restarts nor lengthens a look-around already under way.
  if (IdleStance) return;
  IdleStance = true;
  StopAgent();
  if (_enemyAnimations) _enemyAnimations->Idle();
  if (_lookAroundTimer) StopRoutine(_lookAroundTimer);
  _lookAroundTimer = StartRoutine(LookAroundTimer(time));
}

engine::Routine EnemyController::LookAroundTimer(float time) {
  co_await engine::Wait(time);
  IdleStance = false;
  _lookAroundTimer = {};
  // The agent may have been switched off during the wait, as SetAngry does.
  if (_agent && _agent->enabled()) _agent->Resume();
}

// ---------------------------------------------------------------------------------------------
// Pull-outs

void EnemyController::ShelterCheck() {
  HideComponent* hidden = PlayerHidenObject();
  // A player under a table is not pulled out, nor is one whose hiding was not witnessed.
  if (!hidden || !_isWatchHiding || hidden->HidenName() == HidenObjectName::Table) return;
  if (engine::Distance(hidden->transform().position(), transform().position()) >= kShelterDistance) return;
  engine::Log::Info("WHERE IS PLAYER!!!!");
  const float r = engine::Random::Range(0.0f, 100.0f);
  // The further away he was when the player hid, the lower the chance: with a chance of 60 and a
  // deduction of 20, rolls up to 40 succeed.
  if (r <= _getOutChance - kWatchingPenalty * _watchingDistance) {
    stopMove = true;
    ButcherKillOnShelter();
  } else {
    engine::Log::Info("Proneslo! lol");
    _shelterKillChanceDone = true;
  }
}

void EnemyController::ButcherKillOnShelter() {
  _isWatchHiding = false;
  _shelterKillChanceDone = false;
  HideComponent* hidden = PlayerHidenObject();
  // A shelf uses the locker scene; any other hiding place that gets here uses the bed scene.
  if (hidden && hidden->HidenName() == HidenObjectName::Shelf) {
    GetOutOfLocker();
  } else {
    GetOutOfBad();
  }
  if (UIController* ui = UIController::Instance()) ui->HideInteractButton();
}

void EnemyController::GetOutOfLocker() {
  FacePlayer();
  // This freeze raises the count, so a door pause that ends during the scene does not release him.
  Freeze();
  // The enemy stands still while it pulls the player out.
  StopAgent();
  if (_enemyAnimations) _enemyAnimations->GetOutOfLocker();
  if (_audioController) _audioController->GetOutPlayer();
  StartRoutine(LockerSequence());
}

engine::Routine EnemyController::LockerSequence() {
  // Taken before the waits, because the player may no longer be in the locker afterwards. The
  // death comes 1.2 s after the start, together with the blow's sound.
  engine::Ref<HideComponent> locker(PlayerHidenObject());
  co_await engine::Wait(0.1);
  if (locker) locker->DoorAnim(false, 2.6f);
  co_await engine::Wait(1.1);
  if (_audioController) _audioController->HitSound();
  if (_player) _player->Death(DeathType::Butcher_Locker);
}

void EnemyController::GetOutOfBad() {
  FacePlayer();
  Freeze();
  StopAgent();
  if (_enemyAnimations) _enemyAnimations->GetOutOfBad();
  StartRoutine(BedSequence());
}

engine::Routine EnemyController::BedSequence() {
  // From the start, the player's view turns at 0.1 s, the shout and the bed's motion come at 0.2
  // s, the death at 0.6 s and the blow's sound at 0.9 s.
  engine::Ref<HideComponent> bed(PlayerHidenObject());
  co_await engine::Wait(0.1);
  if (_player) _player->RotateVerticalTo(transform().position() + Vector3(0.0f, 1.0f, 0.0f), [] {});
  co_await engine::Wait(0.1);
  if (_audioController) _audioController->GetOutPlayer();
  if (bed) bed->BadAnim(1.0f);
  co_await engine::Wait(0.4);
  if (_player) _player->Death(DeathType::Butcher_Bed);
  co_await engine::Wait(0.3);
  if (_audioController) _audioController->HitSound();
}

bool EnemyController::IsInDistanceTo(const engine::Transform* target, float distance) const {
  return target && engine::Distance(transform().position(), target->position()) <= distance;
}

// ---------------------------------------------------------------------------------------------
// Doors, traps, stun, blinding, the final scene

void EnemyController::CheckDoorObstacle() {
  if (!engine::Physics::Raycast(_rayPosition, transform().forward(), _distanceForInteraction, _raycast, _raycastMask))
    return;
  if (!_raycast.gameObject) return;
  InvolveDoor* door = _raycast.gameObject->GetComponent<InvolveDoor>();
  // The collider that was hit may belong to a child of the door, so the parents are searched as
  // well.
  if (!door) door = _raycast.gameObject->GetComponentInParent<InvolveDoor>();
  if (!door) return;
  if (!door->IsOpened() && door->HaveInvolvePermission() && !door->HaveLock() && !door->Jamed()) {
    _isOpeningDoor = true;
    door->Involve(false, nullptr);
    Deactivate();
    // The pause lifts only its own freeze: a pull-out, a stun or the final scene begun meanwhile
    // (even later in this same frame) keeps him where it put him.
    _doorFreeze = _freezes;
    // If the door's freeze was number 4 and a trap makes it 5 during the pause, the numbers differ
    // and he stays frozen.
    Delay(kDoorPause, [this] {
      _isOpeningDoor = false;
      if (_freezes == _doorFreeze) Activate();
    });
    return;
  }
  // A door he has no permission for ends a search. A jammed one ends the chase too, although the
  // sight test that follows in the loop can restore it.
  if (!door->HaveInvolvePermission()) {
    _havePassiveDestination = false;
  } else if (door->Jamed()) {
    _havePassiveDestination = false;
    _isDetectPlayer = false;
  }
}

void EnemyController::HitTrap() {
  engine::Prefs::SetInt(keys::TrapHit, 1);
  // Deactivate sets the idle pose, so it precedes the trap animation. He then stays frozen until a
  // call such as LeaveTrap activates him.
  Deactivate();
  if (_enemyAnimations) _enemyAnimations->HitTrap();
  if (_audioController) _audioController->Play(_audioController->_intoTrapVoice);
}

void EnemyController::LeaveTrap() {
  if (_enemyAnimations) _enemyAnimations->LeaveTrap();
  Activate();
}

void EnemyController::Stun() {
  Deactivate();
  if (_enemyAnimations) _enemyAnimations->HitTrap();
  if (_audioController) _audioController->Play(_audioController->_intoTrapVoice);
  // Two holds overlap: the freeze waits for a release such as UnStun, the ward for its own time.
  // After an early UnStun the ward still holds back the chase.
  Blinding(kBlindingTime);
}

void EnemyController::UnStun() {
  if (_enemyAnimations) _enemyAnimations->LeaveTrap();
  Activate();
  BackToPatroling();
}

void EnemyController::Blinding(float time) { StartRoutine(BlindingRoutine(time)); }

engine::Routine EnemyController::BlindingRoutine(float time) {
  fearWardUsed = true;
  co_await engine::Wait(time);
  // An earlier ward's end clears the flag even while a later one still runs.
  fearWardUsed = false;
}

void EnemyController::SetAngry(engine::Transform* point) {
  Deactivate();
  // An enabled agent could keep moving him away from the point he is attached to below.
  if (_agent) _agent->SetEnabled(false);
  if (_enemyAnimations) _enemyAnimations->Angry();
  _isAngry = true;
  if (point) {
    transform().SetParent(point, false);
    // Zero local rotation and position put him exactly on the point, facing as it does.
    transform().SetLocalRotation(engine::Quat::identity);
    transform().SetLocalPosition(Vector3(0.0f));
  }
}

void EnemyController::Delay(float time, std::function<void()> callback) {
  StartRoutine(DelayRoutine(time, std::move(callback)));
}

engine::Routine EnemyController::DelayRoutine(float time, std::function<void()> callback) {
  co_await engine::Wait(time);
  if (callback) callback();
}

// ---------------------------------------------------------------------------------------------
// Small helpers

engine::Transform* EnemyController::CurrentWayPoint() const {
  return _currentWayPoint ? &_currentWayPoint->transform() : nullptr;
}

void EnemyController::SetCurrentWayPoint(engine::Transform* point) {
  _currentWayPoint = engine::Ref<engine::GameObject>(point ? &point->gameObject() : nullptr);
}

HideComponent* EnemyController::PlayerHidenObject() const { return _player ? _player->HidenObject() : nullptr; }

bool EnemyController::IsPlayerCollider(const engine::RaycastHit& hit) const {
  // The player's collider may sit on the player's object or on one of its children.
  return _player && hit.gameObject && hit.gameObject->GetComponentInParent<PlayerController>() == _player.get();
}

// The origin is only a filler; the callers here test _player first.
Vector3 EnemyController::PlayerPosition() const { return _player ? _player->transform().position() : Vector3(0.0f); }

void EnemyController::FacePlayer() {
  if (!_player) return;
  Vector3 target = PlayerPosition();
  // Levelling the target to his own height keeps him upright, turning about the vertical axis
  // alone. A player exactly above or below then leaves no direction, and he keeps his facing.
  target.y = transform().position().y;
  if (engine::SqrLength(target - transform().position()) > 0.0f) transform().LookAt(target);
}

void EnemyController::ResumeAgent() {
  if (_agent) _agent->Resume();
}

void EnemyController::StopAgent() {
  if (_agent) _agent->Stop();
}

void EnemyController::SetAgentSpeed(float speed) {
  if (_agent) _agent->SetSpeed(speed);
}

void EnemyController::SetAgentDestination(const Vector3& target) {
  if (_agent) _agent->SetDestination(target);
}

}  // namespace game
