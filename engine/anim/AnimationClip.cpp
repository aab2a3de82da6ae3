/*
 * Stores keyed curves by object path along with timed events, and applies them to a tree of
 * objects. The Add methods keep every curve sorted by time, which the binary search behind
 * Evaluate depends on. Posing goes through ApplyTrack, either from the clip's own Sample, which
 * looks up each path every time, or from AnimationBinding, which remembers the objects found.
 * CollectEvents is separate: it turns a step in time into the events crossed, in playing order.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

namespace {

template <class Key>
void InsertSorted(std::vector<Key>& curve, Key key) {
  // After every key of the same time, so that a later key at the same time wins.
  auto at = std::upper_bound(curve.begin(), curve.end(), key.time,
                             [](float t, const Key& k) { return t < k.time; });
  curve.insert(at, std::move(key));
}

// Index of the last key at or before `time`, or -1 when time is before the first key.
template <class Key>
std::ptrdiff_t KeyBefore(const std::vector<Key>& curve, float time) {
  // Finds the first key later than `time` and steps back one. With keys at 0, 1 and 2, time 1
  // gives index 1 and time -0.5 gives -1.
  auto after = std::upper_bound(curve.begin(), curve.end(), time,
                                [](float t, const Key& k) { return t < k.time; });
  return (after - curve.begin()) - 1;
}

// Interpolation factor between keys i and i + 1.
template <class Key>
float Between(const std::vector<Key>& curve, std::size_t i, float time) {
  // Keys at 1 and 3 with time 1.5 give 0.25. Two keys at one time would divide by zero, so the
  // later one is taken whole.
  const float span = curve[i + 1].time - curve[i].time;
  return span > 0.0f ? (time - curve[i].time) / span : 1.0f;
}

// Open ends keep an event on the border of two steps from firing twice: at 0.5 it belongs to (0,
// 0.5] and not to (0.5, 1].
bool InWindow(float t, double lo, double hi, bool loInclusive, bool hiInclusive) {
  const double v = t;
  return (loInclusive ? v >= lo : v > lo) && (hiInclusive ? v <= hi : v < hi);
}

// A step spanning more loops than this is a stall or a runaway speed; the loops before it are
// skipped rather than replayed event by event.
constexpr double kMaxLoopsPerStep = 1000.0;

}  // namespace

AnimationClip::AnimationClip(std::string name, float lengthSeconds, WrapMode wrapMode)
    : name_(std::move(name)), length_(std::max(0.0f, lengthSeconds)), wrapMode_(wrapMode) {}

// Finds the track for a path or adds an empty one, so the first key for a path creates its track.
AnimationTrack& AnimationClip::Track(std::string_view path) {
  for (auto& t : tracks_)
    if (t.path == path) return t;
  tracks_.push_back(AnimationTrack{std::string(path)});
  return tracks_.back();
}

void AnimationClip::AddPositionKey(std::string_view path, float time, const Vector3& value) {
  InsertSorted(Track(path).position, Vector3Key{time, value});
}

void AnimationClip::AddRotationKey(std::string_view path, float time, const Quaternion& value) {
  InsertSorted(Track(path).rotation, QuaternionKey{time, value});
}

// The angles become a quaternion at once, so the motion between keys is a Slerp and full turns are
// lost: 0 and 360 degrees are the same orientation.
void AnimationClip::AddEulerKey(std::string_view path, float time, const Vector3& eulerDegrees) {
  AddRotationKey(path, time, Quat::Euler(eulerDegrees));
}

void AnimationClip::AddScaleKey(std::string_view path, float time, const Vector3& value) {
  InsertSorted(Track(path).scale, Vector3Key{time, value});
}

void AnimationClip::AddActiveKey(std::string_view path, float time, bool active) {
  InsertSorted(Track(path).active, BoolKey{time, active});
}

// The time is pulled into the clip so that playback can reach it: an event at 3 s in a 2 s clip
// fires at 2.
void AnimationClip::AddEvent(float time, std::string functionName, MessageArg argument) {
  InsertSorted(events_, AnimationEvent{std::clamp(time, 0.0f, length_), std::move(functionName), std::move(argument)});
}

// Before the first key and after the last, the end values hold. The zero for an empty curve never
// reaches a transform through ApplyTrack, which skips empty curves.
Vector3 AnimationClip::Evaluate(const std::vector<Vector3Key>& curve, float time) {
  if (curve.empty()) return Vec3::zero;
  const auto i = KeyBefore(curve, time);
  if (i < 0) return curve.front().value;
  const auto k = static_cast<std::size_t>(i);
  if (k + 1 >= curve.size()) return curve.back().value;
  return glm::mix(curve[k].value, curve[k + 1].value, Between(curve, k, time));
}

Quaternion AnimationClip::Evaluate(const std::vector<QuaternionKey>& curve, float time) {
  if (curve.empty()) return Quat::identity;
  const auto i = KeyBefore(curve, time);
  if (i < 0) return curve.front().value;
  const auto k = static_cast<std::size_t>(i);
  if (k + 1 >= curve.size()) return curve.back().value;
  return Quat::Slerp(curve[k].value, curve[k + 1].value, Between(curve, k, time));
}

// Steps from key to key without blending; before the first key, its value already applies.
bool AnimationClip::Evaluate(const std::vector<BoolKey>& curve, float time) {
  if (curve.empty()) return true;
  const auto i = KeyBefore(curve, time);
  return i < 0 ? curve.front().value : curve[static_cast<std::size_t>(i)].value;
}

// Only the curves that have keys are written, so a clip that just turns a door leaves its position
// and scale alone.
void AnimationClip::ApplyTrack(const AnimationTrack& track, GameObject& target, float time) const {
  const float t = std::clamp(time, 0.0f, length_);
  Transform& tr = target.transform();
  if (!track.position.empty()) tr.SetLocalPosition(Evaluate(track.position, t));
  if (!track.rotation.empty()) tr.SetLocalRotation(Evaluate(track.rotation, t));
  if (!track.scale.empty()) tr.SetLocalScale(Evaluate(track.scale, t));
  if (!track.active.empty()) {
    const bool active = Evaluate(track.active, t);
    if (target.activeSelf() != active) target.SetActive(active);
  }
}

void AnimationClip::Sample(GameObject& root, float time) const {
  for (const auto& track : tracks_)
    if (GameObject* target = ResolveTrackPath(root, track.path)) ApplyTrack(track, *target, time);
}

// For a loop, `from` and `to` are unwrapped times and may span several passes; `to` below `from`
// means playing backwards. Results are appended to `out` as pointers into events_, so they last
// only as long as the clip's event list does.
void AnimationClip::CollectEvents(double from, double to, bool loop, bool includeFrom,
                                  std::vector<const AnimationEvent*>& out) const {
  if (events_.empty()) return;
  const double len = length_;
  const bool forward = to >= from;

  auto collect = [&](double lo, double hi, bool loIn, bool hiIn) {
    if (forward) {
      for (const auto& e : events_)
        if (InWindow(e.time, lo, hi, loIn, hiIn)) out.push_back(&e);
    } else {
      for (auto it = events_.rbegin(); it != events_.rend(); ++it)
        if (InWindow(it->time, lo, hi, loIn, hiIn)) out.push_back(&*it);
    }
  };

  // The end of the step always counts, the start only with includeFrom. Backwards, the two ends
  // swap places.
  if (!loop || len <= 0.0) {
    const double a = std::clamp(from, 0.0, len);
    const double b = std::clamp(to, 0.0, len);
    if (forward)
      collect(a, b, includeFrom, true);
    else
      collect(b, a, true, includeFrom);
    return;
  }

  // With a length of 2, a step from 1.5 to 4.5 has kFrom = 0 and kTo = 2, giving the windows (1.5,
  // 2], [0, 2] and [0, 0.5].
  const double kFrom = std::floor(from / len);
  const double kTo = std::floor(to / len);
  if (forward) {
    // Past the limit, the walk begins at kTo - 1000. No pass then equals kFrom, so the first one
    // is taken from 0, not from the middle.
    const double first = std::max(kFrom, kTo - kMaxLoopsPerStep);
    for (double k = first; k <= kTo; k += 1.0) {
      const double base = k * len;
      const bool isFirst = k == kFrom;
      collect(isFirst ? from - base : 0.0, k == kTo ? to - base : len, isFirst ? includeFrom : true, true);
    }
  } else {
    const double last = std::min(kFrom, kTo + kMaxLoopsPerStep);
    for (double k = last; k >= kTo; k -= 1.0) {
      const double base = k * len;
      const bool isFirst = k == kFrom;
      collect(k == kTo ? to - base : 0.0, isFirst ? from - base : len, true, isFirst ? includeFrom : true);
    }
  }
}

// An empty path means the root itself; a path that isn't found gives null, and callers skip that
// track.
GameObject* ResolveTrackPath(GameObject& root, std::string_view path) {
  if (path.empty()) return &root;
  Transform* t = root.transform().Find(path);
  return t ? &t->gameObject() : nullptr;
}

// Targets are remembered by track index and reset only when the clip changes, not when the root
// does. A binding must therefore stay with one root or be cleared, as Animation does when cloned.
void AnimationBinding::Sample(const std::shared_ptr<const AnimationClip>& clipPtr, GameObject& root, float time) {
  if (!clipPtr) return;
  const AnimationClip& clip = *clipPtr;
  const auto& tracks = clip.tracks();
  if (clip_ != clipPtr) {
    clip_ = clipPtr;
    targets_.assign(tracks.size(), Ref<GameObject>());
  }
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    // An empty entry is looked up again at every sample, so an object that appears later is still
    // picked up.
    if (!targets_[i]) targets_[i] = ResolveTrackPath(root, tracks[i].path);
    if (GameObject* target = targets_[i].get()) clip.ApplyTrack(tracks[i], *target, time);
  }
}

}  // namespace engine
