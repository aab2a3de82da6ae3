#pragma once
// The simple clip player: one or more named clips, one playing at a time, each with its own
// time and speed. A door swings by setting its clip's time to the start or the end and playing it
// at a positive or a negative speed.
#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"

namespace engine {

// Playback of one clip in an Animation. `time` and `speed` may be set at any moment; the player
// applies them on its next step.
struct AnimationState {
  std::string name;
  std::shared_ptr<const AnimationClip> clip;
  float time = 0.0f;   // seconds into the clip
  float speed = 1.0f;  // negative plays backwards
  WrapMode wrapMode = WrapMode::Once;

  float length() const { return clip ? clip->length() : 0.0f; }
  float normalizedTime() const { return length() > 0.0f ? time / length() : 0.0f; }
};

class Animation : public Component {
 public:
  Animation() = default;
  explicit Animation(std::shared_ptr<const AnimationClip> clip) { SetClip(std::move(clip)); }

  // The default clip (the one Play() plays); it is added as a state under its own name.
  void SetClip(std::shared_ptr<const AnimationClip> clip);
  const std::shared_ptr<const AnimationClip>& clip() const { return clip_; }
  // Adds (or replaces) a clip under a name, the clip's own name when none is given.
  void AddClip(std::shared_ptr<const AnimationClip> clip, std::string name = {});
  std::size_t clipCount() const { return states_.size(); }

  // The state of a clip by name, or null. Pointers stay valid as clips are added.
  AnimationState* State(std::string_view name);
  const AnimationState* State(std::string_view name) const;
  // The state of the default clip, or null.
  AnimationState* DefaultState() { return clip_ ? State(defaultName_) : nullptr; }

  // Plays the default clip / the named one, stopping any other. Playing forwards from the end
  // (or backwards from the start) begins again from the other end. Answers false, with a
  // warning, when there is no such clip.
  bool Play();
  bool Play(std::string_view name);
  // Stops every clip and rewinds it; the pose stays as it is.
  void Stop();
  void Stop(std::string_view name);
  bool IsPlaying() const { return playing_ != nullptr; }
  bool IsPlaying(std::string_view name) const;

  // Poses the object from the playing clip (else the default one) at its current time, now.
  void Sample();

  // Plays the default clip when the object first starts.
  bool playAutomatically = true;
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

  // One step of `deltaSeconds`; the AnimationSystem calls it.
  void Advance(float deltaSeconds);

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  Animation(const Animation& other);
  void OnCloned() override { binding_.Clear(); }

 private:
  std::shared_ptr<const AnimationClip> clip_;
  std::string defaultName_;
  std::deque<AnimationState> states_;
  AnimationState* playing_ = nullptr;
  bool passStart_ = false;
  AnimationBinding binding_;
};

}  // namespace engine
