#include "app/automation/EngineInputDriver.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "app/automation/EngineBindings.h"
#include "app/automation/SceneLookup.h"
#include "app/automation/StateDump.h"
#include "app/automation/StateProviders.h"
#include "app/automation/ViewTurner.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace automation {

namespace {

std::string Metres(float m) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f m", static_cast<double>(m));
  return buffer;
}

std::string At(const engine::Vector3& p) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "[%.2f, %.2f, %.2f]", static_cast<double>(p.x), static_cast<double>(p.y),
                static_cast<double>(p.z));
  return buffer;
}

// Where a walk stopped, and where the enemy was then (what a failed walk most often meets).
std::string StoodAt(const engine::Vector3& p) {
  std::string out = ", standing at " + At(p);
  if (const auto& enemy = StateProviders::enemy())
    if (const auto state = enemy()) out += ", the enemy at " + At(state->position);
  return out;
}

engine::Vector3 Flat(engine::Vector3 v) {
  v.y = 0.0f;
  return v;
}

// Turns the body about its vertical axis toward a direction, at most `maxDegrees`.
void TurnBody(engine::GameObject& rig, const engine::Vector3& direction, float maxDegrees) {
  const engine::Vector3 flat = Flat(direction);
  if (engine::SqrLength(flat) < 1e-8f) return;
  const float now = AnglesOf(Flat(rig.transform().forward())).yaw;
  const float wanted = AnglesOf(flat).yaw;
  const float turn = std::clamp(engine::Mathf::WrapAngle(wanted - now), -maxDegrees, maxDegrees);
  rig.transform().SetRotation(engine::Quat::AngleAxis(turn, engine::Vec3::up) * rig.transform().rotation());
}

struct Clock {
  double game;
  double real;
  static Clock Now() {
    const auto& t = engine::Engine::Current().time();
    return {t.time, t.unscaledTime};
  }
};

}  // namespace

EngineInputDriver::EngineInputDriver() = default;
EngineInputDriver::~EngineInputDriver() = default;

engine::GameObject* EngineInputDriver::Rig() {
  engine::GameObject* rig = rig_.get();
  if (!rig || rig->IsDestroying() || !rig->activeInHierarchy()) {
    rig = bindings::FindPlayerRig();
    rig_ = rig;
  }
  return rig;
}

void EngineInputDriver::BeforeFrame() {
  bindings::ApplyStick(Rig(), stick_);
  bindings::ApplyLook(look_.x, look_.y);
}

CommandResult EngineInputDriver::SetStick(engine::Vector2 deflection) {
  stick_ = deflection;
  if (deflection != engine::Vector2(0.0f) && !Rig()) return CommandResult::Failed("there is no player to move");
  return CommandResult::Done();
}

CommandResult EngineInputDriver::SetLook(float h, float y) {
  look_ = engine::Vector2(h, y);
  return CommandResult::Done();
}

CommandResult EngineInputDriver::Press(std::string_view name) { return bindings::PressWidget(name); }

CommandResult EngineInputDriver::Set(std::string_view name, const ScriptWord& value) {
  return bindings::SetWidget(name, value);
}

CommandResult EngineInputDriver::Tap(engine::Vector2 point, const FrameStepper& step) {
  return bindings::TapAt(point, step);
}

CommandResult EngineInputDriver::Interact() {
  CommandResult pressed = bindings::PressWidget(kInteractButtonName);
  if (!pressed.ok) pressed.reason = "cannot interact: " + pressed.reason;
  return pressed;
}

CommandResult EngineInputDriver::Teleport(std::string_view object, const engine::Vector3& offset) {
  engine::GameObject* target = FindNamedObject(object);
  if (!target) return CommandResult::Failed("no object named " + Quoted(object));
  engine::GameObject* rig = Rig();
  if (!rig) return CommandResult::Failed("there is no player to teleport");
  bindings::TeleportRig(*rig, target->transform().position() + offset, target->transform().rotation());
  return CommandResult::Done();
}

