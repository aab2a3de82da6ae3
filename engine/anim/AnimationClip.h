#pragma once
// A key-framed animation: tracks on the animated object and its descendants, and events at clip
// times. Clips are built once (by scene content) and then shared read-only between players as
// std::shared_ptr<const AnimationClip>. Times are in seconds.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

class GameObject;

// What a player does when its playhead reaches the end of the clip.
//   Once          play to the end (or back to the start when playing backwards), then stop
//   Loop          start over
//   ClampForever  hold the last pose and keep counting as playing
enum class WrapMode { Once, Loop, ClampForever };

struct Vector3Key {
  float time;
  Vector3 value;
};
struct QuaternionKey {
  float time;
  Quaternion value;
};
// The active flag switches at its key's time (no interpolation for a flag).
struct BoolKey {
  float time;
  bool value;
};

// Curves of one object. `path` names it relative to the animated object: "" is the object itself,
// "Arm/Hand" a descendant by names. An empty curve leaves that property alone.
struct AnimationTrack {
  std::string path;
  std::vector<Vector3Key> position;   // local position, linear
  std::vector<QuaternionKey> rotation;  // local rotation, spherical linear
  std::vector<Vector3Key> scale;      // local scale, linear
  std::vector<BoolKey> active;        // the object's own active flag, stepped
};

// A named call at a clip time, delivered through GameObject::SendMessage on the animated object.
struct AnimationEvent {
  float time;
  std::string functionName;
  MessageArg argument;
};

class AnimationClip {
 public:
  // A negative length is taken as 0.
  AnimationClip(std::string name, float lengthSeconds, WrapMode wrapMode = WrapMode::Once);

  const std::string& name() const { return name_; }
  float length() const { return length_; }
  WrapMode wrapMode() const { return wrapMode_; }
  bool isLooping() const { return wrapMode_ == WrapMode::Loop; }

  // Building. Keys may be added in any order; each curve is kept sorted by time.
  AnimationTrack& Track(std::string_view path);
  void AddPositionKey(std::string_view path, float time, const Vector3& value);
  void AddRotationKey(std::string_view path, float time, const Quaternion& value);
  void AddEulerKey(std::string_view path, float time, const Vector3& eulerDegrees);
  void AddScaleKey(std::string_view path, float time, const Vector3& value);
  void AddActiveKey(std::string_view path, float time, bool active);
  // Events at the same time keep the order they were added in.
  void AddEvent(float time, std::string functionName, MessageArg argument = {});

  const std::vector<AnimationTrack>& tracks() const { return tracks_; }
  const std::vector<AnimationEvent>& events() const { return events_; }

  // The curves' values at `time` (clamped to the clip). Before the first key a curve holds its
  // first value, after the last key its last one.
  static Vector3 Evaluate(const std::vector<Vector3Key>& curve, float time);
  static Quaternion Evaluate(const std::vector<QuaternionKey>& curve, float time);
  static bool Evaluate(const std::vector<BoolKey>& curve, float time);

  // Poses `root` and its descendants at `time` (seconds into the clip, clamped). Tracks whose
  // object is missing are skipped.
  void Sample(GameObject& root, float time) const;
  void ApplyTrack(const AnimationTrack& track, GameObject& target, float time) const;

  // The events that a playhead passes when it moves from `from` to `to` (seconds since the pass
  // began; beyond the length for a looping clip, negative when looping backwards), in the order
  // it meets them. An event exactly at `to` counts; one exactly at `from` only when
  // `includeFrom` (the first step of a pass), so no event fires twice at a step boundary.
  // A looping step that covers several loops meets every event once per loop.
  void CollectEvents(double from, double to, bool loop, bool includeFrom,
                     std::vector<const AnimationEvent*>& out) const;

 private:
  std::string name_;
  float length_;
  WrapMode wrapMode_;
  std::vector<AnimationTrack> tracks_;
  std::vector<AnimationEvent> events_;
};

// Finds the object a track path names under `root` ("" = root itself), inactive ones included.
GameObject* ResolveTrackPath(GameObject& root, std::string_view path);

// A clip's tracks bound to the objects of one animated hierarchy, so that a player does not walk
// the hierarchy by name every frame. A target that is missing (or was destroyed) is looked up
// again on the next sample.
class AnimationBinding {
 public:
  void Sample(const std::shared_ptr<const AnimationClip>& clip, GameObject& root, float time);
  void Clear() {
    clip_.reset();
    targets_.clear();
  }

 private:
  std::shared_ptr<const AnimationClip> clip_;
  std::vector<Ref<GameObject>> targets_;
};

}  // namespace engine
