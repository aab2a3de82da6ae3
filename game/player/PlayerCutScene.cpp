/*
 * Resolves a clip's keys into world poses once, when it starts, then samples them against a
 * running clock. Play fills the key list, PoseNow interpolates in it, and Apply writes the result
 * to body and camera. Update advances the clock and applies the pose before raising the events of
 * the keys it has passed. Those events may start or stop a clip, so Update rechecks which one is
 * playing after each.
 */
#include "game/player/PlayerCutScene.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/player/PlayerAnimations.h"

namespace game {

namespace {

// Degrees, the shortest way from a to b.
float AngleLerp(float a, float b, float t) {
  // The remainder lies within one turn either way, and the corrections bring it to at most half a
  // turn. From 350 to 10, -340 becomes 20, so halfway gives 360; the result is not wrapped back.
  float delta = std::fmod(b - a, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  if (delta < -180.0f) delta += 360.0f;
  return a + delta * t;
}

float Pitch(const engine::Transform* camera) {
  if (!camera) return 0.0f;
  // Pitch is blended linearly, so 350 must read as -10; otherwise a move to 10 would swing the
  // camera through 180.
  float pitch = camera->localEulerAngles().x;
  return pitch > 180.0f ? pitch - 360.0f : pitch;
}

}  // namespace

void PlayerCutScene::Awake() {
  if (_events) return;
  PlayerAnimationEvent* events = gameObject().GetComponentInChildren<PlayerAnimationEvent>(true);
  if (!events) events = gameObject().AddComponent<PlayerAnimationEvent>();
  _events = engine::Ref<PlayerAnimationEvent>(events);
}

bool PlayerCutScene::Play(std::string_view trigger) {
  const CutSceneClip* clip = nullptr;
  for (const CutSceneClip& c : _clips)
    if (c.trigger == trigger) clip = &c;
  // A failed request returns before any state changes, so a clip already playing carries on.
  if (!clip || clip->keys.empty()) {
    engine::Log::Warning("The player has no cut-scene clip \"" + std::string(trigger) + "\"");
    return false;
  }
  CutSceneKey start;
  start.position = transform().position();
  start.yaw = transform().eulerAngles().y;
  start.pitch = Pitch(_camera.get());
  _keys.clear();
  if (clip->fromCurrentPose) _keys.push_back(start);
  const engine::Quaternion frame = engine::Quat::Euler(0.0f, start.yaw, 0.0f);
  for (CutSceneKey key : clip->keys) {
    // Only the body's yaw turns the offsets: a key at (0, 0, 2) lands two metres ahead of where
    // the player faces. Pitch stays absolute even in a relative clip.
    if (clip->relative) {
      key.position = start.position + frame * key.position;
      key.yaw += start.yaw;
    }
    _keys.push_back(std::move(key));
  }
  _current = std::string(trigger);
  _time = 0.0f;
  _nextEvent = 0;
  _playing = true;
  Apply(PoseNow());
  return true;
}

void PlayerCutScene::Stop() {
  _playing = false;
  _current.clear();
}

// Needs a non-empty key list in ascending time, which Play copies without sorting. Times outside
// the list hold the first or last pose. Between keys at 0 and 2 s, a clock of 0.5 s gives t =
// 0.25, eased to about 0.156.
CutSceneKey PlayerCutScene::PoseNow() const {
  if (_time <= _keys.front().time) return _keys.front();
  for (std::size_t i = 1; i < _keys.size(); ++i) {
    const CutSceneKey& a = _keys[i - 1];
    const CutSceneKey& b = _keys[i];
    if (_time > b.time) continue;
    const float span = b.time - a.time;
    float t = span > 0.0f ? (_time - a.time) / span : 1.0f;
    t = t * t * (3.0f - 2.0f * t);  // eased in and out
    CutSceneKey pose;
    pose.position = a.position + (b.position - a.position) * t;
    pose.yaw = AngleLerp(a.yaw, b.yaw, t);
    pose.pitch = a.pitch + (b.pitch - a.pitch) * t;
    return pose;
  }
  return _keys.back();
}

void PlayerCutScene::Apply(const CutSceneKey& pose) {
  transform().SetPositionAndRotation(pose.position, engine::Quat::Euler(0.0f, pose.yaw, 0.0f));
  if (engine::Transform* camera = _camera.get()) {
    engine::Vector3 euler = camera->localEulerAngles();
    camera->SetLocalEulerAngles({pose.pitch, euler.y, euler.z});
  }
}

void PlayerCutScene::Raise(const std::string& event) {
  PlayerAnimationEvent* events = _events.get();
  if (!events) events = gameObject().GetComponentInChildren<PlayerAnimationEvent>();
  if (!events) return;
  if (event == "HalfWayToTableInOffice") events->HalfWayToTableInOffice();
  else if (event == "PlayerEndWayToTable") events->PlayerEndWayToTable();
  else if (event == "FallFromBalkonyEnd") events->FallFromBalkonyEnd();
  else engine::Log::Warning("Unknown cut-scene event \"" + event + "\"");
}

void PlayerCutScene::Update() {
  if (!_playing) return;
  _time += engine::Time::deltaTime();
  Apply(PoseNow());
  // Events in key order; one that ends the scene may stop the clip (or start another).
  const std::string playing = _current;
  while (_playing && _current == playing && _nextEvent < _keys.size() && _keys[_nextEvent].time <= _time) {
    // The text is copied and the index advanced before the call, because a handler that starts
    // another clip replaces the key list and resets the index.
    const std::string event = _keys[_nextEvent++].event;
    if (!event.empty()) Raise(event);
  }
  // A clip that runs out keeps its last pose and its name in _current; Stop clears the name.
  if (_playing && _current == playing && _time >= _keys.back().time && _nextEvent >= _keys.size()) _playing = false;
}

}  // namespace game