CommandResult EngineInputDriver::LookAt(std::string_view object, const FrameStepper& step) {
  engine::GameObject* target = FindNamedObject(object);
  if (!target) return CommandResult::Failed("no object named " + Quoted(object));
  if (!CurrentPlayerState()) return CommandResult::Failed("there is no player to turn");

  ViewTurner turner;
  const Clock start = Clock::Now();
  bool turningBody = false;
  constexpr int kSettleFrames = 2;
  int settled = 0;
  CommandResult result = CommandResult::Done();
  while (true) {
    const auto player = CurrentPlayerState();
    if (!player) {
      result = CommandResult::Failed("the player is gone");
      break;
    }
    const engine::Vector3 eye = player->eye.value_or(player->position);
    engine::Vector3 wanted = target->transform().position() - eye;
    engine::Vector3 forward = player->forward;
    if (turningBody) {
      wanted = Flat(wanted);
      forward = Flat(forward);
    }
    if (engine::SqrLength(wanted) < 1e-6f) break;  // standing on it: any direction faces it
    const float off = engine::Angle(forward, wanted);
    if (off <= kLookToleranceDegrees) {
      // Done once the view has come to rest there: a turn still under way runs on for a frame.
      if (settled >= kSettleFrames) break;
      ++settled;
      look_ = engine::Vector2(0.0f);
      if (!step()) {
        result = CommandResult::Failed("the game has quit");
        break;
      }
      continue;
    }
    settled = 0;
    // Above or below what the head can reach: the body faces it and the head is at its limit.
    if (!turningBody && turner.pitchAtLimit(AnglesOf(wanted).pitch - AnglesOf(forward).pitch)) {
      const engine::Vector3 flatWanted = Flat(wanted);
      if (engine::SqrLength(flatWanted) < 1e-8f || engine::Angle(Flat(forward), flatWanted) <= kLookToleranceDegrees)
        break;
    }
    if (Clock::Now().real - start.real > kLookTimeoutSeconds) {
      result = CommandResult::Failed("the view is still " + std::to_string(static_cast<int>(std::lround(off))) +
                                     " degrees away from " + Quoted(object) + " after " +
                                     std::to_string(static_cast<int>(kLookTimeoutSeconds)) + " s");
      break;
    }
    if (!turningBody && turner.lookUnread()) turningBody = true;
    if (turningBody) {
      engine::GameObject* rig = Rig();
      if (!rig) {
        result = CommandResult::Failed("nothing reads the look pad and there is no body to turn");
        break;
      }
      look_ = engine::Vector2(0.0f);
      TurnBody(*rig, wanted, 180.0f);
    } else {
      look_ = turner.Next(forward, wanted);
    }
    if (!step()) {
      result = CommandResult::Failed("the game has quit");
      break;
    }
  }
  look_ = engine::Vector2(0.0f);
  return result;
}

CommandResult EngineInputDriver::WalkTo(std::string_view object, float radius, WalkPace pace,
                                        const FrameStepper& step) {
  engine::GameObject* found = FindNamedObject(object);
  if (!found) return CommandResult::Failed("no object named " + Quoted(object));
  if (!Rig()) return CommandResult::Failed("there is no player to walk");
  // Held by reference: a thing taken or cleared on the way is gone, not a dangling pointer.
  const engine::Ref<engine::GameObject> target(found);
  return WalkToward(Quoted(object), [target]() -> std::optional<engine::Vector3> {
    if (const engine::GameObject* go = target.get()) return go->transform().position();
    return std::nullopt;
  }, radius, pace, step);
}

