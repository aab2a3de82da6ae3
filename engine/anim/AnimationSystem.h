#pragma once
// Advances every active, enabled Animator and Animation once per frame, after the frame's updates
// and routines, by the frame's game time (or real time for those set to unscaled time).
#include <cstddef>
#include <vector>

#include "engine/core/Engine.h"

namespace engine {

class Animator;
class Animation;

class AnimationSystem : public EngineSystem {
 public:
  void AfterUpdate() override;

  // Players join while enabled; they call these from OnEnable / OnDisable.
  void Add(Animator& animator);
  void Remove(Animator& animator);
  void Add(Animation& animation);
  void Remove(Animation& animation);

  std::size_t animatorCount() const;
  std::size_t animationCount() const;

  // The system of the running engine, if one exists (it is created on first use).
  static AnimationSystem* Find();

 private:
  // Slots of players that left during a pass are cleared and compacted afterwards, since an
  // animation event may disable any player, including the one being advanced.
  std::vector<Animator*> animators_;
  std::vector<Animation*> animations_;
  bool inPass_ = false;
  bool dirty_ = false;
};

}  // namespace engine
