/*
 * Moves a clip's time forward or back, poses the object from it and sends the events passed on the
 * way. Play only chooses the state and marks a fresh start; the work happens in Advance, which
 * needs the component to be registered with the AnimationSystem, as it is while enabled. Within a
 * step the order is time, pose, end of play, then messages, so handlers see the finished result.
 * Sample poses without moving time.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Frame steps summed in floats fall a hair short of a clip's end; that close counts as there.
constexpr double kEndTolerance = 1.0e-4;

// In a 2 s loop, 5.0 becomes 1.0 and -0.5 becomes 1.5, as fmod keeps the sign. Other modes hold at
// the ends.
float WrappedTime(const AnimationState& s) {
  const float len = s.length();
  if (len <= 0.0f) return 0.0f;
  if (s.wrapMode != WrapMode::Loop) return std::clamp(s.time, 0.0f, len);
  float t = std::fmod(s.time, len);
  return t < 0.0f ? t + len : t;
}

}  // namespace

// binding_ is not copied, so the copy looks up its own targets. playing_ points into the other
// object's states and is matched by index.
Animation::Animation(const Animation& other)
    : Component(other),
      playAutomatically(other.playAutomatically),
      updateMode(other.updateMode),
      clip_(other.clip_),
      defaultName_(other.defaultName_),
      states_(other.states_),
      passStart_(other.passStart_) {
  // The copy plays its own state, not the original's.
  for (std::size_t i = 0; i < other.states_.size(); ++i)
    if (&other.states_[i] == other.playing_) playing_ = &states_[i];
}

// A null clip clears the default but leaves the states already added.
void Animation::SetClip(std::shared_ptr<const AnimationClip> clip) {
  clip_ = clip;
  defaultName_ = clip ? clip->name() : std::string();
  if (clip) AddClip(std::move(clip));
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> clip, std::string name) {
  if (!clip) return;
  if (name.empty()) name = clip->name();
  if (AnimationState* existing = State(name)) {
    // Replacing the clip being played stops it; the state's speed is kept.
    if (playing_ == existing) playing_ = nullptr;
    existing->clip = std::move(clip);
    existing->time = 0.0f;
    existing->wrapMode = existing->clip->wrapMode();
    return;
  }
  // Read before the clip is moved into the new state, after which `clip` is null.
  const WrapMode wrap = clip->wrapMode();
  states_.push_back(AnimationState{std::move(name), std::move(clip), 0.0f, 1.0f, wrap});
}

AnimationState* Animation::State(std::string_view name) {
  for (auto& s : states_)
    if (s.name == name) return &s;
  return nullptr;
}

const AnimationState* Animation::State(std::string_view name) const {
  return const_cast<Animation*>(this)->State(name);
}

bool Animation::Play() {
  if (!clip_) {
    Log::Warning("Animation on " + gameObject().name() + " has no default clip to play");
    return false;
  }
  return Play(defaultName_);
}

bool Animation::Play(std::string_view name) {
  AnimationState* s = State(name);
  if (!s) {
    Log::Warning("The animation state " + std::string(name) + " could not be played on " + gameObject().name());
    return false;
  }
  if (playing_ == s) return true;  // already under way: carry on rather than restart
  // A door clip of 1 s at speed -1 and time 0 starts from 1; stopped halfway, it goes on from
  // there.
  if (s->wrapMode != WrapMode::Loop) {
    const float len = s->length();
    if (s->speed > 0.0f && s->time >= len) s->time = 0.0f;
    if (s->speed < 0.0f && s->time <= 0.0f) s->time = len;
  }
  playing_ = s;
  // Lets an event exactly at the starting time fire; later steps leave their start out.
  passStart_ = true;
  return true;
}

void Animation::Stop() {
  playing_ = nullptr;
  for (auto& s : states_) s.time = 0.0f;
}

void Animation::Stop(std::string_view name) {
  AnimationState* s = State(name);
  if (!s) return;
  if (playing_ == s) playing_ = nullptr;
  s->time = 0.0f;
}

bool Animation::IsPlaying(std::string_view name) const { return playing_ && playing_->name == name; }

void Animation::Sample() {
  AnimationState* s = playing_ ? playing_ : DefaultState();
  if (s && s->clip) binding_.Sample(s->clip, gameObject(), WrappedTime(*s));
}

void Animation::Advance(float deltaSeconds) {
  if (!playing_ || deltaSeconds <= 0.0f) return;
  AnimationState& s = *playing_;
  const float len = s.length();
  const bool loop = s.wrapMode == WrapMode::Loop && len > 0.0f;

  const double from = s.time;
  double to = from + static_cast<double>(deltaSeconds) * s.speed;
  bool finished = false;
  if (!loop) {
    // With a length of 1, reaching 0.99995 counts as the end and is set to 1.
    const bool pastEnd = s.speed > 0.0f && to >= len - kEndTolerance;
    const bool pastStart = s.speed < 0.0f && to <= kEndTolerance;
    if (pastEnd) to = len;
    if (pastStart) to = 0.0;
    to = std::clamp(to, 0.0, static_cast<double>(len));
    // Only Once finishes. Another non-looping mode stays playing and holds its end pose.
    finished = (pastEnd || pastStart) && s.wrapMode == WrapMode::Once;
  }

  std::vector<const AnimationEvent*> events;
  // A loop's times go in unwrapped so that the clip can count the passes crossed; s.time is
  // wrapped afterwards.
  if (s.clip && (to != from || passStart_)) s.clip->CollectEvents(from, to, loop, passStart_, events);
  passStart_ = false;
  s.time = static_cast<float>(to);
  if (loop) s.time = WrappedTime(s);
  if (s.clip) binding_.Sample(s.clip, gameObject(), s.time);
  // Cleared before the messages: otherwise a handler replaying this state would meet Play's
  // "already under way" return.
  if (finished) playing_ = nullptr;

  // The events point into the clip, and a handler may replace it through AddClip; this reference
  // keeps them alive.
  const auto keep = s.clip;
  for (const AnimationEvent* e : events) {
    // Checked before each message, as the previous handler may have disabled or destroyed this
    // component.
    if (!isActiveAndEnabled() || IsDestroying()) break;
    gameObject().SendMessage(e->functionName, e->argument);
  }
}

void Animation::Start() {
  if (playAutomatically && clip_) Play();
}

void Animation::OnEnable() { Engine::Current().System<AnimationSystem>().Add(*this); }

void Animation::OnDisable() {
  if (AnimationSystem* system = AnimationSystem::Find()) system->Remove(*this);
}

}  // namespace engine