CommandResult EngineInputDriver::WalkThrough(std::string_view door, bool across, WalkPace pace, const FrameStepper& step) {
  engine::GameObject* found = FindNamedObject(door);
  if (!found) return CommandResult::Failed("no object named " + Quoted(door));
  engine::GameObject* rig = Rig();
  if (!rig) return CommandResult::Failed("there is no player to walk");
  // Square to the doorway: to a point in front of it on the player's side, then straight across
  // to one beyond, clear of a leaf standing open either way.
  constexpr float kInFront = 1.5f;   // out of the sweep of a leaf opening toward the player
  constexpr float kBeyond = 1.2f;
  constexpr float kArrived = 0.3f;   // in front: square to the leaf
  constexpr float kAcross = 0.6f;    // beyond: across is enough (furniture may stand there)
  const engine::Vector3 at = found->transform().position();
  engine::Vector3 normal = Flat(found->transform().forward());
  if (engine::SqrLength(normal) < 1e-8f) return CommandResult::Failed(Quoted(door) + " faces straight up or down");
  normal = engine::Normalized(normal);
  // The side the player can walk to (the nearer by the mesh when both can be reached), else the
  // side the player stands on.
  const engine::Vector3 from = rig->transform().position();
  const auto walked = [&from](const engine::Vector3& to) -> std::optional<float> {
    std::string why;
    const auto path = bindings::FindWalkPath(from, to, why);
    if (!path || path->partial || path->corners.empty() || engine::Length(Flat(path->corners.back() - to)) > 1.5f)
      return std::nullopt;
    float length = 0.0f;
    for (std::size_t i = 1; i < path->corners.size(); ++i) length += engine::Length(path->corners[i] - path->corners[i - 1]);
    return length;
  };
  const std::optional<float> front = walked(at + normal * kInFront);
  const std::optional<float> back = walked(at - normal * kInFront);
  float side = glm::dot(Flat(from - at), normal) >= 0.0f ? 1.0f : -1.0f;
  if (front && (!back || *front <= *back)) side = 1.0f;
  else if (back) side = -1.0f;
  const engine::Vector3 before = at + normal * (side * kInFront);
  const engine::Vector3 after = at - normal * (side * kBeyond);
  const std::string name = "the doorway of " + Quoted(door);
  // The mesh keeps its distance from a doorway's jambs: the last stretch to either point may be
  // walked straight.
  constexpr float kStraight = 1.5f;
  CommandResult first =
      WalkToward(name, [before] { return std::optional<engine::Vector3>(before); }, kArrived, pace, step, kStraight);
  // Across, the square start matters less than getting through: where it cannot be reached (a
  // landing beside the door) the walk goes on to the far side by the mesh.
  if (!across) return first;
  return WalkToward(name, [after] { return std::optional<engine::Vector3>(after); }, kAcross, pace, step, kStraight);
}

CommandResult EngineInputDriver::WalkToward(const std::string& what, const std::function<std::optional<engine::Vector3>()>& goalNow,
                                            float radius, WalkPace pace, const FrameStepper& step, float straightWithin) {

  constexpr double kReplanSeconds = 1.0;     // game time between fresh paths (the world moves)
  constexpr float kCornerReached = 0.3f;     // metres on the ground plane
  constexpr float kBodyTurnPerFrame = 6.0f;  // degrees, when the body is turned directly

  const Clock start = Clock::Now();
  double plannedAt = -1e9;
  bindings::WalkPath path;
  std::size_t next = 1;
  ViewTurner turner(true);
  constexpr float kMovedEnough = 0.15f;      // metres that count as getting on
  constexpr double kStuckSeconds = 0.8;      // game time without getting on
  constexpr double kSidestepSeconds = 0.5;
  engine::Vector3 lastMoved = Rig() ? Rig()->transform().position() : engine::Vector3(0.0f);
  double movedAt = start.game;
  double sidestepUntil = -1.0;
  float sidestepSign = 1.0f;
  double lastGameTime = start.game;
  double lastGameTimeAt = start.real;
  CommandResult result = CommandResult::Done();

  while (true) {
    engine::GameObject* rig = Rig();
    if (!rig) {
      result = CommandResult::Failed("the player is gone");
      break;
    }
    const engine::Vector3 position = rig->transform().position();
    const std::optional<engine::Vector3> where = goalNow();
    if (!where) {
      result = CommandResult::Failed(what + " is gone");
      break;
    }
    const engine::Vector3 goal = *where;
    const float away = engine::Length(Flat(goal - position));
    if (away <= radius && std::fabs(goal.y - position.y) < kArrivalHeight) break;

    const Clock now = Clock::Now();
    if (now.game - start.game > kWalkTimeoutSeconds) {
      result = CommandResult::Failed("did not reach " + what + " within " +
                                     std::to_string(static_cast<int>(kWalkTimeoutSeconds)) + " s of game time (" +
                                     Metres(away) + " away" + StoodAt(position) + ")");
      break;
    }
    // Paused before or during the walk (a panel opened on the way): nobody walks any more.
    if (now.game - lastGameTime > 1e-6) {
      lastGameTime = now.game;
      lastGameTimeAt = now.real;
    }
    if (now.real - lastGameTimeAt > 2.0) {
      result = CommandResult::Failed("the game is paused (time scale 0): nobody can walk");
      break;
    }

    if (now.game - plannedAt >= kReplanSeconds) {
      std::string why;
      auto fresh = bindings::FindWalkPath(position, goal, why);
      if (!fresh || fresh->corners.empty()) {
        result = CommandResult::Failed("no path to " + what + ": " + (why.empty() ? "no corners" : why));
        break;
      }
      path = std::move(*fresh);
      next = 1;
      plannedAt = now.game;
    }
    while (next < path.corners.size() && engine::Length(Flat(path.corners[next] - position)) < kCornerReached) ++next;
    if (next >= path.corners.size()) {
      // At the path's end but not yet within the radius: the object stands off the mesh. Step
      // the rest of the way only when that is enough; a walk into furniture would never end.
      const float gap = engine::Length(Flat(goal - path.corners.back()));
      if (gap > radius && engine::Length(Flat(goal - position)) > straightWithin) {
        result = CommandResult::Failed("the nearest point a path reaches is " + Metres(gap) + " from " +
                                       what + (path.partial ? " (the path is partial)" : "") + StoodAt(position));
        break;
      }
    }
    const engine::Vector3 aim = next < path.corners.size() ? path.corners[next] : goal;
    const engine::Vector3 heading = Flat(aim - position);

    // Caught on something the mesh does not know (a door leaf standing open, a chair pushed out):
    // a sidestep, one way and then the other, and a fresh path after it.
    if (engine::Length(Flat(position - lastMoved)) > kMovedEnough) {
      lastMoved = position;
      movedAt = now.game;
    } else if (now.game - movedAt > kStuckSeconds && now.game >= sidestepUntil) {
      sidestepUntil = now.game + kSidestepSeconds;
      movedAt = sidestepUntil;
      sidestepSign = -sidestepSign;
      plannedAt = -1e9;
    }
    engine::Vector3 push = heading;
    if (now.game < sidestepUntil && engine::SqrLength(heading) > 1e-8f) {
      const engine::Vector3 along = engine::Normalized(heading);
      push = engine::Vector3(along.z, 0.0f, -along.x) * sidestepSign - along * 0.3f;
    }

    // The stick is relative to the body: push it toward the corner whichever way the body faces.
    const engine::Vector3 right = engine::Normalized(Flat(rig->transform().right()));
    const engine::Vector3 forward = engine::Normalized(Flat(rig->transform().forward()));
    engine::Vector2 stick(glm::dot(push, right), glm::dot(push, forward));
    const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    const float reach = pace == WalkPace::Sprint ? 1.0f : kWalkDeflection;
    stick_ = length > 1e-6f ? stick * (reach / length) : engine::Vector2(0.0f);

    // And look where it goes.
    if (turner.lookUnread()) {
      look_ = engine::Vector2(0.0f);
      TurnBody(*rig, heading, kBodyTurnPerFrame);
    } else {
      const auto player = CurrentPlayerState();
      look_ = turner.Next(player ? player->forward : forward, heading);
    }
    if (!step()) {
      result = CommandResult::Failed("the game has quit");
      break;
    }
  }
  stick_ = engine::Vector2(0.0f);
  look_ = engine::Vector2(0.0f);
  bindings::ApplyStick(Rig(), stick_);
  return result;
}

}  // namespace automation
